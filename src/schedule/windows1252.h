// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

// The descriptions are 8-bit text in the Windows-1252 code page, as the
// settings files have always been written.
//
// Every byte decodes to one character: the five bytes the code page leaves
// undefined become the control characters of the same number, so that any
// file's descriptions are written back byte for byte.
std::u16string DecodeWindows1252(std::string_view bytes);

// A character the code page cannot hold is written as "?".
std::string EncodeWindows1252(std::u16string_view text);

// The code page has a byte for c; no half of a surrogate pair has one.
bool Windows1252Holds(char16_t c);
