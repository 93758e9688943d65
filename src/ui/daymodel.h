// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "schedule/chan.h"

#include <QAbstractListModel>

#include <cstdint>

class Schedule;

// The schedule as the day's overview lists it: each row's label,
// description and channel, and the minute they are told at. Row i of the
// schedule is the model's row i - 1. Its text is the row's day in words,
// what a screen reader reads of it.
class DayModel : public QAbstractListModel
{
    Q_OBJECT

public:
    DayModel(Schedule &schedule, QObject *parent);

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

private:
    const Schedule &m_schedule;
    std::int16_t m_now = 0;
};
