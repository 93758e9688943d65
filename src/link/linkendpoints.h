// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "link/controllerport.h"

#include <QString>

// Where the controller is: fixed values of the program, set when it is built.

struct LinkEndpoints
{
    QString LanHost;
    QString InternetHost;
    int Port = ControllerPort;
};
