// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/daymodel.h"

#include "schedule/dayplan.h"
#include "schedule/schedule.h"
#include "ui/schedulehistory.h"

DayModel::DayModel(Schedule &schedule, ScheduleHistory &history, QObject *parent)
    : QAbstractListModel(parent)
    , m_schedule(schedule)
    , m_history(history)
{
    schedule.Watch([this](int i, unsigned) {
        const QModelIndex changed = index(i - 1);
        emit dataChanged(changed, changed);
    });
}

void DayModel::SetMinute(std::int16_t now)
{
    if (now == m_now)
        return;
    m_now = now;
    emit dataChanged(index(0), index(ChanCount - 1));
}

std::int16_t DayModel::Minute() const
{
    return m_now;
}

QString DayModel::Label(int i) const
{
    return QString::fromStdString(ChanName(i));
}

QString DayModel::Name(int i) const
{
    return QString::fromStdU16String(m_schedule.Name(i));
}

const Chan &DayModel::Channel(int i) const
{
    return m_schedule[i];
}

int DayModel::RowOf(const QModelIndex &index)
{
    return index.row() + 1;
}

int DayModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ChanCount;
}

QVariant DayModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid)
        || (role != Qt::DisplayRole && role != Qt::AccessibleTextRole))
        return {};
    const int i = RowOf(index);
    return QString::fromStdString(DayRowText(ChanName(i), Name(i).toStdString(), m_schedule[i], m_now));
}

Qt::ItemFlags DayModel::flags(const QModelIndex &index) const
{
    const Qt::ItemFlags flags = QAbstractListModel::flags(index);
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return flags;
    return DayKindOf(m_schedule[RowOf(index)].ChanMode) == DayKind::Timer ? flags | Qt::ItemIsEditable : flags;
}

bool DayModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!(flags(index) & Qt::ItemIsEditable) || role < EndRole(TimeSpinner::Aan1) || role > EndRole(TimeSpinner::Uit2))
        return false;
    const auto end = static_cast<TimeSpinner>(role - EndRole(TimeSpinner::Aan1));
    return !m_history.Drag(RowOf(index), end, static_cast<std::int16_t>(value.toInt())).empty();
}
