// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

// What a screen reader is told at once, wherever the focus is: a window's
// notification, which has no size on screen, one for each message.
// Orca speaks a notification as it shows; Qt 6.4 has no announcement of its
// own, and sends a new name or description without its text.
class Notice : public QWidget
{
    Q_OBJECT

public:
    // Speaks message in the active window.
    static void Announce(const QString &message);

protected:
    // Its window hidden, a reader is no longer at it, and would hear it
    // again as the window shows.
    void hideEvent(QHideEvent *event) override;

private:
    explicit Notice(QWidget *window);

    // How many of a window's earlier notices stay.
    static constexpr qsizetype Kept = 2;
};
