// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Minutes of day as hours and minutes: 75 gives "01 : 15".
std::string TijdvandeDag(std::int16_t ValMin);

// Minutes of day as a time is written in text: 75 gives "01:15".
std::string HourMinute(std::int16_t minute);

// The time box text: (7, 5, 9) gives "07:05:09".
std::string ClockText(int hour, int minute, int second);

// What a time box's text comes to, as QValidator's states name it: something
// no time can be made of, a text that may be typed on but is no time (as
// "7:3", "25:00" or ""), or a time.
struct TypedTime
{
    enum Kind { Invalid, Intermediate, Time };
    Kind kind = Invalid;
    // The minute of day of a Time.
    std::int16_t minute = 0;
};

// Reads a typed time of day: "7:30", "07:30", "07 : 30", "7.30", "730" and
// "0730" are 07:30; hours run 0 to 23 and minutes, always two digits, 00 to
// 59. Spaces before and after are ignored.
TypedTime ReadTypedTime(std::string_view text);
