// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/schedulesend.h"

#include "link/answertext.h"
#include "link/controllermemory.h"
#include "link/controllerrecord.h"
#include "link/linksocket.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include <utility>

ScheduleSend::ScheduleSend(const LinkEndpoints &endpoints, bool byInternet, std::string message, StateFile state)
    : m_endpoints(endpoints)
    , m_byInternet(byInternet)
    , m_message(std::move(message))
    , m_state(std::move(state))
    , m_socket(new LinkSocket(endpoints.Port, this))
{ }

int ScheduleSend::Run()
{
    QEventLoop loop;
    int status = 1;
    connect(m_socket, &LinkSocket::Error, &loop,
        [this, &loop](qint16 number, const QString &description, qint32, const QString &, const QString &helpFile) {
            m_said = QString::number(number) + description + helpFile;
            loop.exit();
        });
    connect(m_socket, &LinkSocket::DataArrival, &loop, [this, &loop, &status] {
        const QByteArray received = m_socket->GetData();
        m_said = QCoreApplication::translate("ScheduleSend", "Controller answered: %1")
                     .arg(QString::fromStdU16String(AnswerText(
                         std::string_view(received.constData(), std::size_t(received.size())), AnswerShown)));
        ControllerRecord record;
        record.State() = Recall(m_state);
        record.Sent(m_message);
        record.Answered(LocalClock(), m_endpoints.Address(m_byInternet));
        Remember(m_state, record.State());
        status = 0;
        loop.exit();
    });
    // The link window's tick: the whole message every second while the link stands.
    QTimer tick;
    tick.setInterval(1000);
    connect(&tick, &QTimer::timeout, &loop, [this] {
        if (m_socket->State() == LinkSocket::StateConnected)
            m_socket->SendData(m_message);
    });
    // The first send as soon as the link stands, not a second later; a
    // controller that closes the link unanswered ends the wait as it does.
    QTimer poll;
    poll.setInterval(50);
    bool sent = false;
    connect(&poll, &QTimer::timeout, &loop, [this, &loop, &sent] {
        if (m_socket->State() == LinkSocket::StateConnected && !std::exchange(sent, true))
            m_socket->SendData(m_message);
        if (m_socket->State() == LinkSocket::StatePeerClosing) {
            m_said = QCoreApplication::translate(
                "ScheduleSend", "Peer is closing: the controller closed the link without an answer");
            loop.exit();
        }
    });
    QTimer::singleShot(AnswerWait, &loop, [this, &loop] {
        m_said = QCoreApplication::translate("ScheduleSend", "The controller did not answer within 10 s");
        loop.exit();
    });
    m_socket->SetRemoteHost(m_endpoints.Host(m_byInternet));
    m_socket->SetRemotePort(m_endpoints.PortOf(m_byInternet));
    // Once the loop runs: a connect that fails at once ends it at once.
    QTimer::singleShot(0, &loop, [this] { m_socket->Connect(); });
    tick.start();
    poll.start();
    loop.exec();
    m_socket->Close();
    return status;
}

const QString &ScheduleSend::Said() const
{
    return m_said;
}
