// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "schedule/schedule.h"

#include <QString>
#include <QUndoCommand>

#include <vector>

// Row i of the schedule, as it was before a step and after it.
struct RowChange
{
    int Row = 0;
    ScheduleRow Before;
    ScheduleRow After;
};

// The changes in a reader's words, a row's after another's: those of
// before to after, or back from after to before.
QString ChangeWords(const std::vector<RowChange> &changes, bool back = false);

// One thing the user did to the schedule, with every push it caused: redo
// puts its rows as they are after it, undo as they were before. Its text
// is what it did, in a reader's words.
//
// Steps under the same merge key are one step: a timed run's, each within
// MergeTime of the one before (a run of arrow clicks on one spinner); an
// open run's, until it is ended (a drag, a description typed). A key of
// -1 merges with nothing.
class ScheduleCommand : public QUndoCommand
{
public:
    enum class Run { Timed, Open };

    // at is when the step was made, in milliseconds of a steady clock.
    ScheduleCommand(Schedule &schedule, std::vector<RowChange> changes, int mergeKey, Run run, qint64 at);

    void undo() override;
    void redo() override;
    int id() const override;
    bool mergeWith(const QUndoCommand *other) override;

    const std::vector<RowChange> &Changes() const;
    // An open run takes no more steps.
    void EndRun();
    bool Open() const;

    static constexpr int MergeTime = 1000;

private:
    void Put(bool back);

    Schedule &m_schedule;
    std::vector<RowChange> m_changes;
    int m_mergeKey;
    Run m_run;
    qint64 m_at;
    bool m_ended = false;
};
