// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "link/controllerlink.h"
#include "link/controllersettings.h"
#include "link/linkform.h"

#include <QWidget>

#include <functional>
#include <optional>
#include <string>
#include <string_view>

class LinkSocket;
class QTimer;

// The link window, "TCP-Client": the one connection to the controller.
//
// It shows the ControllerLink it owns, which keeps the socket TcpClient,
// its poll and Connected, the controller's record and the sends that wait
// for an answer. The user connects with one of the three connect buttons;
// each poll shows the socket's state, the controller's answer is shown
// with its length, and TimerDisconnect closes the link three seconds after
// it. The user cannot close the window; the schedule window unloads it at
// shutdown. The controller's line stands under the buttons; with "Send
// changes automatically" checked the link connects by itself, as the
// connect button last used would.
//
// Where the controller is comes from its settings; the "Controller…"
// button (Ctrl+K) opens the dialog that changes them, for the next connect.
class FrmTcpClient : public QWidget, public LinkForm
{
    Q_OBJECT

public:
    // What stateFile holds is read now; it is written as the record changes.
    explicit FrmTcpClient(const ControllerSettings &controller, StateFile stateFile = {}, QWidget *parent = nullptr);

    // True from a poll that saw the socket connected until the next poll or disconnect.
    bool Connected() const;

    // Hands text to the socket, one byte a character: the tick's send.
    void SendData(std::string_view text);

    void ButtDisconnect_Click();
    // One run of Timer_ShowStatus.
    void ShowStatus();
    // Stops the timers and the end's wait, closes the socket and closes the window.
    void Unload();

    // The schedule's message as the program starts with it, and the time:
    // the line tells whether the controller holds it.
    void SetSchedule(const std::string &message, const ClockTime &now);
    // The tick's second, as SetSchedule: sends automatically when it is
    // time to, and tells a reader of a new line.
    void Offer(const std::string &message, const ClockTime &now);
    // What the controller holds, as the line under the buttons tells it.
    QString ControllerLine() const;
    const ControllerRecord &Record() const;

    // The link's, and while the end waits for the answer the window is hidden.
    bool HoldEndForSend(const std::string &message, std::function<void()> done, bool sendAnyway = false);
    // The link's.
    bool ControllerLacks(const std::string &message) const;
    // The link's; message is the schedule as the window holds it now.
    void SendForScript(const std::string &message, bool byInternet, const std::optional<HostAndPort> &forRun,
        std::function<void(bool answered, const QString &said)> report);

    // In front and active, the focus on the first connect button that can
    // be used, else on "Disconnect", which comes before a new connect.
    void BringToFront();

    // The "Controller" dialog, open until OK, Cancel or Escape.
    void OpenControllerDialog();
    const ControllerSettings &Controller() const;

    // The link's socket.
    LinkSocket *TcpClient = nullptr;

signals:
    // The controller's line changed; told to a reader already.
    void ControllerLineChanged(const QString &line);

protected:
    bool event(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    // A connect starts: the buttons change, and the link's states are spoken.
    void Connecting();
    void ShowState(int state);
    void ShowAnswer(qsizetype length, const QString &answer);
    void ShowError(const QString &error);
    // What Disconnect does but for its buttons.
    void LinkClosed();
    void ShowControllerLine(bool tell);
    // The error box's help, with the whole error where the box cuts it.
    void ExplainError();
    // Where the controller is, as the settings are now: the buttons' help.
    void UseController();

    ControllerSettings m_controller;
    ClockTime m_now;
    ControllerLink *m_link = nullptr;
    bool m_unloading = false;
    // The link's states are spoken, from a connect on.
    bool m_telling = false;

    QTimer *TimerDisconnect = nullptr;
};
