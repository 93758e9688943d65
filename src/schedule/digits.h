// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// n in decimal with at least width digits, zero-padded; a negative number
// gets "-" in front of its padded digits.
std::string PadDigits(int n, int width);
