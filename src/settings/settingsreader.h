// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "settings/settingserror.h"
#include "settings/settingsrecord.h"

#include <optional>
#include <string_view>

// Reads the sixteen records of a settings file's text into records.
//
// Fields are taken one after another, wherever they stand on lines: a comma
// or a line end (CR LF, CR or LF) ends a field. Spaces before a field are
// skipped. A field that opens with a double quote runs to the next double
// quote, and what follows that quote up to the field's end is dropped. A
// numeric field, spaces around it ignored, must be a decimal number, with an
// optional sign, that fits its type; a time must also lie in -1..1439 and a
// light threshold in 0..100, as the spinners accept them. Anything after
// the sixteenth record is not read; more, where given, tells whether
// anything but spaces and line ends stands there.
//
// Returns the first error, with the record and field where reading stopped;
// records is then only partly filled.
std::optional<SettingsError> ReadSettings(std::string_view text, SettingsRecords &records, bool *more = nullptr);
