// SPDX-License-Identifier: GPL-3.0-or-later
#include "schedule/timeformats.h"

#include "schedule/digits.h"

std::string TijdvandeDag(std::int16_t ValMin)
{
    // Both truncate toward zero, so the minutes carry the sign of ValMin.
    return PadDigits(ValMin / 60, 2) + " : " + PadDigits(ValMin % 60, 2);
}

std::string ClockText(int hour, int minute, int second)
{
    return PadDigits(hour, 2) + ':' + PadDigits(minute, 2) + ':' + PadDigits(second, 2);
}
