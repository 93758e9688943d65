// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "schedule/chan.h"
#include "schedule/pushrules.h"

#include <QAbstractListModel>

#include <cstdint>

class Schedule;
class ScheduleHistory;

// The schedule as the day's overview lists it: each row's label,
// description and channel, and the minute they are told at. Row i of the
// schedule is the model's row i - 1. Its text is the row's day in words,
// what a screen reader reads of it. A timer's row is editable: its times,
// under their EndRole, are set as a drag sets them, the whole drag one step
// of history, until it ends with EndDrag.
class DayModel : public QAbstractListModel
{
    Q_OBJECT

public:
    DayModel(Schedule &schedule, ScheduleHistory &history, QObject *parent);

    // The role under which a row's time is set.
    static constexpr int EndRole(TimeSpinner end) { return Qt::UserRole + static_cast<int>(end); }

    // Every row changes its text with the minute; nothing for the same one.
    void SetMinute(std::int16_t now);

    std::int16_t Minute() const;
    QString Label(int i) const;
    QString Name(int i) const;
    const Chan &Channel(int i) const;
    // The row of an index, 1 to 16.
    static int RowOf(const QModelIndex &index);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;

private:
    const Schedule &m_schedule;
    ScheduleHistory &m_history;
    std::int16_t m_now = 0;
};
