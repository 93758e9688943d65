// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/program.h"

#include <QObject>

class FrmOrvik;
class SignalWatcher;

// Every way the program is asked to end, in one place, and what each does.
// None comes in the middle of a change of the schedule or of the load,
// which run to their end before any other event:
//
//   close         the window's close box or the window manager: the
//                 window's own close (FrmOrvik::closeEvent), which asks
//                 whether to send changes the controller lacks, then saves
//                 and unloads the link window.
//   signal        SIGTERM, SIGINT, SIGHUP, SIGQUIT, SIGPWR (SignalWatcher):
//                 the window's close, as above, but asking nothing. While
//                 a report's message box or the close's question is up, it
//                 closes the box instead: the program ends with the status
//                 it had, or without sending.
//   session save  the session manager's "save yourself": saves at once,
//                 before Qt answers "saved", what the schedule holds.
//   session end   the session's "die", which Qt turns into a Quit event:
//                 the window's close, as above. Qt would close the
//                 top-level windows in no set order and stop at the link
//                 window, which refuses every close but the shutdown's.
//   display lost  Qt's exit() from under the event loop when the display
//                 connection breaks: saves at once what the schedule
//                 holds, as the window is still whole; nothing can wait
//                 any more.
//
// A failed save at a signal, the session's save or end, or a lost display
// is told unattended: nobody may be there to click a message box away. The
// session is told never to restart the program: the autostart entry starts
// it, and a restored copy would only be refused by the folder's claim.
class Endings : public QObject
{
public:
    Endings(FrmOrvik &window, SignalWatcher &watcher, const FatalReport &report);
    ~Endings() override;
    Endings(const Endings &) = delete;
    Endings &operator=(const Endings &) = delete;

    // The program is ending by a signal or with the session.
    bool Unattended() const;

    // What a lost display does, from exit(): saves what the window shows,
    // if it shows, and tells a failure unattended.
    void SaveAtLostDisplay() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void ReportSaveError(bool unattended) const;
    static void SaveAtExit();

    FrmOrvik &m_window;
    const FatalReport &m_report;
    bool m_unattended = false;
};
