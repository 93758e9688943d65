// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/editbox.h"

#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>

EditBox::EditBox(const QRect &geometry, const QString &name, QWidget *parent)
    : QLineEdit(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setGeometry(geometry);
    setAccessibleName(name);
}

bool EditBox::event(QEvent *event)
{
    // A line edit takes these keys whatever it has to undo.
    if (event->type() == QEvent::ShortcutOverride) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if ((IsUndo(key) && !isUndoAvailable()) || (IsRedo(key) && !isRedoAvailable())) {
            event->ignore();
            return true;
        }
    }
    return QLineEdit::event(event);
}

bool EditBox::IsUndo(const QKeyEvent *key)
{
    return key->matches(QKeySequence::Undo);
}

bool EditBox::IsRedo(const QKeyEvent *key)
{
    return key->matches(QKeySequence::Redo);
}

void EditBox::paintEvent(QPaintEvent *event)
{
    {
        QPainter painter(this);
        painter.fillRect(event->rect(), palette().window());
    }
    QLineEdit::paintEvent(event);
}
