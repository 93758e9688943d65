// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "schedule/chan.h"
#include "schedule/chantable.h"

#include <QAbstractListModel>

#include <array>
#include <cstdint>

// The sixteen rows as the day's overview lists them: each row's label,
// description and schedule, and the minute they are told at. Row i of the
// schedule is the model's row i - 1. Its text is the row's day in words,
// what a screen reader reads of it.
class DayModel : public QAbstractListModel
{
    Q_OBJECT

public:
    explicit DayModel(QObject *parent);

    // Row i, as the schedule window shows it.
    void SetRow(int i, const QString &name, const Chan &chan);
    // Every row changes its text with the minute; nothing for the same one.
    void SetMinute(std::int16_t now);

    std::int16_t Minute() const;
    const QString &Label(int i) const;
    const QString &Name(int i) const;
    const Chan &Schedule(int i) const;
    // The row of an index, 1 to 16.
    static int RowOf(const QModelIndex &index);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;

private:
    struct Row
    {
        QString label;
        QString name;
        Chan chan;
    };
    const Row &At(int i) const;

    std::array<Row, ChanCount> m_rows;
    std::int16_t m_now = 0;
};
