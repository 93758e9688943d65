// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>

// A third of mark over base: a faint mark, readable in light and dark themes.
inline QColor Tint(const QColor &base, const QColor &mark)
{
    return QColor::fromRgbF((base.redF() * 2 + mark.redF()) / 3, (base.greenF() * 2 + mark.greenF()) / 3,
        (base.blueF() * 2 + mark.blueF()) / 3);
}
