// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

#include <chrono>

class QTimer;

// Stops the text caret blinking once the program has had no key, click or
// wheel turn for the idle time it is given, with the caret left shown; the next key or click starts it
// again. A window left in front for months then draws nothing that nobody
// is looking at, as GNOME and GTK rest their carets. The caret blinks at
// the desktop's own rate (QStyleHints::cursorFlashTime); a desktop that
// has it not blink at all is left so.
class CaretRest : public QObject
{
    Q_OBJECT

public:
    explicit CaretRest(std::chrono::milliseconds idleTime, QObject *parent = nullptr);
    ~CaretRest() override;

    bool Resting() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Rest();
    void Wake();

    QTimer *m_idle = nullptr;
    // The desktop's blink time while the caret rests, -1 while it blinks.
    int m_flashTime = -1;
};
