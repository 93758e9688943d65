// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/quitasclose.h"

#include "ui/frmorvik.h"

#include <QCoreApplication>
#include <QEvent>

QuitAsClose::QuitAsClose(FrmOrvik &window)
    : m_window(window)
{
    qApp->installEventFilter(this);
}

bool QuitAsClose::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != qApp || event->type() != QEvent::Quit || !m_window.isVisible())
        return false;
    m_window.close();
    return true;
}
