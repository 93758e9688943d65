// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "schedule/chan.h"
#include "schedule/wording.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

// The four modes a row's buttons choose, in the buttons' order, as every
// text of the program names them: the schedule lines, the spoken changes,
// the buttons' names, the overview, and what each means. The word is the
// lines' own in every language; the windows say it, and the meaning, in
// the user's language ("Modes").
struct ModeName
{
    std::int32_t mode;
    std::string_view word;
    std::string_view meaning;
};
inline constexpr std::array<ModeName, 4> ModeNames{{
    {ModeTimer, QT_TRANSLATE_NOOP("Modes", "timer"),
        QT_TRANSLATE_NOOP("Modes", "Timer: the switch is on within its two windows and off outside them.")},
    {ModeAan, QT_TRANSLATE_NOOP("Modes", "always on"), QT_TRANSLATE_NOOP("Modes", "Always on.")},
    {ModeUit, QT_TRANSLATE_NOOP("Modes", "always off"), QT_TRANSLATE_NOOP("Modes", "Always off.")},
    {ModeLicht, QT_TRANSLATE_NOOP("Modes", "light"),
        QT_TRANSLATE_NOOP("Modes",
            "Light mode: kept in the file and shown here, but the program does not switch by light and sends the "
            "controller nothing for this switch.")},
}};

// The word for mode; none for a mode the file may hold but no button
// chooses, which the texts call "mode" and its number.
std::optional<std::string_view> ModeWord(std::int32_t mode);
