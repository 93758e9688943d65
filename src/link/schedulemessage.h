// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "schedule/chantable.h"

#include <string>

// The schedule message: for each channel in order, records of sixteen digits
// and a space, "GGGGUUUUAAAAUUUU ": group, unit, on-time and off-time.
// A timer channel gives one record a window, an always-on channel the
// markers 9999 8888, an always-off channel 8888 9999; a light-mode channel,
// or one in a mode the program does not know, gives none.
inline constexpr std::size_t MessageRecordLength = 17;
// On- and off-time fields of an always-on record; swapped, always off.
inline constexpr int MarkerOn = 9999;
inline constexpr int MarkerOff = 8888;
inline constexpr std::size_t MessageMaxLength = 2 * ChanCount * MessageRecordLength;

// Replaces message with the message for table. Once message has room for
// the longest message, rebuilding it allocates nothing.
void MakeMessage(const ChanTable &table, std::string &message);
