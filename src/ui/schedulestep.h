// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/rowstate.h"

#include <QUndoCommand>

#include <functional>
#include <vector>

// One thing the user did to the schedule, with every push it caused: the
// rows it changed as they were before and after. Undo and redo put them back
// through restore, which sets a row's fields without the push rules. Steps
// of the same merge key within a second of each other are one step (a run
// of arrow clicks on one spinner); a key of -1 merges with nothing. at is
// when the step was made, in milliseconds of a steady clock.
class ScheduleStep : public QUndoCommand
{
public:
    using Restore = std::function<void(int row, const RowState &state)>;

    ScheduleStep(std::vector<RowChange> changes, int mergeKey, qint64 at, Restore restore);

    void undo() override;
    // The first redo is the push onto the stack: the change has been made.
    void redo() override;
    int id() const override;
    bool mergeWith(const QUndoCommand *other) override;

    static constexpr int MergeTime = 1000;

private:
    std::vector<RowChange> m_changes;
    int m_mergeKey;
    Restore m_restore;
    qint64 m_at;
    bool m_done = true;
};
