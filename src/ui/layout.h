#pragma once

#include <QFont>
#include <QLineEdit>
#include <QRect>

#include <optional>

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

// A text box that the program writes and nothing reads, so it is read-only:
// an edit there would be lost without a word. It takes its parent's font
// unless given one.
inline QLineEdit *ReadOnlyBox(QWidget *parent, const QString &text, const QRect &geometry, const QString &name,
    const std::optional<QFont> &font = std::nullopt)
{
    // Made with its text: a line edit lays its text out when made and again
    // at every change, and start-up makes over a hundred of them.
    auto *box = new QLineEdit(text, parent);
    if (font)
        box->setFont(*font);
    box->setGeometry(geometry);
    box->setReadOnly(true);
    box->setAccessibleName(name);
    return box;
}
