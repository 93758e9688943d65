// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/daymodel.h"

#include "schedule/dayplan.h"

DayModel::DayModel(QObject *parent)
    : QAbstractListModel(parent)
{
    for (int i = 1; i <= ChanCount; ++i)
        m_rows[std::size_t(i - 1)].label = QString::fromStdString(ChanName(i));
}

void DayModel::SetRow(int i, const QString &name, const Chan &chan)
{
    Row &row = m_rows[std::size_t(i - 1)];
    if (name == row.name && chan == row.chan)
        return;
    row.name = name;
    row.chan = chan;
    const QModelIndex changed = index(i - 1);
    emit dataChanged(changed, changed);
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

const QString &DayModel::Label(int i) const
{
    return At(i).label;
}

const QString &DayModel::Name(int i) const
{
    return At(i).name;
}

const Chan &DayModel::Schedule(int i) const
{
    return At(i).chan;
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
    const Row &row = m_rows[std::size_t(index.row())];
    return QString::fromStdString(DayRowText(row.label.toStdString(), row.name.toStdString(), row.chan, m_now));
}

const DayModel::Row &DayModel::At(int i) const
{
    Q_ASSERT(i >= 1 && i <= ChanCount);
    return m_rows[std::size_t(i - 1)];
}
