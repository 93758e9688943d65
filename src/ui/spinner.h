// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QScrollBar>

// A vertical scroll bar of which only the arrows show, holding an integer.
// The upper arrow, the Up key and the wheel raise the value by one; Page Up
// and Page Down move it by a page, Ctrl with the wheel ten a notch, Home
// and End to its low and high end, each as one change that stops at the
// ends. Changed is emitted only when the value changes, from code or by the
// user, synchronously inside the call that changed it. A click gives it the
// focus and the keys; Tab passes it by, for its box takes the same keys.
//
// A scroll bar steps toward its minimum at the top, so the value is kept
// negated inside the scroll bar; what assistive technology reads is the
// spinner's own value and range.
class Spinner : public QScrollBar
{
    Q_OBJECT

public:
    // Created unset: at -1, with -1 as its low end.
    Spinner(int high, int page, QWidget *parent);

    int Value() const;
    // From code, or as the user's change of more than a step.
    void SetValue(int value);
    void SetLowEnd(int low);
    int LowEnd() const;
    int HighEnd() const;

    // The last change was the user's single step: an arrow clicked, Up or
    // Down, a wheel notch.
    bool SingleStep() const;

signals:
    void Changed(int value);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    int m_wheelRemainder = 0;
    bool m_singleStep = false;
};
