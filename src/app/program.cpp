// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/program.h"

#include "app/folderclaim.h"
#include "app/programicon.h"
#include "app/quitasclose.h"
#include "app/saveatexit.h"
#include "app/signalwatcher.h"
#include "settings/inifile.h"
#include "ui/frmorvik.h"

#include <QApplication>
#include <QMessageBox>
#include <QSessionManager>
#include <QTimer>

#include <cstdio>
#include <memory>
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
                   .arg(IniFile(folder).Folder(), claim.Holder()),
            false);
        return 1;
    }

    // Watching from before the load, so that a signal during it ends the
    // program once the load is done.
    auto watcher = std::make_unique<SignalWatcher>();
    // Start-up in its order: the rows, the file, the tick, the link window.
    FrmOrvik window(std::move(clock), folder, endpoints);
    if (const QString failure = window.Load(); !failure.isEmpty()) {
        // Nothing to save: a signal may end the report's box.
        watcher.reset();
        report(failure, false);
        return 1;
    }

    bool unattended = false;
    QObject::connect(watcher.get(), &SignalWatcher::Received, &window, [&] {
        if (!std::exchange(unattended, true))
            window.close();
    });
    // Qt asks, and leaves the saving to the program; the session's end that
    // follows closes the window, which saves again.
    QObject::connect(qApp, &QGuiApplication::commitDataRequest, &window, [&](QSessionManager &) {
        window.SaveWhenSettled();
        if (!window.SaveError().isEmpty())
            report(window.SaveError(), true);
    });
    {
        const SaveAtExit saveAtExit(window, report);
        const QuitAsClose quitAsClose(window);
        window.show();
        QTimer::singleShot(0, qApp, &SetProgramIcon);
        watcher->Start();
        QApplication::exec();
    }
    // Saved or not, nothing is left to save.
    watcher.reset();
    if (!window.SaveError().isEmpty()) {
        report(window.SaveError(), unattended);
        return 1;
    }
    return 0;
}
