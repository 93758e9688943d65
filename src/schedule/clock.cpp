// SPDX-License-Identifier: GPL-3.0-or-later
#include "schedule/clock.h"

#include <ctime>

ClockTime LocalClock()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return {local.tm_hour, local.tm_min, local.tm_sec, local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}
