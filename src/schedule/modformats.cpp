// SPDX-License-Identifier: GPL-3.0-or-later
#include "schedule/modformats.h"

#include "schedule/digits.h"

std::string FormatFourDigits(int n)
{
    if (!HasFourDigits(n))
        return PadDigits(n, 4);
    std::string text(4, '0');
    PutFourDigits(text.data(), n);
    return text;
}
