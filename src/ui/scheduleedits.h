// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "schedule/pushrules.h"
#include "schedule/rowline.h"

#include <QObject>

#include <vector>

class ChanRow;
class FrmDagoverzicht;
class QWidget;
class Schedule;
class ScheduleHistory;
class ScheduleRows;
struct RowChange;
struct ScriptLine;

// What the user does to the schedule window's rows and to the overview,
// each made a step of the schedule's history; and what a step shows: the
// boxes it moved marked for a moment, and the times it set spoken, which a
// reader would not tell. The window and its rows are window's; this only
// knows them.
class ScheduleEdits : public QObject
{
public:
    ScheduleEdits(Schedule &schedule, const ScheduleRows &rows, QWidget *window);

    ScheduleHistory &History() const;

    // The overview's drags and pastes are steps too.
    void Watch(FrmDagoverzicht *overview);

    // Puts each line's schedule on its row, as one step: the times, and the
    // mode if withMode. A time typed in those rows and not entered gives
    // way, and the window says so.
    void Apply(const std::vector<ScriptLine> &lines, bool withMode);
    // Ends a drag or a description's typing: the next is a step of its own.
    void EndRun();
    // Undoes (back) or redoes the last step.
    void Step(bool back);

private:
    // Puts schedules on row first and those below it; refused with a beep
    // past the last row, the reason told at from, where the paste came from.
    void Paste(QWidget *from, int first, const std::vector<RowSchedule> &rows, bool withMode);
    void Told(const std::vector<RowChange> &changes, const ChanRow *stepped = nullptr,
        TimeSpinner spinner = TimeSpinner::Aan1);

    const ScheduleRows &m_rows;
    QWidget *m_window;
    ScheduleHistory *m_history;
};
