// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/fittedfont.h"

#include <QFont>
#include <QFontMetrics>
#include <QString>

#include <cmath>

QFont FittedFont(QFont font, const QString &text, qreal room)
{
    // In whole pixels, as the text is laid out.
    const int wide = QFontMetrics(font).horizontalAdvance(text);
    if (wide <= room)
        return font;
    // Quarter points, as the text's width goes nearly with the size.
    font.setPointSizeF(std::floor(font.pointSizeF() * room / wide * 4) / 4);
    while (QFontMetrics(font).horizontalAdvance(text) > room && font.pointSizeF() > 4)
        font.setPointSizeF(font.pointSizeF() - 0.25);
    return font;
}
