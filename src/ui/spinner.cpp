#include "spinner.h"

#include <QWheelEvent>

Spinner::Spinner(int high, QWidget *parent)
    : QScrollBar(Qt::Vertical, parent)
{
    setRange(-high, 1);
    setSingleStep(1);
    setPageStep(1);
    setValue(1);
    connect(this, &QScrollBar::valueChanged, this, [this](int raw) { emit Changed(-raw); });
}

int Spinner::Value() const
{
    return -value();
}

void Spinner::SetValue(int value)
{
    setValue(-value);
}

void Spinner::SetLowEnd(int low)
{
    setMaximum(-low);
}

void Spinner::wheelEvent(QWheelEvent *event)
{
    // One notch is one step, not the three lines a scroll bar would move.
    m_wheelRemainder += event->angleDelta().y();
    const int notches = m_wheelRemainder / QWheelEvent::DefaultDeltasPerStep;
    m_wheelRemainder %= QWheelEvent::DefaultDeltasPerStep;
    if (notches != 0)
        SetValue(Value() + notches);
    event->accept();
}
