// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/spinner.h"

#include "schedule/chan.h"

#include <QKeyEvent>
#include <QStyleOptionFocusRect>
#include <QStylePainter>
#include <QWheelEvent>

#include <algorithm>

Spinner::Spinner(int high, int page, QWidget *parent)
    : QScrollBar(Qt::Vertical, parent)
{
    setRange(-high, -Unset);
    setSingleStep(1);
    setPageStep(page);
    setValue(-Unset);
    // Unlike a scroll bar, a spinner is a control of its own that a click reaches.
    setFocusPolicy(Qt::ClickFocus);
    connect(this, &QScrollBar::valueChanged, this, [this](int raw) { emit Changed(-raw); });
    // What the scroll bar does for an arrow, Up and Down, Page Up and Down, a click beside the arrows.
    connect(this, &QAbstractSlider::actionTriggered, this,
        [this](int action) { m_singleStep = action == SliderSingleStepAdd || action == SliderSingleStepSub; });
}

int Spinner::Value() const
{
    return -value();
}

void Spinner::SetValue(int value)
{
    m_singleStep = false;
    // Clamped before it is negated, which -2^31 would overflow.
    setValue(-std::clamp(value, LowEnd(), HighEnd()));
}

bool Spinner::SingleStep() const
{
    return m_singleStep;
}

void Spinner::SetLowEnd(int low)
{
    setMaximum(-low);
}

int Spinner::LowEnd() const
{
    return -maximum();
}

int Spinner::HighEnd() const
{
    return -minimum();
}

void Spinner::keyPressEvent(QKeyEvent *event)
{
    // The scroll bar's own Home and End go to its ends, which hold the value
    // negated, and it takes them so with any modifier, the keypad's too.
    if (event->key() == Qt::Key_Home)
        SetValue(LowEnd());
    else if (event->key() == Qt::Key_End)
        SetValue(HighEnd());
    else
        QScrollBar::keyPressEvent(event);
}

void Spinner::paintEvent(QPaintEvent *event)
{
    QScrollBar::paintEvent(event);
    // Scroll bars draw no focus of their own; a spinner the keys reach shows it.
    if (hasFocus()) {
        QStylePainter painter(this);
        QStyleOptionFocusRect option;
        option.initFrom(this);
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, option);
    }
}

void Spinner::wheelEvent(QWheelEvent *event)
{
    // One notch is one step, not the three lines a scroll bar would move;
    // with Ctrl ten, as a spin box takes.
    m_wheelRemainder += event->angleDelta().y();
    const int notches = m_wheelRemainder / QWheelEvent::DefaultDeltasPerStep;
    m_wheelRemainder %= QWheelEvent::DefaultDeltasPerStep;
    const int step = event->modifiers() & Qt::ControlModifier ? 10 : 1;
    if (notches != 0) {
        m_singleStep = true;
        setValue(-(Value() + notches * step));
    }
    event->accept();
}
