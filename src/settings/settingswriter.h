// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "settings/settingsrecord.h"

#include <string>

// The text of a settings file for records: per record the description
// between double quotes and the seven numbers in decimal, separated by
// commas, then CR LF; nothing else.
//
// The reader would end a description at a double quote or read on past a
// line break, so a description reaches the file with each double quote
// turned into an apostrophe and each CR or LF into a space.
std::string WriteSettings(const SettingsRecords &records);
