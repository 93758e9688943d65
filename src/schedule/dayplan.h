// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "schedule/chan.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// How a channel's day goes, by its mode: light mode, and any mode the
// program does not know, are not switched by the program's schedule.
enum class DayKind { Timer, AlwaysOn, AlwaysOff, NotSwitched };
DayKind DayKindOf(std::int32_t mode);

inline constexpr std::int16_t MinutesPerDay = 1440;

// The minutes [From, To) of a day the switch is on, as the overview draws
// them: a window of a Chan that is not empty, or the whole day. Not a
// Chan's pair of times: it has no mode, and says on for every minute in it.
struct DaySpan
{
    std::int16_t From = 0;
    std::int16_t To = 0;

    bool operator==(const DaySpan &) const = default;
};

// When chan is on, in order: a timer's windows that are not empty, the
// whole day when always on, nothing otherwise.
std::vector<DaySpan> DaySpans(const Chan &chan);

// A timer channel's next change after minute now.
struct NextChange
{
    // None: the channel stays as it is all day.
    enum Kind { None, On, Off };
    Kind kind = None;
    std::int16_t minute = 0;
    // The change comes after midnight.
    bool tomorrow = false;

    bool operator==(const NextChange &) const = default;
};
NextChange NextChangeAfter(const Chan &chan, std::int16_t now);

// What the channel does next, in words: "off at 19:00", "on at 06:30
// tomorrow", "off all day", "always on", "always off", "not switched".
std::string NextChangeText(const Chan &chan, std::int16_t now);

// What a channel that the program does not switch is: "light mode, not
// switched by the program", or "mode 7, …" for a mode it does not know.
std::string NotSwitchedText(std::int32_t mode);

// A row's day as one sentence, for a screen reader: "III 2 Tuin: on 06:30
// to 08:00 and 17:45 to 23:15; off now; on at 17:45". label and name are UTF-8.
std::string DayRowText(std::string_view label, std::string_view name, const Chan &chan, std::int16_t now);
