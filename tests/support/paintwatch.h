// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QSet>
#include <QWidget>

// Records which of a window's widgets paint: a window that sits open for
// months must not repaint what has not changed.
class PaintWatch : public QObject
{
public:
    explicit PaintWatch(QWidget *window)
    {
        // What is already pending paints before the watch starts.
        QCoreApplication::processEvents();
        window->installEventFilter(this);
        for (QWidget *child : window->findChildren<QWidget *>())
            child->installEventFilter(this);
    }

    // The widgets painted so far, once pending repaints have run.
    QSet<QObject *> Painted()
    {
        QCoreApplication::processEvents();
        return m_painted;
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            m_painted.insert(watched);
        return false;
    }

private:
    QSet<QObject *> m_painted;
};
