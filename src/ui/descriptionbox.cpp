// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/descriptionbox.h"

#include "ui/descriptionvalidator.h"
#include "widgets/controlpictures.h"
#include "widgets/refusalline.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>

#include <algorithm>

namespace {

// Why incoming can go into no description, whatever the room; empty when it can.
QString Unfit(const QString &incoming)
{
    if (incoming.contains(u'"'))
        return QCoreApplication::translate(
            "DescriptionBox", "A description cannot hold a double quote, which ends it in Timers.Ini");
    if (incoming.contains(u'\n') || incoming.contains(u'\r'))
        return QCoreApplication::translate("DescriptionBox", "A description is one line");
    return {};
}

} // namespace

DescriptionBox::DescriptionBox(const QRect &geometry, const QString &name, QWidget *parent)
    : EditBox(geometry, name, parent)
    , m_validator(new DescriptionValidator(this))
{
    setValidator(m_validator);
    connect(this, &QLineEdit::textChanged, this, [this](const QString &text) { PrepareControlPictures(this, text); });
}

void DescriptionBox::SetRoom(qsizetype room)
{
    m_validator->SetRoom(room);
}

bool DescriptionBox::Refuses(const QString &incoming) const
{
    if (const QString why = Unfit(incoming); !why.isEmpty()) {
        RefusalLine::Tell(const_cast<DescriptionBox *>(this),
            why + QCoreApplication::translate("DescriptionBox", "; nothing was pasted"));
        return true;
    }
    const qsizetype left = m_validator->Room() - (text().size() - selectedText().size());
    if (incoming.size() <= left)
        return false;
    RefusalLine::Tell(const_cast<DescriptionBox *>(this),
        QCoreApplication::translate(
            "DescriptionBox", "%1 characters do not fit: the descriptions have room for %2 more; nothing was pasted")
            .arg(incoming.size())
            .arg(std::max<qsizetype>(left, 0)));
    return true;
}

void DescriptionBox::keyPressEvent(QKeyEvent *event)
{
    if (event->matches(QKeySequence::Paste) && Refuses(QApplication::clipboard()->text()))
        return;
    // The validator would drop it with a beep alone.
    if (const QString why = Unfit(event->text()); !why.isEmpty()) {
        RefusalLine::Tell(this, why + QCoreApplication::translate("DescriptionBox", "; nothing was typed"));
        return;
    }
    EditBox::keyPressEvent(event);
}

void DescriptionBox::mouseReleaseEvent(QMouseEvent *event)
{
    // The middle button pastes the selection, where the system has one.
    if (event->button() == Qt::MiddleButton && QApplication::clipboard()->supportsSelection()
        && Refuses(QApplication::clipboard()->text(QClipboard::Selection)))
        return;
    EditBox::mouseReleaseEvent(event);
}

void DescriptionBox::dropEvent(QDropEvent *event)
{
    if (event->mimeData()->hasText() && Refuses(event->mimeData()->text())) {
        event->ignore();
        return;
    }
    EditBox::dropEvent(event);
}

void DescriptionBox::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu *menu = createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // Qt 6.4 names none of the menu's actions; Paste is the one that calls paste().
    for (QAction *action : menu->actions())
        if (disconnect(action, &QAction::triggered, this, &QLineEdit::paste))
            connect(action, &QAction::triggered, this, [this] {
                if (!Refuses(QApplication::clipboard()->text()))
                    paste();
            });
    menu->popup(event->globalPos());
}
