// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/notice.h"

#include <QApplication>

Notice::Notice(QWidget *window)
    : QWidget(window)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    resize(0, 0);
}

void Notice::Announce(const QString &message)
{
    // Made and shown whether a reader listens or not: it is not drawn, and
    // a reader that starts later finds it.
    QWidget *window = QApplication::activeWindow();
    if (!window)
        return;
    // The window's own: a window's children hold the other windows' notices.
    auto *notice = window->findChild<Notice *>(QString(), Qt::FindDirectChildrenOnly);
    if (!notice)
        notice = new Notice(window);
    notice->hide();
    notice->setAccessibleName(message);
    notice->show();
}
