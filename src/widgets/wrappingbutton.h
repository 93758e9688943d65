// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPushButton>

// A push button whose caption wraps onto a second line when it is wider
// than the button, as "Connect by Internet" is in its narrow button.
class WrappingButton : public QPushButton
{
    Q_OBJECT

public:
    WrappingButton(const QString &text, QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;
};
