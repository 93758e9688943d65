// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "schedule/schedule.h"
#include "ui/schedulecommand.h"

#include <QObject>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class QUndoStack;
struct ScriptLine;

// Every change the user makes to the schedule, as ScheduleCommands on a
// QUndoStack whose clean state is what the file holds: each of the user's
// doings makes one, and what a reader is told of undo and redo.
//
// Each doing returns what its step changed, empty when nothing did and no
// step was made.
class ScheduleHistory : public QObject
{
public:
    // now tells the time in milliseconds, a steady clock's by default.
    using Clock = std::function<qint64()>;
    explicit ScheduleHistory(Schedule &schedule, QObject *parent = nullptr, Clock now = {});

    QUndoStack *Stack() const;

    // A time set, with its pushes; a run of single steps of one spinner merges.
    std::vector<RowChange> SetTime(int i, TimeSpinner spinner, std::int16_t minute, bool singleStep);
    // A time set by a drag in the overview: the whole drag is one step.
    std::vector<RowChange> Drag(int i, TimeSpinner spinner, std::int16_t minute);
    std::vector<RowChange> SetMode(int i, std::int32_t mode);
    // A description's typing is one step until EndRun.
    std::vector<RowChange> SetName(int i, std::u16string name);
    // Each line's schedule on its row: the times, and the mode if withMode.
    std::vector<RowChange> Apply(const std::vector<ScriptLine> &lines, bool withMode);
    // Rows put as they are given, as one step.
    std::vector<RowChange> Put(
        std::vector<RowChange> changes, int mergeKey = -1, ScheduleCommand::Run run = ScheduleCommand::Run::Timed);

    // Ends a drag's or a description's run: what it changed, empty when
    // none was under way.
    std::vector<RowChange> EndRun();

    // Undoes (back) or redoes, and tells a reader what it put back.
    void Step(bool back);

private:
    Schedule &m_schedule;
    Clock m_now;
    QUndoStack *m_stack;
};
