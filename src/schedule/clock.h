// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

struct ClockTime
{
    int hour = 0;
    int minute = 0;
    int second = 0;
};

// The tick reads the time through this, so tests can set any time of day.
using Clock = std::function<ClockTime()>;

ClockTime LocalClock();
