// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "link/linkendpoints.h"

// Endpoints for tests: the controller is always on this machine. The LAN
// and Internet hosts differ so that a test can tell which one a connect used.
inline LinkEndpoints LoopbackEndpoints(int port = ControllerPort)
{
    return {QStringLiteral("127.0.0.1"), QStringLiteral("127.0.0.2"), port};
}
