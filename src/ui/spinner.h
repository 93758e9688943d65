// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QScrollBar>

// A vertical scroll bar of which only the arrows show, holding an integer.
// The upper arrow and the Up key raise the value, every step is one, and
// Changed is emitted only when the value changes, from code or by the user,
// synchronously inside the call that changed it.
//
// A scroll bar steps toward its minimum at the top, so the value is kept
// negated inside the scroll bar; what assistive technology reads is the
// spinner's own value and range.
class Spinner : public QScrollBar
{
    Q_OBJECT

public:
    // Created unset: at -1, with -1 as its low end.
    Spinner(int high, QWidget *parent);

    int Value() const;
    void SetValue(int value);
    void SetLowEnd(int low);
    int LowEnd() const;
    int HighEnd() const;

signals:
    void Changed(int value);

protected:
    void paintEvent(QPaintEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    int m_wheelRemainder = 0;
};
