// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

// Values of Chan::ChanMode. A hand-edited settings file may hold any other
// value; it is carried unchanged and treated like ModeLicht.
inline constexpr std::int32_t ModeTimer = 0;
inline constexpr std::int32_t ModeAan = 1;
inline constexpr std::int32_t ModeUit = 2;
inline constexpr std::int32_t ModeLicht = 3;

// What the spinners hold: a minute of day, or a light threshold. Both are
// created at Unset, below their range, until the settings load gives them a value.
inline constexpr int Unset = -1;
inline constexpr std::int16_t LastMinute = 1439;
inline constexpr std::uint8_t LichtHigh = 100;

// One remote-controlled switch, as the settings file and the message hold
// it. Its description is not here: it lives only in its row's description
// box (RowState holds both), and the overview draws it as DaySpans.
struct Chan
{
    // Minutes after midnight. Window 1 is [Aan1, Uit1), window 2 [Aan2, Uit2).
    std::int16_t Aan1 = 0;
    std::int16_t Uit1 = 0;
    std::int16_t Aan2 = 0;
    std::int16_t Uit2 = 0;
    std::int32_t ChanMode = 0;
    std::uint8_t LichtAan = 0;
    std::uint8_t LichtUit = 0;

    bool operator==(const Chan &) const = default;
};
