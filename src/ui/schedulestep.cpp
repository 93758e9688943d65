// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/schedulestep.h"

#include <algorithm>
#include <utility>

// Keeps the states of the changed rows before and after one change, and writes them back through
// m_restore. The undo stack calls redo() as it takes the step, which m_done turns into nothing
// once. It then offers the step to the one below through mergeWith() if both ids are equal and not
// -1.
ScheduleStep::ScheduleStep(std::vector<RowChange> changes, int mergeKey, qint64 at, Restore restore)
    : m_changes(std::move(changes))
    , m_mergeKey(mergeKey)
    , m_restore(std::move(restore))
    , m_at(at)
{ }

void ScheduleStep::undo()
{
    for (const RowChange &change : m_changes)
        m_restore(change.Row, change.Before);
}

void ScheduleStep::redo()
{
    if (std::exchange(m_done, false))
        return;
    for (const RowChange &change : m_changes)
        m_restore(change.Row, change.After);
}

int ScheduleStep::id() const
{
    return m_mergeKey;
}

bool ScheduleStep::mergeWith(const QUndoCommand *other)
{
    const auto *next = static_cast<const ScheduleStep *>(other);
    // The time is counted from the last step merged, as m_at moves on below: steps at 0, 900 and
    // 1800 ms become one.
    if (next->m_mergeKey != m_mergeKey || next->m_at - m_at > MergeTime)
        return false;
    // The run's rows as they were before its first step, and after its last.
    for (const RowChange &change : next->m_changes) {
        const auto known = std::find_if(
            m_changes.begin(), m_changes.end(), [&change](const RowChange &c) { return c.Row == change.Row; });
        if (known == m_changes.end())
            m_changes.push_back(change);
        else
            known->After = change.After;
    }
    // Up and back down again is no step at all.
    setObsolete(
        std::all_of(m_changes.begin(), m_changes.end(), [](const RowChange &c) { return c.Before == c.After; }));
    m_at = next->m_at;
    return true;
}
