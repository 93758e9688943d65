// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "link/controllersettings.h"
#include "schedule/clock.h"
#include "schedule/schedule.h"
#include "settings/statefile.h"
#include "ui/scheduleform.h"

#include <QWidget>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class ChanRow;
class CloseQuestion;
class DesignScroll;
class FrmDagoverzicht;
class FrmTcpClient;
class IniFile;
class QTimer;
class ScheduleEdits;
struct ScriptLine;

// The schedule window, the program's main window; how the program's folders
// build on each other, and a key press's way, are told in docs/development.md.
//
// This window owns the Schedule, the one document, and shows it as sixteen
// ChanRows built by its ScheduleForm. What the user does to a row, or in
// the overview, its ScheduleEdits make a step of the ScheduleHistory, a
// command that changes the schedule; every view follows the schedule's
// changes. Load() reads
// the given "Timers.Ini", starts TimerUpdate and shows the link window,
// its child; the close writes the file back and unloads the link window.
// TimerUpdate drives the once-a-second tick: it reads the injected clock,
// shows the time, sets every "Nu Aan" box from the schedule, rebuilds
// Message and, while the link window is connected, sends it through that
// window.
//
// A change of the schedule, pushes and all, and the load run to their end
// before any other event: a tick never sees a row half pushed.
//
// The day's overview, FrmDagoverzicht, is made when it is first asked for.
//
// A failed load returns its report and leaves the window unloaded: no tick,
// no link window, and its close saves nothing. A failed save leaves
// SaveError set. Reporting them and ending the program is the caller's.
// Every way the program ends is listed in app/endings.h.
class FrmOrvik : public QWidget
{
    Q_OBJECT

public:
    // state remembers what the controller answered, for the link window.
    FrmOrvik(
        Clock clock, IniFile file, const ControllerSettings &controller, StateFile state = {}, QWidget *parent = nullptr);
    ~FrmOrvik() override;

    // The rest of the start-up: reads the file onto the rows, starts the
    // tick and shows the link window. Returns the report of a failed read,
    // empty when it loaded; the start-up stops there.
    QString Load();

    // The report of the last failed save; empty when there was none.
    const QString &SaveError() const;

    ChanRow &Row(int i);
    std::int16_t TijdNu() const;
    std::uint8_t LichtNivo() const;
    const std::string &Message() const;
    // Null until loaded.
    FrmTcpClient *LinkWindow() const;
    // Shows the day's overview, made the first time, beside the other
    // windows; Ctrl+D and the button "Dagoverzicht" ask for it.
    void ShowOverview();

    // Puts each line's schedule on its row, as one step: the times, and the
    // mode if withMode. A time typed in those rows and not entered gives
    // way, and the window says so.
    void ApplySchedules(const std::vector<ScriptLine> &lines, bool withMode = true);
    // The sixteen rows as the overview copies them, a line each.
    QString ScheduleLines() const;

    void MakeMessage();
    // Shows a light level; nothing in the program measures one yet.
    void UpDateLicht(std::uint8_t NewLichtValue);

    // Every change the user made to the schedule, one step a thing done:
    // Ctrl+Z undoes, Ctrl+Shift+Z and Ctrl+Y redo.
    void Undo();
    void Redo();

    // Saves the file, as the close does; nothing unless loaded.
    void WriteIniFile();

    // One run of TimerUpdate.
    void Tick();

    // Makes the window no larger than available, the screen's room for it;
    // a window that must shrink for it scrolls its content.
    void FitInto(const QSize &available);

    // No one watches the end that follows (a signal, the session's end):
    // the close asks nothing, and a question it asked is taken as "close
    // without sending".
    void EndsUnwatched();

    // Moves the link window beside this window (PlaceLinkWindow), once the
    // window manager has placed this one: at its first paint.
    void PlaceLinkWindow();

protected:
    bool event(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    friend struct WindowProbe;

    QString ReadIniFile();
    void ShowLinkWindow();
    void MakeOverview();
    // Brings this window to the front with row i's first time box focused.
    void FocusRow(int i);

    Clock m_clock;
    std::unique_ptr<IniFile> m_iniFile;
    const ControllerSettings m_controller;
    bool m_loaded = false;
    bool m_linkPlaced = false;
    QString m_saveError;
    // What the load would tell the user, until the window shows.
    QString m_loadNotice;
    Schedule m_schedule;
    ScheduleForm m_form;
    std::int16_t m_tijdNu = 0;
    std::uint8_t m_lichtNivo = 0;
    std::string m_message;
    ScheduleEdits *m_edits = nullptr;
    const StateFile m_stateFile;
    // The close waits for the controller's answer to the last changes.
    bool m_sendingAtEnd = false;
    bool m_startTold = false;
    // A user's close that would leave the controller without the last
    // changes asks first.
    CloseQuestion *m_question = nullptr;

    QTimer *TimerUpdate = nullptr;
    FrmTcpClient *m_link = nullptr;
    FrmDagoverzicht *m_overview = nullptr;
    DesignScroll *m_scroll = nullptr;
};
