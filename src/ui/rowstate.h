// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "schedule/chan.h"

#include <QString>

// What one row holds of the schedule: its fields and its description.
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
