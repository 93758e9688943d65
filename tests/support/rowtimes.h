// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/chanrow.h"
#include "ui/spinner.h"
#include "ui/timebox.h"

#include <QList>
#include <QStringList>

// A row's four times, on-1 to off-2, as its spinners, the table and its boxes hold them.
namespace RowTimes {

using Times = QList<int>;

inline Times SpinnerTimes(const ChanRow &row)
{
    return {row.ScrAan1->Value(), row.ScrUit1->Value(), row.ScrAan2->Value(), row.ScrUit2->Value()};
}

inline Times TableTimes(const Chan &c)
{
    return {c.Aan1, c.Uit1, c.Aan2, c.Uit2};
}

inline QStringList BoxTexts(const ChanRow &row)
{
    return {row.TbxAan1->text(), row.TbxUit1->text(), row.TbxAan2->text(), row.TbxUit2->text()};
}

// The boxes' texts for times.
inline QStringList Shown(const Times &times)
{
    QStringList texts;
    for (int t : times)
        texts << QStringLiteral("%1 : %2").arg(t / 60, 2, 10, QChar('0')).arg(t % 60, 2, 10, QChar('0'));
    return texts;
}

} // namespace RowTimes
