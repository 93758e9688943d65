// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "schedule/chan.h"

#include <QString>

// What one row holds of the schedule: its fields and its description. Not
// Chan alone: an undo puts the description back too; and Qt's string, as
// the description lives in its box, where Chan keeps no text at all.
struct RowState
{
    Chan Fields;
    QString Name;

    bool operator==(const RowState &) const = default;
};

// A row's state, by its number 1 to 16.
struct RowChange
{
    int Row;
    RowState Before;
    RowState After;
};
