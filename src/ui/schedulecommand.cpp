// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/schedulecommand.h"

#include "ui/rowwords.h"

#include <QStringList>

#include <algorithm>
#include <utility>

// Going back, each row's After is passed as the state before, so the words name the values an undo
// restores. Rows without a change add no stray separator.
QString ChangeWords(const std::vector<RowChange> &changes, bool back)
{
    QStringList rows;
    for (const RowChange &change : changes)
        if (const QString words = back ? RowChangeWords(change.Row, change.After, change.Before)
                                       : RowChangeWords(change.Row, change.Before, change.After);
            !words.isEmpty())
            rows << words;
    return rows.join(QStringLiteral("; "));
}

ScheduleCommand::ScheduleCommand(Schedule &schedule, std::vector<RowChange> changes, int mergeKey, Run run, qint64 at)
    : m_schedule(schedule)
    , m_changes(std::move(changes))
    , m_mergeKey(mergeKey)
    , m_run(run)
    , m_at(at)
{
    setText(ChangeWords(m_changes));
}

void ScheduleCommand::undo()
{
    Put(true);
}

void ScheduleCommand::redo()
{
    // QUndoStack calls this when a command is pushed too, not only for a later redo.
    Put(false);
}

// Puts whole rows, not differences, so a merged step needs only its outermost states.
void ScheduleCommand::Put(bool back)
{
    for (const RowChange &change : m_changes)
        m_schedule.SetRow(change.Row, back ? change.Before : change.After);
}

int ScheduleCommand::id() const
{
    // QUndoStack tries mergeWith only between commands with equal ids other than -1.
    return m_mergeKey;
}

bool ScheduleCommand::mergeWith(const QUndoCommand *other)
{
    const auto *next = static_cast<const ScheduleCommand *>(other);
    // This command's own run decides, not the next one's. In a timed run a gap of exactly 1000 ms
    // still merges, and 1001 starts a new step.
    if (next->m_mergeKey != m_mergeKey || m_ended || (m_run == Run::Timed && next->m_at - m_at > MergeTime))
        return false;
    // The run's rows as they were before its first step, and after its last.
    for (const RowChange &change : next->m_changes) {
        // A row already in the step keeps its first Before and takes the newer After: 1 to 2, then
        // 2 to 3, becomes 1 to 3.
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
    setText(ChangeWords(m_changes));
    // The limit counts from the latest step, so clicks at 0, 900 and 1800 ms all merge.
    m_at = next->m_at;
    return true;
}

const std::vector<RowChange> &ScheduleCommand::Changes() const
{
    return m_changes;
}

void ScheduleCommand::EndRun()
{
    m_ended = true;
}

bool ScheduleCommand::Open() const
{
    // A timed run is never open in this sense, even while it still merges.
    return m_run == Run::Open && !m_ended;
}
