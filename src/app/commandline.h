// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "link/linkendpoints.h"

#include <QStringList>

#include <optional>
#include <variant>

// The program has no configuration beyond its file, so its command line
// takes only --help and --version, a script's --print, --apply FILE,
// --send and --internet, and Qt's own options (-platform, -display,
// -style, -session ...) that QApplication reads. arguments include the
// program's name first.
//
// Each returns the exit status when the program is to end now: 0 after help
// or the version, 1 after a refusal with one line on standard error;
// nothing when it is to run.

// Answers --help and --version before anything needs a display; all else is
// left for later, when Qt has taken its own options. --version names the
// controller the build dials.
std::optional<int> AnswerCommandLine(const QStringList &arguments, const LinkEndpoints &endpoints);

// What a script asks for: apply lines (from a file, "-" for standard
// input), then print the rows, then send them.
struct ScriptOptions
{
    QString Apply;
    bool Print = false;
    bool Send = false;
    bool Internet = false;
};

// The script's options where one is given, read strictly, since no Qt
// options are taken without a window: nothing where none is given, else the
// options, or the exit status of a refusal with one line on standard error.
std::optional<std::variant<ScriptOptions, int>> ScriptCommandLine(const QStringList &arguments);

// Refuses what is left once the application object has taken Qt's options
// out of arguments: QCoreApplication::arguments().
std::optional<int> RefuseCommandLine(const QStringList &arguments);
