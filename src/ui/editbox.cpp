// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/editbox.h"

#include <QPaintEvent>
#include <QPainter>

EditBox::EditBox(const QRect &geometry, const QString &name, QWidget *parent)
    : QLineEdit(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setGeometry(geometry);
    setAccessibleName(name);
}

void EditBox::paintEvent(QPaintEvent *event)
{
    {
        QPainter painter(this);
        painter.fillRect(event->rect(), palette().window());
    }
    QLineEdit::paintEvent(event);
}
