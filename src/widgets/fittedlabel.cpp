// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/fittedlabel.h"

#include <QLabel>

#include <algorithm>

// Makes a label and moves its left edge out when its text needs more width.
QLabel *FittedLabel(QWidget *parent, const QString &text, const QRect &geometry)
{
    auto *label = new QLabel(text, parent);
    QRect fitted = geometry;
    // right() is left + width - 1, hence the + 1.
    if (const int needed = label->sizeHint().width(); needed > fitted.width())
        fitted.setLeft(std::max(0, fitted.right() + 1 - needed));
    label->setGeometry(fitted);
    return label;
}
