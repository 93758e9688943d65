// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/schedulerows.h"

#include "schedule/rowline.h"
#include "schedule/schedule.h"
#include "schedule/windows1252.h"
#include "settings/inifile.h"
#include "ui/chanrow.h"
#include "widgets/twips.h"

#include <QRadioButton>

#include <vector>

namespace {

constexpr int RowHeight = 600;

constexpr int RowTop(int i)
{
    return 550 * i - 200;
}

// Gives each description the room the others leave, so that a save writes
// what a load reads.
void BoundDescriptions(const ScheduleRows::Rows &rows, const Schedule &schedule)
{
    qsizetype total = 0;
    for (int i = 1; i <= ChanCount; ++i)
        total += qsizetype(schedule.Name(i).size());
    for (int i = 1; i <= ChanCount; ++i)
        rows[std::size_t(i - 1)]->SetDescriptionRoom(
            qsizetype(IniFile::MaxDescriptions) - (total - qsizetype(schedule.Name(i).size())));
}

} // namespace

ScheduleRows::ScheduleRows(QWidget *window, Schedule &schedule)
{
    for (int i = 1; i <= ChanCount; ++i) {
        auto *row = new ChanRow(i, schedule, window);
        row->setGeometry(TwipsRect(120, RowTop(i), 12375, RowHeight));
        row->SetCaption();
        // The start-up's mode, which the schedule starts with; the
        // design's timer is chosen before anything could see it.
        row->OptAan->setChecked(true);
        m_rows[static_cast<std::size_t>(i - 1)] = row;
    }
    schedule.Watch([rows = m_rows, &schedule](int i, unsigned fields) {
        rows[std::size_t(i - 1)]->Show(fields);
        if (fields & ScheduleField::Name)
            BoundDescriptions(rows, schedule);
    });
}

ChanRow &ScheduleRows::Row(int i) const
{
    Q_ASSERT(i >= 1 && i <= ChanCount);
    return *m_rows[static_cast<std::size_t>(i - 1)];
}

ScheduleRows::Rows::const_iterator ScheduleRows::begin() const
{
    return m_rows.begin();
}

ScheduleRows::Rows::const_iterator ScheduleRows::end() const
{
    return m_rows.end();
}

SettingsRecords RecordsOf(const Schedule &schedule)
{
    SettingsRecords records;
    for (int i = 1; i <= ChanCount; ++i)
        records[std::size_t(i - 1)] = {EncodeDescription(schedule.Name(i)), schedule[i]};
    return records;
}

void LoadRecords(Schedule &schedule, const SettingsRecords &records)
{
    for (int i = 1; i <= ChanCount; ++i) {
        const SettingsRecord &record = records[std::size_t(i - 1)];
        schedule.Load(i, DecodeDescription(record.Name), record.Fields);
    }
}

QString ScheduleLines(const Schedule &schedule, int first, int last)
{
    std::vector<std::pair<std::string, Chan>> rows;
    for (int i = first; i <= last; ++i)
        rows.emplace_back(QString::fromStdU16String(schedule.Name(i)).toStdString(), schedule[i]);
    return QString::fromStdString(RowLines(rows, first));
}
