// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/spinneraccessible.h"

#include "schedule/chan.h"
#include "schedule/timeformats.h"
#include "ui/spinner.h"

// Answers accessibility queries from the spinner's own methods, which undo the scroll bar's
// negation. Qt gets the value interface through interface_cast() and then reads or sets the value
// there. Nothing is cached.
SpinnerAccessible::SpinnerAccessible(Spinner *spinner)
    : QAccessibleWidget(spinner, QAccessible::SpinBox)
{ }

void *SpinnerAccessible::interface_cast(QAccessible::InterfaceType type)
{
    // The cast moves the pointer to the second base; a plain this as void * would point at the
    // first.
    if (type == QAccessible::ValueInterface)
        return static_cast<QAccessibleValueInterface *>(this);
    return QAccessibleWidget::interface_cast(type);
}

QString SpinnerAccessible::text(QAccessible::Text t) const
{
    // A high end of LastMinute is what marks a time spinner; others keep the base class's text.
    if (t == QAccessible::Value && spinner()->HighEnd() == LastMinute)
        return QString::fromStdString(TijdvandeDag(static_cast<std::int16_t>(spinner()->Value())));
    return QAccessibleWidget::text(t);
}

QVariant SpinnerAccessible::currentValue() const
{
    return spinner()->Value();
}

void SpinnerAccessible::setCurrentValue(const QVariant &value)
{
    spinner()->SetValue(value.toInt());
}

QVariant SpinnerAccessible::maximumValue() const
{
    return spinner()->HighEnd();
}

QVariant SpinnerAccessible::minimumValue() const
{
    return spinner()->LowEnd();
}

QVariant SpinnerAccessible::minimumStepSize() const
{
    return 1;
}

Spinner *SpinnerAccessible::spinner() const
{
    return static_cast<Spinner *>(widget());
}
