// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "schedule/chantable.h"
#include "ui/schedulestep.h"

#include <QObject>

#include <array>
#include <functional>
#include <vector>

class QUndoStack;

// Every change the user made to the schedule, one step a thing done, on a
// QUndoStack: the schedule after the last step, which the next starts from;
// a step made of what changed since; undo and redo, which wait while a
// spinner's reaction runs; and what a reader is told of them. The window
// says how its rows are read and put back, how a row tells its change, and
// whether a reaction runs.
class ScheduleHistory : public QObject
{
public:
    using Schedule = std::array<RowState, ChanCount>;
    struct Rows
    {
        std::function<Schedule()> Read;
        std::function<void(int row, const RowState &state)> Restore;
        std::function<QString(const RowChange &change)> Tell;
        std::function<bool()> Busy;
    };

    // now tells the time in milliseconds, a steady clock's by default.
    using Clock = std::function<qint64()>;
    explicit ScheduleHistory(Rows rows, QObject *parent = nullptr, Clock now = {});

    QUndoStack *Stack() const;

    // The schedule as the rows show it now is where the next step starts.
    void Settle();
    // Makes what changed since the last step one step, merging with the
    // one before under the same key within a second; what changed, none
    // while an undo or redo puts rows back.
    std::vector<RowChange> Record(int mergeKey);

    // Undoes (back) or redoes once no reaction runs; RunWaiting runs those
    // asked for meanwhile, as a reaction ends.
    void Step(bool back);
    void RunWaiting();

    // What changed, as a reader hears it.
    QString Spoken(const std::vector<RowChange> &changes) const;

private:
    std::vector<RowChange> ChangesSince(const Schedule &before) const;

    Rows m_rows;
    Clock m_now;
    QUndoStack *m_stack;
    Schedule m_settled;
    bool m_restoring = false;
    // Undos (true) and redos asked for while a reaction ran.
    std::vector<bool> m_waiting;
};
