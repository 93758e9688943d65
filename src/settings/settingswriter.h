// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "settings/settingsrecord.h"

#include <cstddef>
#include <string>

// The text of a settings file for records: per record the description
// between double quotes and the seven numbers in decimal, separated by
// commas, then CR LF; nothing else.
//
// The reader would end a description at a double quote or read on past a
// line break, so a description reaches the file with each double quote
// turned into an apostrophe and each CR or LF into a space.
std::string WriteSettings(const SettingsRecords &records);

// The longest a record is as written, besides its description: the two
// quotes, the seven numbers at their widest with their commas ("1439" for
// a time, any 32-bit mode, "100" for a threshold) and CR LF.
inline constexpr std::size_t MaxRecordFrame = 2 + 4 * (1 + 4) + (1 + 11) + 2 * (1 + 3) + 2;
