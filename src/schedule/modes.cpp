// SPDX-License-Identifier: GPL-3.0-or-later
#include "schedule/modes.h"

std::optional<std::string_view> ModeWord(std::int32_t mode)
{
    for (const ModeName &name : ModeNames)
        if (name.mode == mode)
            return name.word;
    return std::nullopt;
}
