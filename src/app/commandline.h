// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "link/linkendpoints.h"

#include <QStringList>

#include <optional>

// The program has no configuration beyond its file, so its command line
// takes only --help and --version, and Qt's own options (-platform,
// -display, -style, -session ...) that QApplication reads. --help and
// --version are answered here, before anything needs a display; any other
// argument is refused with one line on standard error. arguments include
// the program's name first. --version names the controller the build dials.
//
// Returns the exit status when the program is to end now: 0 after help or
// the version, 1 after a refusal; nothing when it is to run.
std::optional<int> AnswerCommandLine(const QStringList &arguments, const LinkEndpoints &endpoints);
