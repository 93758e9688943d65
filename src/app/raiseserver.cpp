// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/raiseserver.h"

#include <QDir>
#include <QFile>
#include <QSocketNotifier>
#include <QStandardPaths>

#include <cerrno>
#include <cstring>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

constexpr char Request[] = "raise\n";
constexpr char Done[] = "raised\n";
constexpr std::size_t RequestLength = sizeof Request - 1;
constexpr std::size_t DoneLength = sizeof Done - 1;
// A program that does not answer in this time is taken for one that cannot.
constexpr int AnswerTime = 2000;
// A second start sends its request as soon as it is connected; the window
// waits for it no longer than this.
constexpr int RequestTime = 200;

// The socket's address, or nothing where the name does not fit one.
bool AddressOf(const QByteArray &door, sockaddr_un &address)
{
    address = {};
    address.sun_family = AF_UNIX;
    if (door.isEmpty() || std::size_t(door.size()) >= sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path, door.constData(), std::size_t(door.size()));
    return true;
}

// Waits up to wait milliseconds for fd to be ready for events.
bool Ready(int fd, short events, int wait)
{
    pollfd watched{fd, events, 0};
    int n = 0;
    while ((n = ::poll(&watched, 1, wait)) < 0 && errno == EINTR) { }
    return n == 1 && (watched.revents & events);
}

// Reads exactly length bytes, each wait at most wait milliseconds.
bool ReadAll(int fd, char *into, std::size_t length, int wait)
{
    std::size_t done = 0;
    while (done < length) {
        if (!Ready(fd, POLLIN, wait))
            return false;
        const ssize_t n = ::read(fd, into + done, length - done);
        if (n < 0 && (errno == EINTR || errno == EAGAIN))
            continue;
        if (n <= 0)
            return false;
        done += std::size_t(n);
    }
    return true;
}

} // namespace

RaiseServer::RaiseServer(const QByteArray &folder, std::function<void()> raise, QObject *parent)
    : QObject(parent)
    , m_door(DoorOf(folder))
    , m_raise(std::move(raise))
{
    sockaddr_un address;
    if (!AddressOf(m_door, address))
        return;
    m_fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (m_fd < 0)
        return;
    // What a killed holder left is no one's door any more: the folder's claim is this program's.
    ::unlink(m_door.constData());
    // The runtime folder is the user's alone; the door is too.
    const mode_t mask = ::umask(0177);
    const bool bound = ::bind(m_fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0;
    ::umask(mask);
    if (!bound || ::listen(m_fd, 4) != 0) {
        m_fd = (::close(m_fd), -1);
        return;
    }
    m_notifier = new QSocketNotifier(m_fd, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &RaiseServer::Answer);
}

RaiseServer::~RaiseServer()
{
    if (m_fd < 0)
        return;
    ::close(m_fd);
    ::unlink(m_door.constData());
}

QByteArray RaiseServer::DoorOf(const QByteArray &folder)
{
    struct stat info = {};
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (runtime.isEmpty() || ::stat(folder.constData(), &info) != 0)
        return {};
    return QFile::encodeName(
        QDir(runtime).filePath(QStringLiteral("timers-%1-%2").arg(quint64(info.st_dev)).arg(quint64(info.st_ino))));
}

bool RaiseServer::AskToRaise(const QByteArray &folder)
{
    sockaddr_un address;
    if (!AddressOf(DoorOf(folder), address))
        return false;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    char answer[DoneLength];
    const bool raised = ::connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0
        && ::send(fd, Request, RequestLength, MSG_NOSIGNAL) == ssize_t(RequestLength)
        && ReadAll(fd, answer, DoneLength, AnswerTime) && std::memcmp(answer, Done, DoneLength) == 0;
    ::close(fd);
    return raised;
}

void RaiseServer::Answer()
{
    int client = -1;
    while ((client = ::accept4(m_fd, nullptr, nullptr, SOCK_CLOEXEC)) >= 0) {
        // The request is short and comes at once; a client that sends
        // something else, or nothing in time, gets no answer.
        char request[RequestLength];
        if (ReadAll(client, request, RequestLength, RequestTime) && std::memcmp(request, Request, RequestLength) == 0) {
            m_raise();
            (void)::send(client, Done, DoneLength, MSG_NOSIGNAL);
        }
        ::close(client);
    }
}
