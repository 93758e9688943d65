// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QLabel;
class QRect;
class QString;
class QWidget;

// A label at its place in twips, widened where its text needs more room at
// the desktop's scale than the design gave it: to the left, since each
// stands before what it names, so that nothing is cut at any scale.
QLabel *FittedLabel(QWidget *parent, const QString &text, const QRect &geometry);
