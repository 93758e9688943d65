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
    // A notice of its own for each message: a reader reads a notice's name
    // once it has seen it show, and a second message given to the same
    // notice meanwhile, a link's state and the controller's answer at once,
    // would take the first one's place. The two before stay for a reader
    // still at them. The window's own only: a window's children hold the
    // other windows' notices.
    const QList<Notice *> shown = window->findChildren<Notice *>(QString(), Qt::FindDirectChildrenOnly);
    for (qsizetype i = 0; i + Kept < shown.size(); ++i)
        delete shown[i];
    auto *notice = new Notice(window);
    notice->setAccessibleName(message);
    notice->show();
}

void Notice::hideEvent(QHideEvent *)
{
    // Hidden of itself, it stays hidden as the window shows again, even
    // before it is gone.
    hide();
    deleteLater();
}
