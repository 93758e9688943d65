// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/commandline.h"
#include "app/folderdoor.h"
#include "link/linkendpoints.h"

#include <QByteArray>
#include <QString>

class FrmOrvik;

// The schedule from a script, without a display: timers --apply, --print
// and --send, in that order. Where a window keeps the folder, each goes to
// it through the folder's door and the window answers (AnswerScript);
// otherwise the script takes the folder's claim for as long as it works,
// reads and saves "Timers.Ini" as the window does, and makes the link
// itself. What is printed goes to standard output, what failed to
// standard error; 0 when all went well, else 1 at the first failure.
int RunScript(const ScriptOptions &options, const QString &folder, const LinkEndpoints &endpoints);

// The window's answer to a script's request through the door.
void AnswerScript(
    FrmOrvik &window, const QByteArray &request, const QByteArray &payload, const FolderDoor::Reply &reply);
