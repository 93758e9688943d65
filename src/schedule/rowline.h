// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "schedule/chantable.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// A row's schedule as it goes through the clipboard: its mode and its four
// times, in the push rules' order. A line typed with its mode alone has no
// times: the row keeps its own. Not a Chan: it holds no light thresholds,
// which a line does not carry, and may hold no times.
struct RowSchedule
{
    std::int32_t Mode = ModeTimer;
    std::array<std::int16_t, 4> Times{};
    bool WithTimes = true;

    bool operator==(const RowSchedule &) const = default;
};

// One readable line, UTF-8: "I 3 Drie: timer 07:00-08:00 18:00-19:00". The
// mode is "timer", "always on", "always off", "light" or "mode 7"; the
// times are carried in every mode. Line breaks in the name become spaces.
std::string RowLine(std::string_view label, std::string_view name, const Chan &chan);

// Rows from first on, a line each, by their names (UTF-8) and channels.
std::string RowLines(std::span<const std::pair<std::string, Chan>> rows, int first = 1);

// fields with schedule put on it: its times, where it has them, and its
// mode if withMode.
Chan Applied(Chan fields, const RowSchedule &schedule, bool withMode = true);

// Where the line's label and name end: its first colon that no digit
// follows, as a time's would; npos for none.
std::size_t LabelColon(std::string_view line);

// Sunrise and sunset on the day a line is applied, as minutes of that day,
// for a line's times that name them; where one is missing, why: no place
// is set, or the sun does not rise or set there that day.
struct SunTimes
{
    std::optional<std::int16_t> Sunrise;
    std::optional<std::int16_t> Sunset;
    std::string NoSunrise;
    std::string NoSunset;
};

// Reads such a line: whatever stands before the mode, up to a colon, is the
// row's label and name and is not read; without it the line may start at
// the mode. Times may be typed as in a time box ("7:00", "0700"), or left
// out together ("I 3 Drie: always off"). With sun, a time may be the sun's
// ("sunset-00:30-23:00"), and is read as its minute that day. Nothing when
// it does not read, or when its times are out of order, and why in why if
// given.
std::optional<RowSchedule> ReadRowLine(
    std::string_view line, std::string *why = nullptr, const SunTimes *sun = nullptr);

// Reads every line of text, blank lines skipped; nothing when any line
// does not read, and why, by its number, in why, or when none is there.
std::optional<std::vector<RowSchedule>> ReadRowLines(std::string_view text, std::string *why = nullptr);
