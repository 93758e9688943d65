// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/accessibility.h"
#include "app/caretrest.h"
#include "app/endings.h"
#include "app/folderclaim.h"
#include "app/folderdoor.h"
#include "app/program.h"
#include "app/signalwatcher.h"
#include "link/frmtcpclient.h"
#include "settings/inifile.h"
#include "ui/chanrow.h"
#include "ui/frmorvik.h"

#include "support/asuser.h"
#include "support/fakecontroller.h"
#include "support/inifixture.h"
#include "support/loopback.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSemaphore>
#include <QSessionManager>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <csignal>
#include <thread>
#include <unistd.h>

namespace {

// A folder claimed as a program claims it.
FolderClaim ClaimOf(const QString &folder)
{
    return FolderClaim(IniFile(folder));
}

ClockTime Noon()
{
    return {12, 0, 0};
}

// Runs what once the schedule window shows. (The load's yields run the
// event loop before that.)
void WhenShown(const std::function<void(FrmOrvik &)> &what)
{
    auto *poll = new QTimer(qApp);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, what] {
        for (QWidget *window : QApplication::topLevelWidgets()) {
            if (auto *schedule = qobject_cast<FrmOrvik *>(window); schedule && window->isVisible()) {
                poll->deleteLater();
                what(*schedule);
                return;
            }
        }
    });
    poll->start(10);
}

// Closes the schedule window as the user would, once it shows.
void CloseSoon(const std::function<void()> &before = {})
{
    WhenShown([before](FrmOrvik &window) {
        if (before)
            before();
        window.close();
    });
}

// Records the Quit events that reach it; filters installed later see them first.
class QuitProbe : public QObject
{
public:
    int quits = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == qApp && event->type() == QEvent::Quit)
            ++quits;
        return false;
    }
};

const QByteArray Hall = "\"Hall\",390,450,1020,1410,0,30,70";
const QByteArray Porch = "\"Porch\",390,450,1020,1410,0,30,70";

} // namespace

class ProgramTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void closeSavesAndExitsZero();
    void windowsAreWindows();
    void caretRestsAfterTenSeconds();
    void closeWhileConnectedClosesLinkAndExitsZero();
    void failedLoadReportsAndExitsNonZero();
    void failedSaveReportsAndExitsNonZero();
    void signalSavesAndEnds_data();
    void signalSavesAndEnds();
    void signalDuringLoadEndsOnceLoaded();
    void sessionSaveRequestSaves();
    void quitRunsTheShutdown();
    void signalClosesReportBox_data();
    void signalClosesReportBox();
    void unattendedReportOpensNoBox();
    void secondStartIsRefused();
    void startWaitsForAScript();
    void linkedFileIsClaimedInItsFolder();
    void linkThroughTheParentIsClaimedThere_data();
    void linkThroughTheParentIsClaimedThere();
    void hardLinkedFileIsClaimed();
    void linkThatLeadsNowhereIsNamed();
    void unclaimableFolderIsSaid();
    void leftoversStayWhereNothingIsClaimed();
    void quitFromTheSessionIsUnattended();
    void lostDisplaySavesAndTellsAFailure();
    void readOnlyFolderStarts();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    // A program that does not end fails its test, instead of waiting for ctest's time-out.
    QTimer *m_watchdog = nullptr;
    QStringList m_reports;
    QList<bool> m_unattended;
    FatalReport m_report = [this](const QString &text, bool unattended) {
        m_reports << text;
        m_unattended << unattended;
    };
};

void ProgramTest::initTestCase()
{
    InstallAccessibility();
}

void ProgramTest::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_reports.clear();
    m_unattended.clear();
    m_watchdog = new QTimer(this);
    m_watchdog->setSingleShot(true);
    connect(m_watchdog, &QTimer::timeout, this, [] {
        QTest::qFail("the program did not end within 20 s", __FILE__, __LINE__);
        QApplication::exit(1);
    });
    m_watchdog->start(20000);
}

void ProgramTest::cleanup()
{
    delete m_watchdog;
}

void ProgramTest::closeSavesAndExitsZero()
{
    const QByteArray file = IniFixture::Text({{1, "\"Porch lamp\",420,480,1080,1380,0,30,70"}});
    QVERIFY(IniFixture::Write(m_dir->path(), file + "left over"));
    // What a save cut short may leave is removed once the folder is claimed.
    QFile leftover(QDir(m_dir->path()).filePath(QStringLiteral(".Timers.Ini.saving-a1B2c3")));
    QVERIFY(leftover.open(QIODevice::WriteOnly));
    CloseSoon();
    QCOMPARE(RunProgram(Noon, m_dir->path(), LoopbackEndpoints(), m_report), 0);
    QCOMPARE(m_reports, QStringList());
    QCOMPARE(IniFixture::Read(m_dir->path()), file);
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden), QStringList{"Timers.Ini"});
}

void ProgramTest::caretRestsAfterTenSeconds()
{
    QVERIFY(IniFixture::Write(m_dir->path(), IniFixture::Text()));
    int idle = 0;
    CloseSoon([&idle] {
        for (QWidget *window : QApplication::topLevelWidgets())
            if (const auto *rest = window->findChild<CaretRest *>())
                idle = rest->findChild<QTimer *>()->interval();
    });
    QCOMPARE(RunProgram(Noon, m_dir->path(), LoopbackEndpoints(), m_report), 0);
    QCOMPARE(idle, 10000);
}

void ProgramTest::windowsAreWindows()
{
    // A screen reader hears two windows, not two fillers.
    QVERIFY(IniFixture::Write(m_dir->path(), IniFixture::Text()));
    QList<QAccessible::Role> roles;
    CloseSoon([&roles] {
        for (QWidget *window : QApplication::topLevelWidgets())
            if (window->isVisible())
                roles << QAccessible::queryAccessibleInterface(window)->role();
    });
    QCOMPARE(RunProgram(Noon, m_dir->path(), LoopbackEndpoints(), m_report), 0);
    QCOMPARE(roles, (QList<QAccessible::Role>{QAccessible::Window, QAccessible::Window}));
}

void ProgramTest::closeWhileConnectedClosesLinkAndExitsZero()
{
    const QByteArray file = IniFixture::Text({{2, "\"Hall\",390,450,1020,1410,0,30,70"}});
    QVERIFY(IniFixture::Write(m_dir->path(), file));
    FakeController controller;
    bool wasConnected = false;
    CloseSoon([&] {
        FrmTcpClient *link = nullptr;
        for (QWidget *window : QApplication::topLevelWidgets())
            if (auto *schedule = qobject_cast<FrmOrvik *>(window))
                link = schedule->LinkWindow();
        link->ButtConnectByLan->click();
        wasConnected = QTest::qWaitFor([&] { return link->Connected() && !controller.received.isEmpty(); }, 5000);
    });
    QCOMPARE(RunProgram(Noon, m_dir->path(), LoopbackEndpoints(controller.Port()), m_report), 0);
    QVERIFY(wasConnected);
    QTRY_COMPARE(controller.disconnections, 1);
    QCOMPARE(IniFixture::Read(m_dir->path()), file);
    QCOMPARE(m_reports, QStringList());
}

void ProgramTest::failedLoadReportsAndExitsNonZero()
{
    QCOMPARE(RunProgram(Noon, m_dir->path(), LoopbackEndpoints(), m_report), 1);
    QCOMPARE(m_reports.size(), 1);
    QVERIFY(m_reports.first().startsWith("Error 53, File not found reading " + IniFixture::PathIn(m_dir->path())));
    // And what to do about it.
    // Run from its build folder, the program names the repository's starter file.
    QVERIFY2(m_reports.first().endsWith(
                 "\nTo begin with the starter schedule, copy " TIMERS_SOURCE_STARTER " into this folder."),
        qPrintable(m_reports.first()));
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
}

void ProgramTest::failedSaveReportsAndExitsNonZero()
{
    QVERIFY(IniFixture::Write(m_dir->path(), IniFixture::Text()));
    CloseSoon([this] {
        QFile::remove(IniFixture::PathIn(m_dir->path()));
        QDir(m_dir->path()).mkpath(QStringLiteral("Timers.Ini/kept"));
    });
    QCOMPARE(RunProgram(Noon, m_dir->path(), LoopbackEndpoints(), m_report), 1);
    QCOMPARE(m_reports.size(), 1);
    QVERIFY(m_reports.first().startsWith("Error 75, Path/File access error writing "));
}

void ProgramTest::signalSavesAndEnds_data()
{
    QTest::addColumn<QList<int>>("sent");
    QTest::addColumn<bool>("saveFails");
    QTest::newRow("SIGTERM, as at logout") << QList<int>{SIGTERM} << false;
    QTest::newRow("SIGINT, Ctrl+C") << QList<int>{SIGINT} << false;
    QTest::newRow("SIGHUP, its terminal closed") << QList<int>{SIGHUP} << false;
    QTest::newRow("SIGQUIT") << QList<int>{SIGQUIT} << false;
    QTest::newRow("SIGPWR, a UPS's power failure") << QList<int>{SIGPWR} << false;
    QTest::newRow("a second signal before the first is handled") << QList<int>{SIGTERM, SIGINT} << false;
    QTest::newRow("a failed save at a signal") << QList<int>{SIGTERM} << true;
}

void ProgramTest::signalSavesAndEnds()
{
    QFETCH(QList<int>, sent);
    QFETCH(bool, saveFails);
    QVERIFY(IniFixture::Write(m_dir->path(), IniFixture::Text({{2, Hall}})));
    WhenShown([&](FrmOrvik &window) {
        window.Row(2).TbxName->setText(QStringLiteral("Porch"));
        if (saveFails) {
            QFile::remove(IniFixture::PathIn(m_dir->path()));
            QDir(m_dir->path()).mkpath(QStringLiteral("Timers.Ini/kept"));
        }
        for (int signal : sent)
            raise(signal);
    });
    QCOMPARE(RunProgram(Noon, m_dir->path(), LoopbackEndpoints(), m_report), saveFails ? 1 : 0);
    // One more once it has ended changes nothing: the handlers stay to the end.
    raise(sent.constFirst());
    if (saveFails) {
        QCOMPARE(m_reports.size(), 1);
        QVERIFY(m_reports.first().startsWith("Error 75, Path/File access error writing "));
        // Told on standard error only: nobody may be there to close a message box.
        QCOMPARE(m_unattended, QList<bool>{true});
    } else {
        QCOMPARE(m_reports, QStringList());
        QCOMPARE(IniFixture::Read(m_dir->path()), IniFixture::Text({{2, Porch}}));
    }
}

void ProgramTest::signalDuringLoadEndsOnceLoaded()
{
    // Out of order, so that the load's pushes show in what is saved.
    QVERIFY(IniFixture::Write(m_dir->path(), IniFixture::Text({{16, "\"Late\",600,500,700,800,0,30,70"}})));
    // Runs at the load's first yield.
    QTimer::singleShot(0, qApp, [] { raise(SIGTERM); });
    QCOMPARE(RunProgram(Noon, m_dir->path(), LoopbackEndpoints(), m_report), 0);
    QCOMPARE(IniFixture::Read(m_dir->path()), IniFixture::Text({{16, "\"Late\",600,600,700,800,0,30,70"}}));
}

void ProgramTest::sessionSaveRequestSaves()
{
    QVERIFY(IniFixture::Write(m_dir->path(), IniFixture::Text({{2, Hall}})));
    QByteArray savedWhileRunning;
    QSessionManager::RestartHint restartHint = QSessionManager::RestartIfRunning;
    QSessionManager::RestartHint stateRestartHint = QSessionManager::RestartIfRunning;
    CloseSoon([&] {
        for (QWidget *window : QApplication::topLevelWidgets())
            if (auto *schedule = qobject_cast<FrmOrvik *>(window))
                schedule->Row(2).TbxName->setText(QStringLiteral("Porch"));
        // What the session manager's "save yourself" comes to in Qt.
        auto *manager = qApp->findChild<QSessionManager *>();
        QVERIFY(manager);
        manager->setRestartHint(QSessionManager::RestartIfRunning);
        emit qApp->commitDataRequest(*manager);
        savedWhileRunning = IniFixture::Read(m_dir->path());
        restartHint = manager->restartHint();
        // The session's "save state" comes alone too, and is told the same.
        manager->setRestartHint(QSessionManager::RestartIfRunning);
        emit qApp->saveStateRequest(*manager);
        stateRestartHint = manager->restartHint();
    });
    QCOMPARE(RunProgram(Noon, m_dir->path(), LoopbackEndpoints(), m_report), 0);
    // Saved before Qt answers the session manager.
    QCOMPARE(savedWhileRunning, IniFixture::Text({{2, Porch}}));
    // A restored copy would only be refused by the folder's claim.
    QCOMPARE(restartHint, QSessionManager::RestartNever);
    QCOMPARE(stateRestartHint, QSessionManager::RestartNever);
    QCOMPARE(m_reports, QStringList());
}

void ProgramTest::quitRunsTheShutdown()
{
    // What the session manager's "die" comes to in Qt. Qt's own handling of
    // it closes the windows in an order of its own, and may stop at the link
    // window; the probe sees a Quit only if that handling was reached.
    QVERIFY(IniFixture::Write(m_dir->path(), IniFixture::Text({{2, Hall}})));
    QuitProbe probe;
    qApp->installEventFilter(&probe);
    bool closedAtOnce = false;
    int quitsHandledByQt = -1;
    WhenShown([&](FrmOrvik &window) {
        window.Row(2).TbxName->setText(QStringLiteral("Porch"));
        QEvent quit(QEvent::Quit);
        QCoreApplication::sendEvent(qApp, &quit);
        closedAtOnce = !window.isVisible() && !window.LinkWindow()->isVisible();
        // Not counting the Quit that Qt posts itself once the last window has closed.
        quitsHandledByQt = probe.quits;
    });
    QCOMPARE(RunProgram(Noon, m_dir->path(), LoopbackEndpoints(), m_report), 0);
    QVERIFY(closedAtOnce);
    QCOMPARE(quitsHandledByQt, 0);
    QCOMPARE(IniFixture::Read(m_dir->path()), IniFixture::Text({{2, Porch}}));
    QCOMPARE(m_reports, QStringList());
}

void ProgramTest::signalClosesReportBox_data()
{
    QTest::addColumn<bool>("loads");
    QTest::newRow("the box of a failed load") << false;
    QTest::newRow("the box of a failed save") << true;
}

void ProgramTest::signalClosesReportBox()
{
    // The real report, with its message box; a signal while it is up ends
    // the program with the status it had, not the signal's.
    QFETCH(bool, loads);
    if (loads) {
        QVERIFY(IniFixture::Write(m_dir->path(), IniFixture::Text()));
        CloseSoon([this] {
            QFile::remove(IniFixture::PathIn(m_dir->path()));
            QDir(m_dir->path()).mkpath(QStringLiteral("Timers.Ini/kept"));
        });
    }
    bool boxShown = false;
    QTimer poll;
    connect(&poll, &QTimer::timeout, this, [&] {
        if (qobject_cast<QMessageBox *>(QApplication::activeModalWidget()) && !std::exchange(boxShown, true))
            raise(SIGTERM);
    });
    poll.start(10);
    QCOMPARE(RunProgram(Noon, m_dir->path(), LoopbackEndpoints(), ShowFatalReport), 1);
    QVERIFY(boxShown);
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
}

void ProgramTest::unattendedReportOpensNoBox()
{
    bool boxShown = false;
    QTimer::singleShot(0, this, [&boxShown] {
        if (QWidget *box = QApplication::activeModalWidget()) {
            boxShown = true;
            box->close();
        }
    });
    ShowFatalReport(QStringLiteral("Error 61, Disk full writing somewhere"), true);
    QTest::qWait(20);
    QVERIFY(!boxShown);
}

void ProgramTest::secondStartIsRefused()
{
    const QByteArray file = IniFixture::Text({{2, Hall}}) + "left over";
    QVERIFY(IniFixture::Write(m_dir->path(), file));
    QFile leftover(QDir(m_dir->path()).filePath(QStringLiteral(".Timers.Ini.saving-a1B2c3")));
    QVERIFY(leftover.open(QIODevice::WriteOnly));
    {
        // As a first window holds it, which cannot answer while this thread
        // waits for it; its save may be under way.
        const FolderClaim first = ClaimOf(m_dir->path());
        const FolderDoor door(first.Places(), [] {});
        QVERIFY(!first.Refused());
        QCOMPARE(RunProgram(Noon, m_dir->path(), LoopbackEndpoints(), m_report), 1);
        QCOMPARE(m_reports.size(), 1);
        QCOMPARE(m_reports.first(),
            QStringLiteral("Timers is already running in %1 (process %2, %3). One program at a time keeps a "
                           "folder's Timers.Ini: this one ends and leaves the file as it is.")
                .arg(m_dir->path())
                .arg(getpid())
                .arg(QCoreApplication::applicationFilePath().section('/', -1).left(15)));
        QCOMPARE(m_unattended, QList<bool>{false});
        QCOMPARE(IniFixture::Read(m_dir->path()), file);
        QVERIFY(leftover.exists());
    }
    // The claim goes with its holder.
    m_reports.clear();
    CloseSoon();
    QCOMPARE(RunProgram(Noon, m_dir->path(), LoopbackEndpoints(), m_report), 0);
    QCOMPARE(m_reports, QStringList());
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
        QStringList{"Timers.Ini"});
}

void ProgramTest::startWaitsForAScript()
{
    QVERIFY(IniFixture::Write(m_dir->path(), IniFixture::Text({{2, Hall}})));
    // A script's claim, which has no door, let go a moment later by a thread of its own.
    QSemaphore held;
    std::thread script([this, &held] {
        const FolderClaim claim = ClaimOf(m_dir->path());
        held.release();
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
    });
    held.acquire();
    CloseSoon();
    QCOMPARE(RunProgram(Noon, m_dir->path(), LoopbackEndpoints(), m_report), 0);
    script.join();
    QCOMPARE(m_reports, QStringList());
}

void ProgramTest::linkedFileIsClaimedInItsFolder()
{
    // b/Timers.Ini -> ../a/Timers.Ini: a program in a and one in b would keep one file.
    const QDir dir(m_dir->path());
    QVERIFY(dir.mkdir(QStringLiteral("a")) && dir.mkdir(QStringLiteral("b")));
    QVERIFY(IniFixture::Write(dir.filePath(QStringLiteral("a")), IniFixture::Text()));
    QVERIFY(QFile::link(QStringLiteral("../a/Timers.Ini"), IniFixture::PathIn(dir.filePath(QStringLiteral("b")))));
    const FolderClaim first = ClaimOf(dir.filePath(QStringLiteral("a")));
    const FolderDoor door(first.Places(), [] {});
    QVERIFY(!first.Refused());
    QCOMPARE(RunProgram(Noon, dir.filePath(QStringLiteral("b")), LoopbackEndpoints(), m_report), 1);
    QCOMPARE(m_reports.size(), 1);
    QVERIFY2(m_reports.first().startsWith(
                 QStringLiteral("Timers is already running in %1 (process ").arg(dir.filePath(QStringLiteral("a")))),
        qPrintable(m_reports.first()));
}

void ProgramTest::linkThroughTheParentIsClaimedThere_data()
{
    // Where the program starts, under m_dir, and the folder it is given.
    QTest::addColumn<QString>("current");
    QTest::addColumn<QString>("folder");
    QTest::newRow("the folder given whole") << ""
                                            << "";
    QTest::newRow("the folder given from its parent") << ""
                                                      << "b";
    QTest::newRow("the current folder") << "b"
                                        << ".";
    QTest::newRow("the folder given from beside it") << "a"
                                                     << "../b";
}

void ProgramTest::linkThroughTheParentIsClaimedThere()
{
    // b/Timers.Ini -> ../a/Timers.Ini, a's file held: b is refused in a's name.
    QFETCH(QString, current);
    QFETCH(QString, folder);
    const QDir dir(m_dir->path());
    QVERIFY(dir.mkdir(QStringLiteral("a")) && dir.mkdir(QStringLiteral("b")));
    QVERIFY(IniFixture::Write(dir.filePath(QStringLiteral("a")), IniFixture::Text()));
    QVERIFY(QFile::link(QStringLiteral("../a/Timers.Ini"), IniFixture::PathIn(dir.filePath(QStringLiteral("b")))));
    const FolderClaim first = ClaimOf(dir.filePath(QStringLiteral("a")));
    QVERIFY(!first.Refused());
    const QString before = QDir::currentPath();
    QVERIFY(QDir::setCurrent(dir.filePath(current)));
    const FolderClaim second = ClaimOf(folder.isEmpty() ? dir.filePath(QStringLiteral("b")) : folder);
    QVERIFY(QDir::setCurrent(before));
    QVERIFY(second.Refused());
    QCOMPARE(second.RefusedFolder(), dir.filePath(QStringLiteral("a")));
}

void ProgramTest::hardLinkedFileIsClaimed()
{
    // a/Timers.Ini and b/Timers.Ini are one file: the second start finds the first by it.
    const QDir dir(m_dir->path());
    QVERIFY(dir.mkdir(QStringLiteral("a")) && dir.mkdir(QStringLiteral("b")));
    QVERIFY(IniFixture::Write(dir.filePath(QStringLiteral("a")), IniFixture::Text()));
    QVERIFY(::link(QFile::encodeName(IniFixture::PathIn(dir.filePath(QStringLiteral("a")))).constData(),
                QFile::encodeName(IniFixture::PathIn(dir.filePath(QStringLiteral("b")))).constData())
        == 0);
    const FolderClaim first = ClaimOf(dir.filePath(QStringLiteral("a")));
    const FolderDoor door(first.Places(), [] {});
    QVERIFY(!first.Refused());
    QCOMPARE(RunProgram(Noon, dir.filePath(QStringLiteral("b")), LoopbackEndpoints(), m_report), 1);
    QCOMPARE(m_reports.size(), 1);
    QVERIFY2(m_reports.first().startsWith(QStringLiteral("Timers is already running in %1 (process ")
                                              .arg(IniFixture::PathIn(dir.filePath(QStringLiteral("b"))))),
        qPrintable(m_reports.first()));
}

void ProgramTest::linkThatLeadsNowhereIsNamed()
{
    // Its folder is claimed once, and the link named, never as already running.
    QVERIFY(QFile::link(QStringLiteral("../nonexistent-dir/Timers.Ini"), IniFixture::PathIn(m_dir->path())));
    QCOMPARE(ClaimOf(m_dir->path()).Places(), QList<QByteArray>{QFile::encodeName(m_dir->path())});
    QCOMPARE(RunProgram(Noon, m_dir->path(), LoopbackEndpoints(), m_report), 1);
    QCOMPARE(m_reports,
        QStringList{
            QStringLiteral("Error 53, File not found reading %1: %1 is a symbolic link to "
                           "../nonexistent-dir/Timers.Ini, which cannot be followed (No such file or directory).")
                .arg(IniFixture::PathIn(m_dir->path()))});
}

void ProgramTest::unclaimableFolderIsSaid()
{
    // A folder that may be entered and written but not read cannot be opened for its lock.
    AsUser(m_dir->path(), [this] {
        QVERIFY(QFile::setPermissions(m_dir->path(), QFile::WriteOwner | QFile::ExeOwner));
        const FolderClaim claim = ClaimOf(m_dir->path());
        QVERIFY(QFile::setPermissions(m_dir->path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        QVERIFY(!claim.Refused());
        QCOMPARE(claim.Problem(),
            QStringLiteral("%1 could not be claimed (Permission denied), so nothing keeps a second program off its "
                           "Timers.Ini.")
                .arg(m_dir->path()));
    });
}

void ProgramTest::leftoversStayWhereNothingIsClaimed()
{
    // a may be entered but not read, so it cannot be claimed; its
    // Timers.Ini leads to b's, beside which another program's save may be
    // under way.
    AsUser(m_dir->path(), [this] {
        const QDir dir(m_dir->path());
        QVERIFY(dir.mkdir(QStringLiteral("a")) && dir.mkdir(QStringLiteral("b")));
        QVERIFY(IniFixture::Write(dir.filePath(QStringLiteral("b")), IniFixture::Text()));
        QFile leftover(dir.filePath(QStringLiteral("b/.Timers.Ini.saving-a1B2c3")));
        QVERIFY(leftover.open(QIODevice::WriteOnly) && leftover.setPermissions(QFile::ReadOwner | QFile::WriteOwner));
        QVERIFY(QFile::link(QStringLiteral("../b/Timers.Ini"), dir.filePath(QStringLiteral("a/Timers.Ini"))));
        QVERIFY(QFile::setPermissions(dir.filePath(QStringLiteral("a")), QFile::WriteOwner | QFile::ExeOwner));
        CloseSoon();
        const int status = RunProgram(Noon, dir.filePath(QStringLiteral("a")), LoopbackEndpoints(), m_report);
        QVERIFY(QFile::setPermissions(
            dir.filePath(QStringLiteral("a")), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        QCOMPARE(status, 0);
        QVERIFY(leftover.exists());
    });
}

void ProgramTest::quitFromTheSessionIsUnattended()
{
    // The session's end with a save that fails: nobody may be there to click a box.
    QVERIFY(IniFixture::Write(m_dir->path(), IniFixture::Text()));
    WhenShown([this](FrmOrvik &) {
        QFile::remove(IniFixture::PathIn(m_dir->path()));
        QDir(m_dir->path()).mkpath(QStringLiteral("Timers.Ini/kept"));
        QEvent quit(QEvent::Quit);
        QCoreApplication::sendEvent(qApp, &quit);
    });
    QCOMPARE(RunProgram(Noon, m_dir->path(), LoopbackEndpoints(), m_report), 1);
    QCOMPARE(m_reports.size(), 1);
    QVERIFY2(m_reports.first().startsWith("Error 75, Path/File access error writing "), qPrintable(m_reports.first()));
    QCOMPARE(m_unattended, QList<bool>{true});
}

void ProgramTest::lostDisplaySavesAndTellsAFailure()
{
    // As exit() runs it when the display goes: no event loop runs any more.
    QVERIFY(IniFixture::Write(m_dir->path(), IniFixture::Text({{2, Hall}})));
    SignalWatcher watcher;
    FrmOrvik window(Noon, IniFile(m_dir->path()), LoopbackEndpoints());
    const Endings endings(window, watcher, m_report);
    QVERIFY(window.Load().isEmpty());
    window.show();
    window.Row(2).TbxName->setText(QStringLiteral("Porch"));
    endings.SaveAtLostDisplay();
    QCOMPARE(IniFixture::Read(m_dir->path()), IniFixture::Text({{2, Porch}}));
    QCOMPARE(m_reports, QStringList());

    QFile::remove(IniFixture::PathIn(m_dir->path()));
    QVERIFY(QDir(m_dir->path()).mkpath(QStringLiteral("Timers.Ini/kept")));
    endings.SaveAtLostDisplay();
    QCOMPARE(m_reports.size(), 1);
    QVERIFY2(m_reports.first().startsWith("Error 75, Path/File access error writing "), qPrintable(m_reports.first()));
    QCOMPARE(m_unattended, QList<bool>{true});
    window.hide();
}

void ProgramTest::readOnlyFolderStarts()
{
    AsUser(m_dir->path(), [this] {
        QVERIFY(IniFixture::Write(m_dir->path(), IniFixture::Text()));
        QVERIFY(QFile::setPermissions(m_dir->path(), QFile::ReadOwner | QFile::ExeOwner));
        CloseSoon();
        const int status = RunProgram(Noon, m_dir->path(), LoopbackEndpoints(), m_report);
        QVERIFY(QFile::setPermissions(m_dir->path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        // It runs, and only the save at the end fails.
        QCOMPARE(status, 1);
        QCOMPARE(m_reports.size(), 1);
        QVERIFY2(m_reports.first().contains(" writing "), qPrintable(m_reports.first()));
    });
}

QTEST_MAIN(ProgramTest)
#include "program_test.moc"
