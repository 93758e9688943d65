// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Where the controller is: fixed values of the program, set when it is built.
inline constexpr int ControllerPort = 4712;

struct LinkEndpoints
{
    QString LanHost;
    QString InternetHost;
    int Port = ControllerPort;
};
