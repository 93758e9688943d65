// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessibleWidget>

class Spinner;

// What assistive technology reads of a spinner: its own value and range,
// not the negated ones its scroll bar keeps, and for a time spinner its
// time as its box shows it ("07 : 00") beside the number. A value set
// through it acts exactly like the user's change.
class SpinnerAccessible : public QAccessibleWidget, public QAccessibleValueInterface
{
public:
    explicit SpinnerAccessible(Spinner *spinner);

    void *interface_cast(QAccessible::InterfaceType type) override;
    QString text(QAccessible::Text t) const override;

    QVariant currentValue() const override;
    void setCurrentValue(const QVariant &value) override;
    QVariant maximumValue() const override;
    QVariant minimumValue() const override;
    QVariant minimumStepSize() const override;

private:
    Spinner *spinner() const;
};
