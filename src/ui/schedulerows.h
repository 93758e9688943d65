// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "schedule/chantable.h"
#include "settings/settingsrecord.h"

#include <QString>

#include <array>

class ChanRow;
class QWidget;
class Schedule;

// The schedule window's sixteen rows where its design puts them, each
// showing its row of the schedule as it changes, and the descriptions kept
// within the room the file has for them; and the schedule as the file and
// the clipboard hold it. The rows are the window's children; this
// only knows them.
class ScheduleRows
{
public:
    using Rows = std::array<ChanRow *, ChanCount>;

    ScheduleRows() = default;
    // Builds the rows in window; row i shows row i of schedule.
    ScheduleRows(QWidget *window, Schedule &schedule);

    // Row i, 1 to 16.
    ChanRow &Row(int i) const;
    Rows::const_iterator begin() const;
    Rows::const_iterator end() const;

private:
    Rows m_rows{};
};

// The schedule as the file holds it: the descriptions in its code page.
SettingsRecords RecordsOf(const Schedule &schedule);
// Applies the records as the load does, row by row.
void LoadRecords(Schedule &schedule, const SettingsRecords &records);
// Rows first to last, a line each, as the overview copies them.
QString ScheduleLines(const Schedule &schedule, int first = 1, int last = ChanCount);
