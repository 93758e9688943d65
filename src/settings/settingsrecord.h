// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "schedule/chan.h"
#include "schedule/chantable.h"

#include <array>
#include <string>

// One record of the settings file: a channel's description, as the 8-bit
// text the file holds, and its seven numeric fields.
struct SettingsRecord
{
    std::string Name;
    Chan Fields;

    bool operator==(const SettingsRecord &) const = default;
};

// Record i of the file is element i - 1.
using SettingsRecords = std::array<SettingsRecord, ChanCount>;

// The eight fields of a record, numbered as the error report counts them.
enum SettingsField {
    FieldName = 1,
    FieldAan1,
    FieldUit1,
    FieldAan2,
    FieldUit2,
    FieldChanMode,
    FieldLichtAan,
    FieldLichtUit,
};
