// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/controlpictures.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <algorithm>

namespace {

// Made by tools/make-control-pictures.
const QString &PicturesFamily()
{
    static const QString family = [] {
        const int id = QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/controlpictures.ttf"));
        return QFontDatabase::applicationFontFamilies(id).value(0);
    }();
    return family;
}

} // namespace

bool HoldsControlPictures(const QString &text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.unicode() >= 0x2400 && c.unicode() < 0x2440; });
}

QFont WithControlPictures(const QFont &font)
{
    QFont with = font;
    // The family the font resolves to, not the one asked for: one that is
    // not there (Arial, where Liberation Sans stands in) would leave the
    // pictures' font to draw every character.
    with.setFamilies({QFontInfo(font).family(), PicturesFamily()});
    return with;
}

QString RichTextWithControlPictures(const QString &html, const QFont &font)
{
    QStringList families = WithControlPictures(font).families();
    for (QString &family : families)
        family = u'\'' + family + u'\'';
    return QStringLiteral("<span style=\"font-family:%1\">%2</span>").arg(families.join(u','), html);
}

void PrepareControlPictures(QWidget *widget, const QString &text)
{
    if (HoldsControlPictures(text) && !widget->font().families().contains(PicturesFamily()))
        widget->setFont(WithControlPictures(widget->font()));
}
