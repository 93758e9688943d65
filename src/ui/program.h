#pragma once

#include "clock.h"
#include "linkendpoints.h"

#include <QString>

#include <functional>

// Tells the user of an error that ends the program.
using FatalReport = std::function<void(const QString &text)>;

// A message box, and the same text as one line on standard error.
void ShowFatalReport(const QString &text);

// The whole run: opens the schedule window on "Timers.Ini" in folder, with
// the link to the controller at endpoints, and runs the event loop until it closes. Returns the exit status: 0, or 1
// after a failed load or save, which is reported first.
int RunProgram(Clock clock, const QString &folder, const LinkEndpoints &endpoints, const FatalReport &report);
