// SPDX-License-Identifier: GPL-3.0-or-later
#include "schedule/textlines.h"

#include <algorithm>

std::string_view TakeLine(std::string_view &text)
{
    const std::size_t end = std::min(text.find('\n'), text.size());
    const std::string_view line = text.substr(0, end);
    text.remove_prefix(std::min(end + 1, text.size()));
    return line;
}
