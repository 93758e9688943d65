// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/answerwait.h"

#include "link/controllerlink.h"
#include "link/linksocket.h"

#include <QCoreApplication>
#include <QTimer>

#include <utility>

AnswerWait::AnswerWait(ControllerLink &link, std::chrono::milliseconds wait, const QString &silence, Report report)
    : QObject(&link)
    , m_link(link)
    , m_report(std::move(report))
{
    auto *poll = new QTimer(this);
    connect(poll, &QTimer::timeout, this, [this] {
        m_link.Poll();
        if (m_report && m_link.Connected() && !std::exchange(m_sent, true))
            m_link.Send(m_link.Offered());
    });
    poll->start(PollInterval);
    QTimer::singleShot(wait, this, [this, silence] { End(false, silence); });
    connect(&link, &ControllerLink::Failed, this, [this](const QString &error) { End(false, error); });
    connect(&link, &ControllerLink::StateChanged, this, [this](int state) {
        if (state == LinkSocket::StatePeerClosing)
            End(false,
                QCoreApplication::translate(
                    "AnswerWait", "Peer is closing: the controller closed the link without an answer"));
    });
    // An answer to an earlier message, sent before the wait's, is not the one waited for.
    connect(&link, &ControllerLink::Answered, this, [this](qsizetype, const QString &shown) {
        if (m_link.Record().State().Answered == m_link.Offered())
            End(true, QCoreApplication::translate("AnswerWait", "Controller answered: %1").arg(shown));
    });
}

void AnswerWait::End(bool answered, const QString &said)
{
    if (!m_report)
        return;
    deleteLater();
    std::exchange(m_report, {})(answered, said);
}

void AnswerWait::Drop()
{
    m_report = nullptr;
    deleteLater();
}
