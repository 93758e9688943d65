// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "schedule/rowline.h"
#include "ui/editbox.h"

#include <chrono>
#include <vector>

class QScrollBar;
class QTimer;
class Spinner;

// A row's time box: it shows its spinner's time, and takes a typed one.
//
// Only the spinner's reaction writes the box (Show), and that drops an
// unfinished edit, so that the box never disagrees with its spinner once an
// edit has ended. Enter, Tab or leaving the box applies a typed time by
// setting the spinner from code, which runs its reaction and pushes; the
// box then shows the time in its own form. Escape, Ctrl+Z, or a text that
// is no time (with a beep, and why, in its help until the next edit), puts
// back the time last shown; a key that can make no time is refused, and
// why is said. Enter and Escape leave the box's time selected, as a click
// into it does, so that what is typed next replaces it. Up, Down, Page Up,
// Page Down, Home and End, from the keypad too, and the wheel step the
// spinner as they do on it. Pasted schedules as text ("I 3 Drie: timer 07:00-08:00
// 18:00-19:00") are handed on, not typed. A screen reader that comes to
// the box reads its name and time; the help is said after a pause with no
// key, and a key, where-am-I too, makes it the box's description at once.
class TimeBox : public EditBox
{
    Q_OBJECT

public:
    // How long the box keeps its help from a screen reader after it took
    // the focus: one who Tabs on hears only names and times.
    static constexpr std::chrono::milliseconds HelpPause{1200};

    TimeBox(const QString &text, const QRect &geometry, const QString &name, QWidget *parent);

    void SetSpinner(Spinner *spinner);

    // What the spinner's reaction shows.
    void SetTime(const QString &text);

    // The box holds a typed text that it has not applied yet.
    bool Edited() const;
    // Applies the typed text if it is a time, as Enter does; otherwise puts
    // back the time shown, with a beep if beep. Nothing when not Edited().
    void Apply(bool beep = true);

    // Where the window that over, a box, stands in scrolls, and over has no
    // focus: the scroll bar that the wheel over it turns rather than step
    // the box; else null.
    static QScrollBar *WindowScrollBar(const QWidget *over);

signals:
    void SchedulesPasted(const std::vector<RowSchedule> &rows);

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    // Drops the typing and puts back the time shown, selected; says what was kept.
    void Keep();
    // Why a key that the box turns away was refused.
    QString RefusalOf(const QString &typed) const;
    // Ends the wait for a pause: the help is there when asked for.
    void EndHelpPause();

    QTimer *m_helpPause = nullptr;
    Spinner *m_spinner = nullptr;
    QString m_refusedKey;
    QString m_shown;
    bool m_clickedIn = false;
    // A paste under way, and whether the box refused it.
    bool m_pasting = false;
    bool m_pasteRefused = false;
};
