// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// How the link window shows a controller's answer: 8-bit text in the
// program's code page, with every control byte shown as its symbol (NUL as
// "␀", LF as "␊", a byte the code page leaves undefined as "�"), so that nothing in it is
// interpreted. At most maxShown
// characters (at least 1); a longer answer is cut and ends in "…".
std::u16string AnswerText(std::string_view answer, std::size_t maxShown);

// As much of an answer as is shown: a huge one is cut, its length told whole.
inline constexpr std::size_t AnswerShown = 4096;
