// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "link/linkendpoints.h"
#include "settings/statefile.h"

#include <QString>

#include <string>

// A script's send where no window keeps the folder: the link window's link
// without the window. It connects as "Connect by LAN" (or "Connect by
// Internet") would, sends the message every second until the controller
// answers, then closes, and remembers the answer in the folder's state
// file as the link window does. A link that fails, or that the controller
// closes unanswered, fails at once; a silent controller after
// ControllerLink::ScriptWait.
class ScheduleSend
{
public:
    ScheduleSend(const LinkEndpoints &endpoints, bool byInternet, std::string message, StateFile state);

    // Runs the link to its end: 0 with the answer as the link window shows
    // it ("Controller answered: OK") in Said, else 1 with the error as the
    // "Error" box shows it.
    int Run();
    const QString &Said() const;

private:
    const LinkEndpoints m_endpoints;
    const bool m_byInternet;
    const std::string m_message;
    const StateFile m_state;
    QString m_said;
};
