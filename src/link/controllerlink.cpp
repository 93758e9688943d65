// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/controllerlink.h"

#include "link/answertext.h"
#include "link/answerwait.h"
#include "link/controllermemory.h"
#include "link/linksocket.h"

#include <QTimer>

#include <cstdio>
#include <utility>

ControllerLink::ControllerLink(const LinkEndpoints &endpoints, StateFile stateFile, Clock clock, QObject *parent)
    : QObject(parent)
    , m_endpoints(endpoints)
    , m_clock(std::move(clock))
    , m_socket(new LinkSocket(endpoints.Port, this))
    , m_stateFile(std::move(stateFile))
{
    m_record.State() = Recall(m_stateFile);
    m_record.Choose(m_endpoints.Address(m_record.State().ByInternet));
    connect(m_socket, &LinkSocket::DataArrival, this, &ControllerLink::DataArrival);
    connect(m_socket, &LinkSocket::Error, this, &ControllerLink::ShowError);
    Timer_ShowStatus = new QTimer(this);
    Timer_ShowStatus->setInterval(800);
    connect(Timer_ShowStatus, &QTimer::timeout, this, &ControllerLink::Poll);
    Timer_ShowStatus->start();
}

LinkSocket *ControllerLink::Socket() const
{
    return m_socket;
}

void ControllerLink::Poll()
{
    m_connected = false;
    const int state = m_socket->State();
    if (state == LinkSocket::StateConnected)
        m_connected = true;
    else if (state == LinkSocket::StatePeerClosing)
        m_socket->Close();
    if (std::exchange(m_polled, state) != state)
        emit StateChanged(state);
}

bool ControllerLink::Connected() const
{
    return m_connected;
}

bool ControllerLink::LinkStands() const
{
    const int state = m_socket->State();
    return state != LinkSocket::StateClosed && state != LinkSocket::StateError;
}

void ControllerLink::Connect(bool byInternet)
{
    emit Connecting();
    if (m_socket->State() == LinkSocket::StateConnected)
        return;
    // An Internet connect without a port of its own keeps the socket's: the
    // controller's, once a LAN connect has set it.
    const LinkEndpoints &to = Dialled();
    m_socket->SetRemoteHost(to.Host(byInternet));
    if (!byInternet || to.InternetPort)
        m_socket->SetRemotePort(to.PortOf(byInternet));
    m_linkAddress = to.Address(byInternet);
    m_socket->Connect();
}

void ControllerLink::ConnectBy(bool byInternet)
{
    if (m_socket->State() == LinkSocket::StateError)
        Close();
    Connect(byInternet);
}

void ControllerLink::Close()
{
    m_connected = false;
    m_socket->Close();
    m_record.LinkEnded();
    emit Closed();
}

void ControllerLink::Stop()
{
    if (m_endWait)
        m_endWait->Drop();
    Timer_ShowStatus->stop();
    m_connected = false;
    m_socket->Close();
}

void ControllerLink::Send(std::string_view text)
{
    m_socket->SendData(text);
    m_record.Sent(text);
}

void ControllerLink::ChooseWay(bool byInternet)
{
    const bool changed = std::exchange(m_record.State().ByInternet, byInternet) != byInternet;
    m_record.Choose(m_endpoints.Address(byInternet));
    if (changed)
        RememberState();
}

void ControllerLink::SetSendAutomatically(bool on)
{
    m_record.State().SendAutomatically = on;
    m_autoSend.Changed();
    RememberState();
}

void ControllerLink::SetEndpoints(const LinkEndpoints &endpoints)
{
    m_endpoints = endpoints;
    // The socket's port is the controller's, which an Internet connect keeps.
    m_socket->SetRemotePort(m_endpoints.Port);
    m_record.Choose(m_endpoints.Address(m_record.State().ByInternet));
    m_autoSend.Changed();
}

void ControllerLink::Start(const std::string &message)
{
    m_offered = message;
    m_record.Started(message);
}

void ControllerLink::SetOffered(const std::string &message)
{
    if (message != m_offered) {
        m_offered = message;
        m_autoSend.Changed();
    }
}

void ControllerLink::Offer(const std::string &message)
{
    SetOffered(message);
    if (!LinkStands())
        m_record.LinkEnded();
    if (m_record.State().SendAutomatically && !m_endWait)
        switch (m_autoSend.Second(m_record.Unanswered(message), LinkStands())) {
        case AutoSend::Then::Connect:
            ConnectBy(m_record.State().ByInternet);
            break;
        case AutoSend::Then::Failed:
            emit AutomaticSendFailed(m_autoSend.Wait() / 60);
            break;
        case AutoSend::Then::Wait:
            break;
        }
}

const std::string &ControllerLink::Offered() const
{
    return m_offered;
}

QString ControllerLink::Line() const
{
    // What becomes of a change: the line says what will happen, not what could.
    const bool automatic = m_record.State().SendAutomatically;
    QString then = tr("connect to send");
    if (LinkStands())
        then = tr("sending");
    else if (const int retry = m_autoSend.Retry(); automatic && retry > 0)
        then = retry == 60 ? tr("trying again in 1 minute") : tr("trying again in %1 minutes").arg(retry / 60);
    else if (automatic)
        then = tr("sending in %1 s").arg(AutoSend::AfterChange);
    return QString::fromStdString(m_record.Line(m_offered, m_clock(), then.toStdString()));
}

const ControllerRecord &ControllerLink::Record() const
{
    return m_record;
}

bool ControllerLink::ControllerLacks(const std::string &message) const
{
    return m_record.State().Answered && m_record.Unanswered(message) && !m_record.State().SendAutomatically;
}

bool ControllerLink::HoldEndForSend(const std::string &message, std::function<void()> done, bool sendAnyway)
{
    if (!m_record.Unanswered(message))
        return false;
    if (!m_record.State().SendAutomatically && !sendAnyway) {
        if (m_record.State().Answered)
            std::fprintf(stderr, "timers: %s\n",
                qPrintable(tr("the controller has not been sent the last changes; the next connect sends them.")));
        return false;
    }
    SetOffered(message);
    m_endWait = new AnswerWait(*this, EndWait, tr("no answer in %1 s").arg(EndWait.count()),
        [this, done = std::move(done)](bool answered, const QString &said) {
            m_endWait = nullptr;
            if (!answered)
                std::fprintf(stderr, "timers: %s\n",
                    qPrintable(tr("the last changes could not be sent to the controller (%1).").arg(said)));
            done();
        });
    if (!LinkStands())
        ConnectBy(m_record.State().ByInternet);
    return true;
}

void ControllerLink::SendForScript(const std::string &message, bool byInternet,
    const std::optional<HostAndPort> &forRun, std::function<void(bool, const QString &)> report)
{
    if (m_scriptWait) {
        report(false, tr("Another script's send is under way"));
        return;
    }
    if (forRun) {
        LinkEndpoints given = m_endpoints;
        (byInternet ? given.InternetHost : given.LanHost) = forRun->Host;
        if (forRun->Port)
            (byInternet ? given.InternetPort : given.Port) = *forRun->Port;
        if (LinkStands() && m_linkAddress != given.Address(byInternet)) {
            report(false,
                tr("The window's link to %1 stands; send once it has closed")
                    .arg(QString::fromStdString(m_linkAddress)));
            return;
        }
        m_scriptEndpoints = given;
    }
    SetOffered(message);
    m_scriptWait
        = new AnswerWait(*this, ScriptWait, tr("The controller did not answer within %1 s").arg(ScriptWait.count()),
            [this, report = std::move(report)](bool answered, const QString &said) {
                m_scriptWait = nullptr;
                m_scriptEndpoints.reset();
                report(answered, said);
            });
    if (!LinkStands())
        ConnectBy(byInternet);
}

void ControllerLink::DataArrival()
{
    const QByteArray received = m_socket->GetData();
    const QString shown = QString::fromStdU16String(
        AnswerText(std::string_view(received.constData(), std::size_t(received.size())), AnswerShown));
    m_record.Answered(m_clock(), m_linkAddress);
    m_autoSend.Answered();
    RememberState();
    emit Answered(received.size(), shown);
}

void ControllerLink::ShowError(
    qint16 Number, const QString &Description, qint32, const QString &, const QString &HelpFile, qint32, bool)
{
    emit Failed(QString::number(Number) + Description + HelpFile);
}

const LinkEndpoints &ControllerLink::Dialled() const
{
    return m_scriptEndpoints ? *m_scriptEndpoints : m_endpoints;
}

void ControllerLink::RememberState()
{
    // Told once a run: every answer and click would tell it again.
    if (!Remember(m_stateFile, m_record.State(), !m_stateFailed))
        m_stateFailed = true;
}
