// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/program.h"

#include "app/folderclaim.h"
#include "app/programicon.h"
#include "app/signalwatcher.h"
#include "settings/inifile.h"
#include "ui/frmorvik.h"

#include <QApplication>
#include <QMessageBox>
#include <QSessionManager>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <utility>

namespace {

// Qt ends the process with exit() when its connection to the display
// breaks. The window and its rows are still whole then, so the schedule is
// saved on the way out; a failure is told on standard error.
class SaveAtExit
{
public:
    SaveAtExit(FrmOrvik &window, const FatalReport &report)
    {
        s_window = &window;
        s_report = &report;
        static const bool registered = (std::atexit(Save), true);
        Q_UNUSED(registered);
    }
    ~SaveAtExit() { s_window = nullptr; }
    SaveAtExit(const SaveAtExit &) = delete;
    SaveAtExit &operator=(const SaveAtExit &) = delete;

private:
    static void Save()
    {
        if (FrmOrvik *window = std::exchange(s_window, nullptr)) {
            window->SaveNow();
            if (!window->SaveError().isEmpty())
                (*s_report)(window->SaveError(), true);
        }
    }

    static inline FrmOrvik *s_window = nullptr;
    static inline const FatalReport *s_report = nullptr;
};

// Qt turns the session's order to end into a Quit event, and that closes
// the top-level windows in no set order, stopping at the first that refuses:
// the link window refuses every close but the shutdown's. A Quit while the
// schedule window is open becomes that window's close, the shutdown.
class QuitAsClose : public QObject
{
public:
    explicit QuitAsClose(FrmOrvik &window)
        : m_window(window)
    {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != qApp || event->type() != QEvent::Quit || !m_window.isVisible())
            return false;
        m_window.close();
        return true;
    }

private:
    FrmOrvik &m_window;
};

} // namespace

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
