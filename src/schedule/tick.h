// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "schedule/chantable.h"
#include "schedule/clock.h"

#include <cstdint>

// What the once-a-second tick does with a channel's "Nu Aan" box.
enum class ChanOnShow { Checked, Unchecked, Unchanged };

std::int16_t MinuteOfDay(const ClockTime &time);

// Timer channels follow their windows, always-on and always-off channels their
// mode; light mode, and any mode the program does not know, keeps what the box shows.
ChanOnShow ChanOnShowAt(const ChanTable &table, int i, std::int16_t tijdNu);
