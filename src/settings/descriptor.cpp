// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/descriptor.h"

#include <algorithm>
#include <cerrno>

bool WriteAll(int fd, std::string_view text)
{
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += std::size_t(n);
    }
    return true;
}

int ReadAll(int fd, std::size_t expected, std::size_t limit, std::string &bytes)
{
    bytes.assign(std::min(expected, limit) + 1, '\0');
    std::size_t size = 0;
    for (;;) {
        if (size == bytes.size()) {
            if (bytes.size() > limit)
                break;
            bytes.resize(std::min(bytes.size() * 2, limit + 1));
        }
        const ssize_t n = ::read(fd, bytes.data() + size, bytes.size() - size);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return errno;
        if (n == 0)
            break;
        size += std::size_t(n);
    }
    bytes.resize(size);
    return 0;
}
