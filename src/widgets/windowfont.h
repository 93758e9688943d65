// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>

// Where Arial is missing, fontconfig gives Liberation Sans, which has its metrics.
// Each window sets Arial 8.25 as its own font before it makes its controls,
// which inherit it: a control made in another font would lay out its text
// twice, and load a font the window does not show.
inline QFont ArialFont(qreal points, bool bold = false)
{
    QFont font(QStringLiteral("Arial"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}
