// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "link/autosend.h"
#include "link/controlleraddress.h"
#include "link/controllerrecord.h"
#include "link/linkendpoints.h"
#include "schedule/clock.h"
#include "settings/statefile.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

class AnswerWait;
class LinkSocket;
class QTimer;

// The one link to the controller, without a window: the link window shows
// it, and a script's send where no window keeps the folder runs it alone.
//
// It owns the socket; Timer_ShowStatus polls it every 800 ms and keeps
// Connected, the one flag that every send reads. It keeps the controller's
// record, remembered for the folder in its state file, connects by itself
// as "Send changes automatically" asks, and holds the program's end and a
// script's send until the controller answers (AnswerWait). What the
// window shows, it tells by a signal: a connect's start, a new state, an
// answer, an error, the link's close.
class ControllerLink : public QObject
{
    Q_OBJECT

public:
    // What stateFile holds is read now; it is written as the record changes.
    // clock gives the time an answer is remembered at and the line is told for.
    ControllerLink(const LinkEndpoints &endpoints, StateFile stateFile, Clock clock, QObject *parent = nullptr);

    LinkSocket *Socket() const;

    // One run of Timer_ShowStatus: Connected as the socket stands now; a
    // controller's close is ended.
    void Poll();
    // True from a poll that saw the socket connected until the next poll or the link's close.
    bool Connected() const;
    // A connect under way, or a link up: neither closed nor failed.
    bool LinkStands() const;

    // As that connect button does: nothing but Connecting while the socket
    // is connected. Connecting comes first, so the buttons change before a
    // connect that fails at once tells its error.
    void Connect(bool byInternet);
    // As Disconnect does but for the buttons.
    void Close();
    // Stops the poll and the end's wait, and closes the socket.
    void Stop();
    // Hands text to the socket, one byte a character: the tick's send.
    void Send(std::string_view text);

    // The way the user connected, remembered.
    void ChooseWay(bool byInternet);
    void SetSendAutomatically(bool on);
    // Where the controller is now, for the next connect.
    void SetEndpoints(const LinkEndpoints &endpoints);

    // The schedule's message as the program starts with it.
    void Start(const std::string &message);
    // The tick's second: sends automatically when it is time to.
    void Offer(const std::string &message);
    // The message a wait sends and waits to be answered.
    const std::string &Offered() const;
    // What the controller holds, as the line under the buttons tells it.
    QString Line() const;
    const ControllerRecord &Record() const;

    // At the program's end, message saved: with "Send changes
    // automatically" checked, or sendAnyway, and message unanswered, sends
    // message and calls done once it is answered or in EndWait, and returns
    // true. Else returns false at once, telling standard error of changes
    // the controller has not been sent.
    bool HoldEndForSend(const std::string &message, std::function<void()> done, bool sendAnyway);
    // A user's close would leave the controller without message: it has
    // answered another before, and nothing sends message by itself.
    bool ControllerLacks(const std::string &message) const;
    // A script's send of message: connects as "Connect by LAN" (or "Connect
    // by Internet") would, unless a link stands, and reports the
    // controller's answer as the window shows it, true, or the error as the
    // "Error" box does, or that it did not answer within ScriptWait. Given
    // the controller the script was given for its run, that link dials it
    // instead of the settings' one, and a link that stands to another is
    // refused.
    void SendForScript(const std::string &message, bool byInternet, const std::optional<HostAndPort> &forRun,
        std::function<void(bool answered, const QString &said)> report);

    // How long a script's send and the program's end wait for an answer.
    static constexpr std::chrono::seconds ScriptWait{10};
    static constexpr std::chrono::seconds EndWait{3};

signals:
    // A connect starts, by a button, by itself or for a send.
    void Connecting();
    // A poll saw the socket in another state, LinkSocket's code.
    void StateChanged(int state);
    // The controller answered: its length, and the answer as it is shown.
    void Answered(qsizetype length, const QString &shown);
    // The socket's error, as the "Error" box shows it.
    void Failed(const QString &error);
    // The link was closed by Close.
    void Closed();
    // An automatic send ended unanswered; the next try is in minutes.
    void AutomaticSendFailed(int minutes);

private:
    // As a connect button, a failed link closed first so that its error
    // does not refuse the connect.
    void ConnectBy(bool byInternet);
    void DataArrival();
    void ShowError(qint16 Number, const QString &Description, qint32 Scode, const QString &Source,
        const QString &HelpFile, qint32 HelpContext, bool CancelDisplay);
    // The schedule offered now; a change starts the automatic send's wait again.
    void SetOffered(const std::string &message);
    void RememberState();
    // What a connect dials: a script's controller for its send, else the settings'.
    const LinkEndpoints &Dialled() const;

    LinkEndpoints m_endpoints;
    std::optional<LinkEndpoints> m_scriptEndpoints;
    // The controller the link that stands, or stood last, dialled.
    std::string m_linkAddress;
    const Clock m_clock;
    LinkSocket *m_socket = nullptr;
    bool m_connected = false;
    int m_polled = -1;

    ControllerRecord m_record;
    const StateFile m_stateFile;
    bool m_stateFailed = false;
    AutoSend m_autoSend;
    std::string m_offered;
    QPointer<AnswerWait> m_endWait;
    QPointer<AnswerWait> m_scriptWait;

    QTimer *Timer_ShowStatus = nullptr;
};
