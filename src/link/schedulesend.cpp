// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/schedulesend.h"

#include "link/controllerlink.h"

#include <QEventLoop>
#include <QTimer>

#include <utility>

ScheduleSend::ScheduleSend(const LinkEndpoints &endpoints, bool byInternet, std::string message, StateFile state)
    : m_endpoints(endpoints)
    , m_byInternet(byInternet)
    , m_message(std::move(message))
    , m_state(std::move(state))
{ }

int ScheduleSend::Run()
{
    QEventLoop loop;
    ControllerLink link(m_endpoints, m_state, LocalClock);
    int status = 1;
    // The link window's tick: the whole message every second while the link stands.
    QTimer tick;
    tick.setInterval(1000);
    QObject::connect(&tick, &QTimer::timeout, &loop, [this, &link] {
        if (link.Connected())
            link.Send(m_message);
    });
    // Once the loop runs: a connect that fails at once ends it at once.
    QTimer::singleShot(0, &loop, [this, &link, &loop, &status] {
        link.SendForScript(
            m_message, m_byInternet, std::nullopt, [this, &loop, &status](bool answered, const QString &said) {
                m_said = said;
                status = answered ? 0 : 1;
                loop.exit();
            });
    });
    tick.start();
    loop.exec();
    link.Stop();
    return status;
}

const QString &ScheduleSend::Said() const
{
    return m_said;
}
