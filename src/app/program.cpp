// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/program.h"

#include "app/caretrest.h"
#include "app/endings.h"
#include "app/folderclaim.h"
#include "app/folderdoor.h"
#include "app/programicon.h"
#include "app/scriptanswer.h"
#include "app/signalwatcher.h"
#include "link/frmtcpclient.h"
#include "widgets/front.h"
#include "settings/inifile.h"
#include "settings/statefile.h"
#include "ui/frmorvik.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QScreen>
#include <QStyle>
#include <QTimer>

#include <cstdio>
#include <utility>

void ShowFatalReport(const QString &text, bool unattended)
{
    std::fprintf(stderr, "timers: %s\n", qPrintable(text));
    if (!unattended)
        QMessageBox::critical(nullptr, QStringLiteral("Timers"), text);
}

namespace {

// What to do where there is no schedule yet, naming a starter file that is
// there: the installed one beside an installed program, else the
// repository's beside a program run from its build folder.
QString StarterAdvice()
{
    const QString installed = QDir::cleanPath(
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral(TIMERS_INSTALLED_STARTER)));
    if (QFileInfo::exists(installed))
        return QCoreApplication::translate("Program",
            "\nStart Timers from the desktop menu or with timers-start, which makes a working folder with the "
            "starter schedule, or copy the starter file %1 into this folder.")
            .arg(installed);
    if (QFileInfo::exists(QStringLiteral(TIMERS_SOURCE_STARTER)))
        return QCoreApplication::translate("Program", "\nTo begin with the starter schedule, copy %1 into this folder.")
            .arg(QStringLiteral(TIMERS_SOURCE_STARTER));
    return {};
}

} // namespace

int RunProgram(Clock clock, const QString &folder, const ControllerSettings &controller, const FatalReport &report)
{
    IniFile file(folder);
    // A script holds the folder for a moment and has no door: its turn ends
    // soon. A window's door answers at once; one that stands unanswering (a
    // window stopped or busy) is not waited for, as it may never let go.
    bool raised = false;
    bool otherWindow = false;
    const auto held = FolderClaim::Waiting(file, [&raised, &otherWindow](const FolderClaim &other) {
        return (raised = FolderDoor::AskToRaise(other.RefusedPlace()))
            || (otherWindow = FolderDoor::Stands(other.RefusedPlace()));
    });
    const FolderClaim &claim = *held;
    if (raised) {
        std::fprintf(stderr, "timers: %s\n",
            qPrintable(QCoreApplication::translate(
                "Program", "Timers is already running in %1 (%2); its windows are brought to the front.")
                           .arg(claim.RefusedFolder(), claim.Holder())));
        return 0;
    }
    if (claim.Refused()) {
        const QString running = QCoreApplication::translate("Program", "Timers is already running in %1 (%2)")
                                    .arg(claim.RefusedFolder(), claim.Holder());
        report(otherWindow ? QCoreApplication::translate("Program",
                   "%1. One program at a time keeps a folder's Timers.Ini: this one ends and leaves "
                   "the file as it is.")
                                 .arg(running)
                           : QCoreApplication::translate("Program",
                               "%1, and did not let it go within %2 s. One program at a time keeps a folder's "
                               "Timers.Ini: this one ends and leaves the file as it is.")
                                 .arg(running, QString::number(FolderClaim::HeldWait.count())),
            false);
        return 1;
    }
    if (!claim.Problem().isEmpty())
        std::fprintf(stderr, "timers: %s\n", qPrintable(claim.Problem()));
    else
        file.RemoveLeftovers();

    // Watching from before the load, so that a signal during it ends the
    // program once the load is done.
    SignalWatcher watcher;
    // Hundreds of boxes change as the windows are built and the rows load,
    // before any shows: a reader told of each works through them for
    // seconds before its first word.
    const QAccessible::UpdateHandler told = QAccessible::installUpdateHandler([](QAccessibleEvent *) {});
    // Start-up in its order: the rows, the file, the tick, the link window.
    FrmOrvik window(std::move(clock), file, controller, StateFile::ForFolder(folder));
    const Endings endings(window, watcher, report);
    const QString failure = window.Load();
    QAccessible::installUpdateHandler(told);
    watcher.Start();
    if (!failure.isEmpty()) {
        // Started where there is no schedule yet, as from a terminal in the home folder.
        report(file.Missing() ? failure + StarterAdvice() : failure, false);
        return 1;
    }
    // Ten seconds: long enough that nobody sees it stop while typing.
    new CaretRest(std::chrono::seconds(10), &window);
    // The link window first, so that the schedule window ends up in front and active.
    const FolderDoor door(
        claim.Places(),
        [&window] {
            BringToFront(*window.LinkWindow());
            BringToFront(window);
        },
        [&window](const QByteArray &request, const QByteArray &payload, const FolderDoor::Reply &reply) {
            AnswerScript(window, request, payload, reply);
        });
    if (!door.Problem().isEmpty())
        std::fprintf(stderr, "timers: %s\n", qPrintable(door.Problem()));
    // The room the screen has, less the window's frame and title bar.
    const QStyle *style = window.style();
    const int frame = style->pixelMetric(QStyle::PM_DefaultFrameWidth) * 2;
    window.FitInto(window.screen()->availableGeometry().size()
        - QSize(frame, frame + style->pixelMetric(QStyle::PM_TitleBarHeight)));
    window.show();
    QTimer::singleShot(0, qApp, &SetProgramIcon);
    QApplication::exec();
    if (!window.SaveError().isEmpty()) {
        report(window.SaveError(), endings.Unattended());
        return 1;
    }
    return 0;
}
