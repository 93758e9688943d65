#pragma once

#include <QFont>
#include <QLineEdit>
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

// A text box that the program writes and nothing reads, so it is read-only:
// an edit there would be lost without a word.
inline QLineEdit *ReadOnlyBox(
    QWidget *parent, const QString &text, const QRect &geometry, const QFont &font, const QString &name)
{
    auto *box = new QLineEdit(text, parent);
    box->setGeometry(geometry);
    box->setFont(font);
    box->setReadOnly(true);
    box->setAccessibleName(name);
    return box;
}
