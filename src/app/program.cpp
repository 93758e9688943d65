// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/program.h"

#include "app/caretrest.h"
#include "app/endings.h"
#include "app/folderclaim.h"
#include "app/programicon.h"
#include "app/signalwatcher.h"
#include "settings/inifile.h"
#include "ui/frmorvik.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include <cstdio>
#include <utility>

void ShowFatalReport(const QString &text, bool unattended)
{
    std::fprintf(stderr, "timers: %s\n", qPrintable(text));
    if (!unattended)
        QMessageBox::critical(nullptr, QStringLiteral("Timers"), text);
}

int RunProgram(Clock clock, const QString &folder, const LinkEndpoints &endpoints, const FatalReport &report)
{
    const FolderClaim claim(folder);
    if (claim.Refused()) {
        report(QStringLiteral("Timers is already running in %1 (%2). One program at a time keeps a folder's "
                              "Timers.Ini: this one ends and leaves the file as it is.")
                   .arg(claim.RefusedFolder(), claim.Holder()),
            false);
        return 1;
    }
    if (!claim.Problem().isEmpty())
        std::fprintf(stderr, "timers: %s\n", qPrintable(claim.Problem()));
    else
        IniFile(folder).RemoveLeftovers();

    // Watching from before the load, so that a signal during it ends the
    // program once the load is done.
    SignalWatcher watcher;
    // Start-up in its order: the rows, the file, the tick, the link window.
    FrmOrvik window(std::move(clock), folder, endpoints);
    const Endings endings(window, watcher, report);
    const QString failure = window.Load();
    watcher.Start();
    if (!failure.isEmpty()) {
        report(failure, false);
        return 1;
    }
    const CaretRest caretRest;
    window.show();
    QTimer::singleShot(0, qApp, &SetProgramIcon);
    QApplication::exec();
    if (!window.SaveError().isEmpty()) {
        report(window.SaveError(), endings.Unattended());
        return 1;
    }
    return 0;
}
