// SPDX-License-Identifier: GPL-3.0-or-later
#include "schedule/modformats.h"

#include "schedule/digits.h"

std::string FormatFourDigits(int n)
{
    return PadDigits(n, 4);
}
