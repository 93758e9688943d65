// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

// Takes text's first line off it and returns it, without its '\n'; the
// last line needs none. A '\r' before the '\n' stays in the line.
std::string_view TakeLine(std::string_view &text);
