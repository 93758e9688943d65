// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>

// share of mark over base. Mixed from the text's colour into the background,
// a line shows in light and dark themes alike, as a palette's darker roles
// do not on a dark background.
inline QColor Mix(const QColor &base, const QColor &mark, float share)
{
    const auto mixed = [share](float b, float m) { return b + (m - b) * share; };
    return QColor::fromRgbF(
        mixed(base.redF(), mark.redF()), mixed(base.greenF(), mark.greenF()), mixed(base.blueF(), mark.blueF()));
}

// A third of mark over base: a faint mark, readable in light and dark themes.
inline QColor Tint(const QColor &base, const QColor &mark)
{
    return Mix(base, mark, 1.0F / 3);
}
