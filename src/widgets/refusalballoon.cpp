// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/refusalballoon.h"

#include "widgets/help.h"

#include <QCoreApplication>
#include <QTimer>

#include <algorithm>

RefusalBalloon::RefusalBalloon(QWidget *window)
    : QLabel(window)
    , m_shown(new QTimer(this))
{
    m_shown->setSingleShot(true);
    connect(m_shown, &QTimer::timeout, this, &QWidget::hide);
    // The colours of the window's text boxes, in a light theme or a dark one.
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Base);
    setForegroundRole(QPalette::Text);
    setFrameShape(QFrame::Box);
    setMargin(3);
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    // The refusal line and the notice tell a screen reader already.
    setAccessibleName(QCoreApplication::translate("RefusalBalloon", "Refused"));
    SetHelp(this,
        QCoreApplication::translate(
            "RefusalBalloon", "Why the control above or below was refused, for a few seconds or until the next edit."));
    hide();
}

RefusalBalloon *RefusalBalloon::Of(const QWidget *window)
{
    return window->findChild<RefusalBalloon *>(QString(), Qt::FindDirectChildrenOnly);
}

void RefusalBalloon::Show(QWidget *from, const QString &why, int shownFor)
{
    QWidget *window = from->window();
    const QWidget *at = from->isWindow() ? window->focusWidget() : from;
    // A beep alone, as for a key that says nothing of itself, shows nothing.
    if (!at || why.isEmpty()) {
        Withdraw(from);
        return;
    }
    RefusalBalloon *balloon = Of(window);
    if (!balloon)
        balloon = new RefusalBalloon(window);
    balloon->setText(why);
    const int room = std::max(window->width() - 8, 1);
    balloon->setFixedWidth(std::min(room, balloon->fontMetrics().horizontalAdvance(why) + 2 * balloon->margin() + 8));
    const int height = balloon->heightForWidth(balloon->width());
    balloon->setFixedHeight(height > 0 ? height : balloon->sizeHint().height());
    const QPoint corner = at->mapTo(window, QPoint(0, 0));
    int top = corner.y() + at->height();
    if (top + balloon->height() > window->height())
        top = corner.y() - balloon->height();
    const int left = std::clamp(corner.x(), 0, std::max(window->width() - balloon->width(), 0));
    balloon->move(left, std::max(top, 0));
    balloon->raise();
    balloon->show();
    balloon->m_shown->start(shownFor);
}

void RefusalBalloon::Withdraw(QWidget *from)
{
    if (RefusalBalloon *balloon = Of(from->window())) {
        balloon->m_shown->stop();
        balloon->hide();
    }
}
