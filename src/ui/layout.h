#pragma once

#include <QFont>
#include <QRect>

// Layout is given in twips; at 96 dots per inch fifteen make one pixel.
constexpr int Twips(int twips)
{
    return (twips + 7) / 15;
}

constexpr QRect TwipsRect(int left, int top, int width, int height)
{
    return {Twips(left), Twips(top), Twips(width), Twips(height)};
}

// Where Arial is missing, fontconfig gives Liberation Sans, which has its metrics.
inline QFont ArialFont(qreal points, bool bold = false)
{
    QFont font(QStringLiteral("Arial"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}
