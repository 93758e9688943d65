// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QFont;
class QString;
class QWidget;

// Control bytes show as Unicode's Control Pictures, which no Debian font
// draws at the text's height. The program's own font draws them: each the
// control's abbreviation in capitals, framed. It is loaded when a picture
// is first shown: most schedules hold none, and a font's load costs
// start-up.

// Whether text holds a character of the Control Pictures block.
bool HoldsControlPictures(const QString &text);
// font, with the pictures' font after its own family for the characters
// its own lacks.
QFont WithControlPictures(const QFont &font);
// html, shown in font, its pictures drawn by the pictures' font.
QString RichTextWithControlPictures(const QString &html, const QFont &font);
// Where text, about to show in widget, holds pictures: widget's font gets
// the pictures' font, for good.
void PrepareControlPictures(QWidget *widget, const QString &text);
