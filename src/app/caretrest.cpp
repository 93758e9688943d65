// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/caretrest.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QStyleHints>
#include <QTimer>

#include <utility>

// A single-shot timer measures the idle time, and an event filter on the whole application
// restarts it at each key press, mouse press or wheel turn. When it runs out, Rest saves the blink
// time and sets 0; the next such event, or the destructor, puts the saved time back.
CaretRest::CaretRest(std::chrono::milliseconds idleTime, QObject *parent)
    : QObject(parent)
    , m_idle(new QTimer(this))
{
    m_idle->setSingleShot(true);
    m_idle->setInterval(idleTime);
    connect(m_idle, &QTimer::timeout, this, &CaretRest::Rest);
    m_idle->start();
    qApp->installEventFilter(this);
}

CaretRest::~CaretRest()
{
    Wake();
}

void CaretRest::Rest()
{
    // Saving again while resting would store the 0 set below and lose the desktop's time.
    if (Resting())
        return;
    // A blink time of 0 leaves the caret shown; the text boxes take a new one at once.
    m_flashTime = QGuiApplication::styleHints()->cursorFlashTime();
    QGuiApplication::styleHints()->setCursorFlashTime(0);
}

bool CaretRest::Resting() const
{
    return m_flashTime >= 0;
}

bool CaretRest::eventFilter(QObject *, QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::Wheel:
        Wake();
        m_idle->start();
        break;
    default:
        break;
    }
    // False lets the event go on to its receiver.
    return false;
}

void CaretRest::Wake()
{
    if (Resting())
        QGuiApplication::styleHints()->setCursorFlashTime(std::exchange(m_flashTime, -1));
}
