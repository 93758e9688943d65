// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/editbox.h"

#include <QPaintEvent>
#include <QPainter>

EditBox::EditBox(QWidget *parent)
    : QLineEdit(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void EditBox::paintEvent(QPaintEvent *event)
{
    {
        QPainter painter(this);
        painter.fillRect(event->rect(), palette().window());
    }
    QLineEdit::paintEvent(event);
}
