// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

class QFont;
class QString;

// font, or where text is wider than room pixels in it, font made smaller
// until the text fits. Measured once and scaled, then checked: each size
// tried loads a font, which costs start-up a million instructions.
QFont FittedFont(QFont font, const QString &text, qreal room);
