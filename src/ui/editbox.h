// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLineEdit>

// A text box that takes edits. It paints itself whole, the corners of its
// frame on the window's background, so that it is opaque: a blink of its
// caret repaints the box alone, not the row and window behind it.
class EditBox : public QLineEdit
{
    Q_OBJECT

public:
    // Made empty: a line edit made with its text lays that text out three
    // times, so the caller gives the text last.
    EditBox(const QRect &geometry, const QString &name, QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;
};
