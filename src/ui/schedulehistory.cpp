// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/schedulehistory.h"

#include "schedule/scriptlines.h"
#include "widgets/notice.h"

#include <QCoreApplication>
#include <QUndoStack>

#include <chrono>
#include <utility>

namespace {

// Merge keys: a spinner's run, a row's description, a drag.
int StepKey(int i, TimeSpinner spinner)
{
    return i * 4 + static_cast<int>(spinner);
}
int DescriptionKey(int i)
{
    return 100 + i;
}
constexpr int DragKey = 200;

} // namespace

ScheduleHistory::ScheduleHistory(Schedule &schedule, QObject *parent, Clock now)
    : QObject(parent)
    , m_schedule(schedule)
    , m_now(now ? std::move(now) : [] {
        return qint64(std::chrono::duration_cast<std::chrono::milliseconds>(
            std::chrono::steady_clock::now().time_since_epoch())
                          .count());
    })
    , m_stack(new QUndoStack(this))
{
    m_stack->setUndoLimit(1000);
}

QUndoStack *ScheduleHistory::Stack() const
{
    return m_stack;
}

std::vector<RowChange> ScheduleHistory::SetTime(int i, TimeSpinner spinner, std::int16_t minute, bool singleStep)
{
    return Put(
        {{i, m_schedule.Row(i), m_schedule.WithTime(i, spinner, minute)}}, singleStep ? StepKey(i, spinner) : -1);
}

std::vector<RowChange> ScheduleHistory::Drag(int i, TimeSpinner spinner, std::int16_t minute)
{
    return Put({{i, m_schedule.Row(i), m_schedule.WithTime(i, spinner, minute)}}, DragKey, ScheduleCommand::Run::Open);
}

std::vector<RowChange> ScheduleHistory::SetMode(int i, std::int32_t mode)
{
    ScheduleRow after = m_schedule.Row(i);
    after.Fields.ChanMode = mode;
    return Put({{i, m_schedule.Row(i), after}});
}

std::vector<RowChange> ScheduleHistory::SetName(int i, std::u16string name)
{
    ScheduleRow after = m_schedule.Row(i);
    after.Name = std::move(name);
    return Put({{i, m_schedule.Row(i), after}}, DescriptionKey(i), ScheduleCommand::Run::Open);
}

std::vector<RowChange> ScheduleHistory::Apply(const std::vector<ScriptLine> &lines, bool withMode)
{
    std::vector<RowChange> changes;
    for (const ScriptLine &line : lines) {
        ScheduleRow after = m_schedule.Row(line.Row);
        after.Fields = Applied(after.Fields, line.Schedule, withMode);
        changes.push_back({line.Row, m_schedule.Row(line.Row), after});
    }
    return Put(std::move(changes));
}

std::vector<RowChange> ScheduleHistory::Put(std::vector<RowChange> changes, int mergeKey, ScheduleCommand::Run run)
{
    std::erase_if(changes, [](const RowChange &change) { return change.Before == change.After; });
    if (changes.empty())
        return {};
    if (m_stack->index() > 0 && m_stack->command(m_stack->index() - 1)->id() != mergeKey)
        EndRun();
    m_stack->push(new ScheduleCommand(m_schedule, changes, mergeKey, run, m_now()));
    return changes;
}

std::vector<RowChange> ScheduleHistory::EndRun()
{
    if (m_stack->index() == 0)
        return {};
    auto *last = static_cast<ScheduleCommand *>(const_cast<QUndoCommand *>(m_stack->command(m_stack->index() - 1)));
    if (!last->Open())
        return {};
    last->EndRun();
    return last->Changes();
}

void ScheduleHistory::Step(bool back)
{
    const int at = back ? m_stack->index() - 1 : m_stack->index();
    if (at < 0 || at >= m_stack->count())
        return;
    const auto *command = static_cast<const ScheduleCommand *>(m_stack->command(at));
    // A run goes on only from its last step.
    EndRun();
    back ? m_stack->undo() : m_stack->redo();
    EndRun();
    if (const QString words = ChangeWords(command->Changes(), back); !words.isEmpty())
        Notice::Announce((back ? QCoreApplication::translate("ScheduleHistory", "Undone: %1")
                               : QCoreApplication::translate("ScheduleHistory", "Redone: %1"))
                             .arg(words));
}
