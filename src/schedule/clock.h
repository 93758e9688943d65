// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

struct ClockTime
{
    int hour = 0;
    int minute = 0;
    int second = 0;
    // The day, for what is told of an earlier one; 0 where a test sets none.
    int year = 0;
    int month = 0;
    int day = 0;

    bool operator==(const ClockTime &) const = default;
};

// The tick reads the time through this, so tests can set any time of day.
using Clock = std::function<ClockTime()>;

ClockTime LocalClock();
