// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// n with at least four digits, zero-padded: "0004", "1439", "-0001", "12345".
std::string FormatFourDigits(int n);
