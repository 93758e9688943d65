// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "schedule/chantable.h"
#include "settings/settingsrecord.h"
#include "ui/rowstate.h"

#include <QString>

#include <array>
#include <vector>

class ChanRow;
class QWidget;
struct ScriptLine;

// The schedule window's sixteen rows where its design puts them, read and
// written as one schedule: for the history, the file, the clipboard and a
// script. The rows are the window's children; this only knows them.
class ScheduleRows
{
public:
    using Rows = std::array<ChanRow *, ChanCount>;

    ScheduleRows() = default;
    // Builds the rows in window; row i shows and sets channel i of table.
    ScheduleRows(QWidget *window, ChanTable &table);

    // Row i, 1 to 16.
    ChanRow &Row(int i) const;
    Rows::const_iterator begin() const;
    Rows::const_iterator end() const;

    // The schedule as the rows show it.
    std::array<RowState, ChanCount> State() const;
    // As the file holds them: the descriptions in its code page.
    SettingsRecords Records() const;
    // Applies the records as the load does, row by row.
    void Load(const SettingsRecords &records);
    // A line a row, as the overview copies them.
    QString Lines() const;
    // Puts each line's schedule on its row: the times, and the mode if withMode.
    void Apply(const std::vector<ScriptLine> &lines, bool withMode);

    // True while a row's reaction runs.
    bool Reacting() const;
    // Gives each description the room the others leave, so that a save
    // writes what a load reads.
    void BoundDescriptions();

private:
    Rows m_rows{};
};
