// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/scheduleedits.h"

#include "schedule/schedule.h"
#include "schedule/scriptlines.h"
#include "ui/chanrow.h"
#include "ui/frmdagoverzicht.h"
#include "ui/schedulehistory.h"
#include "ui/schedulerows.h"
#include "ui/timebox.h"
#include "widgets/notice.h"
#include "widgets/refusalline.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QStringList>

ScheduleEdits::ScheduleEdits(Schedule &schedule, const ScheduleRows &rows, QWidget *window)
    : QObject(window)
    , m_rows(rows)
    , m_window(window)
    , m_history(new ScheduleHistory(schedule, this))
{
    for (int i = 1; i <= ChanCount; ++i) {
        ChanRow *row = &rows.Row(i);
        connect(row, &ChanRow::TimeChosen, this, [this, i, row](TimeSpinner spinner, std::int16_t minute, bool single) {
            Told(m_history->SetTime(i, spinner, minute, single), row, spinner);
        });
        connect(row, &ChanRow::ModeChosen, this, [this, i](std::int32_t mode) { Told(m_history->SetMode(i, mode)); });
        connect(row, &ChanRow::DescriptionEdited, this,
            [this, i](const QString &text) { m_history->SetName(i, text.toStdU16String()); });
        connect(row, &ChanRow::SchedulesPasted, this,
            [this, i](const std::vector<RowSchedule> &pasted) { Paste(m_window, i, pasted, false); });
        connect(row->TbxName, &QLineEdit::editingFinished, this, [this, row] {
            EndRun();
            // The box's own undo would now take back what is a step of the
            // schedule's: its history ends here.
            const int caret = row->TbxName->cursorPosition();
            row->TbxName->setText(row->TbxName->text());
            row->TbxName->setCursorPosition(caret);
        });
    }
}

ScheduleHistory &ScheduleEdits::History() const
{
    return *m_history;
}

void ScheduleEdits::Watch(FrmDagoverzicht *overview)
{
    connect(overview, &FrmDagoverzicht::DragFinished, this, &ScheduleEdits::EndRun);
    connect(overview, &FrmDagoverzicht::SchedulesPasted, this,
        [this, overview](int first, const std::vector<RowSchedule> &pasted) { Paste(overview, first, pasted, true); });
}

void ScheduleEdits::Paste(QWidget *from, int first, const std::vector<RowSchedule> &rows, bool withMode)
{
    if (first + int(rows.size()) - 1 > ChanCount) {
        RefusalLine::Tell(from,
            QCoreApplication::translate("FrmOrvik", "%1 schedule lines do not fit from row %2 down; nothing was pasted")
                .arg(rows.size())
                .arg(QString::fromStdString(ChanName(first))));
        return;
    }
    std::vector<ScriptLine> lines;
    for (std::size_t k = 0; k < rows.size(); ++k)
        lines.push_back({first + int(k), rows[k]});
    Apply(lines, withMode);
}

void ScheduleEdits::Apply(const std::vector<ScriptLine> &lines, bool withMode)
{
    // A row's schedule put back shows its four times again, over whatever
    // was typed there and not entered, as a script's apply may do at any
    // moment: the user is told of it rather than find the typing gone.
    QStringList dropped;
    for (const ScriptLine &line : lines) {
        const ChanRow &row = m_rows.Row(line.Row);
        for (const TimeBox *box : {row.TbxAan1, row.TbxUit1, row.TbxAan2, row.TbxUit2})
            if (box->Edited())
                dropped << QCoreApplication::translate("FrmOrvik", "\"%1\" in %2")
                               .arg(box->text().trimmed(), box->accessibleName());
    }
    Told(m_history->Apply(lines, withMode));
    // Its rows show it whole, over any typing, changed or not.
    for (const ScriptLine &line : lines)
        m_rows.Row(line.Row).Show(ScheduleField::All);
    if (!dropped.isEmpty())
        RefusalLine::Tell(m_window,
            QCoreApplication::translate(
                "FrmOrvik", "The schedule was set from outside: what was typed and not entered (%1) gave way to it")
                .arg(dropped.join(QStringLiteral(", "))));
}

void ScheduleEdits::EndRun()
{
    Told(m_history->EndRun());
}

void ScheduleEdits::Step(bool back)
{
    EndRun();
    m_history->Step(back);
}

void ScheduleEdits::Told(const std::vector<RowChange> &changes, const ChanRow *stepped, TimeSpinner spinner)
{
    if (changes.empty())
        return;
    RefusalLine::Withdraw(m_window);
    bool timed = false;
    for (const RowChange &change : changes)
        // What a change moved beside the time that was changed is marked.
        for (TimeSpinner moved : TimeSpinners)
            if (TimeField(change.Before.Fields, moved) != TimeField(change.After.Fields, moved)) {
                timed = true;
                if (!(stepped == &m_rows.Row(change.Row) && moved == spinner))
                    m_rows.Row(change.Row).MarkMoved(moved);
            }
    // A time typed, stepped, dragged or pasted is spoken with all it moved,
    // which a reader would not tell; a mode or a description it tells itself.
    if (timed)
        Notice::Announce(ChangeWords(changes));
}
