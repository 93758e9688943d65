// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/folderclaim.h"
#include "app/program.h"
#include "link/frmtcpclient.h"
#include "ui/chanrow.h"
#include "ui/frmorvik.h"

#include "support/fakecontroller.h"
#include "support/inifixture.h"
#include "support/loopback.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QSessionManager>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <csignal>
#include <unistd.h>

namespace {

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

const QByteArray Hall = "\"Hall\",390,450,1020,1410,0,30,70";
const QByteArray Porch = "\"Porch\",390,450,1020,1410,0,30,70";

} // namespace

class ProgramTest : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void closeSavesAndExitsZero();
    void closeWhileConnectedClosesLinkAndExitsZero();
    void failedLoadReportsAndExitsNonZero();
    void failedSaveReportsAndExitsNonZero();
    void signalSavesAndEnds_data();
    void signalSavesAndEnds();
    void signalDuringLoadEndsOnceLoaded();
    void sessionSaveRequestSaves();
    void quitRunsTheShutdown();
    void secondStartIsRefused();
    void readOnlyFolderStarts();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    QStringList m_reports;
    QList<bool> m_unattended;
    FatalReport m_report = [this](const QString &text, bool unattended) {
        m_reports << text;
        m_unattended << unattended;
    };
};

void ProgramTest::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_reports.clear();
    m_unattended.clear();
}

void ProgramTest::closeSavesAndExitsZero()
{
    const QByteArray file = IniFixture::Text({{1, "\"Porch lamp\",420,480,1080,1380,0,30,70"}});
    QVERIFY(IniFixture::Write(m_dir->path(), file + "left over"));
    CloseSoon();
    QCOMPARE(RunProgram(Noon, m_dir->path(), LoopbackEndpoints(), m_report), 0);
    QCOMPARE(m_reports, QStringList());
    QCOMPARE(IniFixture::Read(m_dir->path()), file);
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
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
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
    CloseSoon([&] {
        for (QWidget *window : QApplication::topLevelWidgets())
            if (auto *schedule = qobject_cast<FrmOrvik *>(window))
                schedule->Row(2).TbxName->setText(QStringLiteral("Porch"));
        // What the session manager's "save yourself" comes to in Qt.
        auto *manager = qApp->findChild<QSessionManager *>();
        QVERIFY(manager);
        emit qApp->commitDataRequest(*manager);
        savedWhileRunning = IniFixture::Read(m_dir->path());
    });
    QCOMPARE(RunProgram(Noon, m_dir->path(), LoopbackEndpoints(), m_report), 0);
    QCOMPARE(savedWhileRunning, IniFixture::Text({{2, Porch}}));
    QCOMPARE(m_reports, QStringList());
}

void ProgramTest::quitRunsTheShutdown()
{
    // What the session manager's "die" comes to in Qt.
    QVERIFY(IniFixture::Write(m_dir->path(), IniFixture::Text({{2, Hall}})));
    bool closedAtOnce = false;
    WhenShown([&closedAtOnce](FrmOrvik &window) {
        window.Row(2).TbxName->setText(QStringLiteral("Porch"));
        QEvent quit(QEvent::Quit);
        QCoreApplication::sendEvent(qApp, &quit);
        // Whichever window Qt tries first.
        closedAtOnce = !window.isVisible() && !window.LinkWindow()->isVisible();
    });
    QCOMPARE(RunProgram(Noon, m_dir->path(), LoopbackEndpoints(), m_report), 0);
    QVERIFY(closedAtOnce);
    QCOMPARE(IniFixture::Read(m_dir->path()), IniFixture::Text({{2, Porch}}));
    QCOMPARE(m_reports, QStringList());
}

void ProgramTest::secondStartIsRefused()
{
    const QByteArray file = IniFixture::Text({{2, Hall}}) + "left over";
    QVERIFY(IniFixture::Write(m_dir->path(), file));
    {
        // As a first program holds it.
        const FolderClaim first(m_dir->path());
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
    }
    // The claim goes with its holder.
    m_reports.clear();
    CloseSoon();
    QCOMPARE(RunProgram(Noon, m_dir->path(), LoopbackEndpoints(), m_report), 0);
    QCOMPARE(m_reports, QStringList());
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"Timers.Ini"});
}

void ProgramTest::readOnlyFolderStarts()
{
    if (geteuid() == 0)
        QSKIP("root writes into any folder");
    QVERIFY(IniFixture::Write(m_dir->path(), IniFixture::Text()));
    QVERIFY(QFile::setPermissions(m_dir->path(), QFile::ReadOwner | QFile::ExeOwner));
    CloseSoon();
    const int status = RunProgram(Noon, m_dir->path(), LoopbackEndpoints(), m_report);
    QVERIFY(QFile::setPermissions(m_dir->path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    // It runs, and only the save at the end fails.
    QCOMPARE(status, 1);
    QCOMPARE(m_reports.size(), 1);
    QVERIFY2(m_reports.first().contains(" writing "), qPrintable(m_reports.first()));
}

QTEST_MAIN(ProgramTest)
#include "program_test.moc"
