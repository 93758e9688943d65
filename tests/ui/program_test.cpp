/*
 * Runs the program through RunProgram() in a temporary folder of its own, with a fixed clock and
 * loopback endpoints, and checks three things: the exit code, the reports collected and what is on
 * disk afterwards. RunProgram() blocks until the schedule window closes, so a test that gets as
 * far as the window must call CloseSoon() first, to leave a timer running that closes it. Work
 * that has to happen while the window is open goes into CloseSoon()'s callback, which runs just
 * before the close and so before the save.
 */
#include "frmorvik.h"
#include "frmtcpclient.h"
#include "program.h"

#include "../support/fakecontroller.h"
#include "../support/inifixture.h"
#include "../support/loopback.h"

#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

ClockTime Noon()
{
    return {12, 0, 0};
}

// Closes the schedule window as the user would, once it shows. (The load's
// yields run the event loop before that.)
void CloseSoon(const std::function<void()> &before = {})
{
    auto *poll = new QTimer(qApp);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, before] {
        for (QWidget *window : QApplication::topLevelWidgets()) {
            if (qobject_cast<FrmOrvik *>(window) && window->isVisible()) {
                poll->deleteLater();
                if (before)
                    before();
                window->close();
            }
        }
    });
    poll->start(10);
}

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

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    QStringList m_reports;
    // Collects the texts in m_reports, so a test can count them and compare their wording; init()
    // empties the list between tests.
    FatalReport m_report = [this](const QString &text) { m_reports << text; };
};

void ProgramTest::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_reports.clear();
}

void ProgramTest::closeSavesAndExitsZero()
{
    const QByteArray file = IniFixture::Text({{1, "\"Porch lamp\",420,480,1080,1380,0,30,70"}});
    // The extra bytes make the loaded file differ from the expected one, so the comparison at the
    // end passes only if closing rewrote the file whole.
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
        // Waits up to five seconds for the link and for bytes at the controller. The result is
        // kept and checked once RunProgram() has returned, since a failed QVERIFY in here would
        // leave only the lambda.
        wasConnected = QTest::qWaitFor([&] { return link->Connected() && !controller.received.isEmpty(); }, 5000);
    });
    QCOMPARE(RunProgram(Noon, m_dir->path(), LoopbackEndpoints(controller.Port()), m_report), 0);
    QVERIFY(wasConnected);
    // The controller hears of the disconnection through the event loop, which may need to run
    // again after RunProgram() returns.
    QTRY_COMPARE(controller.disconnections, 1);
    QCOMPARE(IniFixture::Read(m_dir->path()), file);
    QCOMPARE(m_reports, QStringList());
}

void ProgramTest::failedLoadReportsAndExitsNonZero()
{
    QCOMPARE(RunProgram(Noon, m_dir->path(), LoopbackEndpoints(), m_report), 1);
    QCOMPARE(m_reports.size(), 1);
    QVERIFY(m_reports.first().startsWith("Error 53, File not found reading " + IniFixture::PathIn(m_dir->path())));
    // A failed load must leave the folder empty, with no new file of defaults.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
}

void ProgramTest::failedSaveReportsAndExitsNonZero()
{
    QVERIFY(IniFixture::Write(m_dir->path(), IniFixture::Text()));
    CloseSoon([this] {
        // Puts a folder where the file was, after the load and before the save. The subfolder
        // keeps it from being empty, so a rename cannot replace it either.
        QFile::remove(IniFixture::PathIn(m_dir->path()));
        QDir(m_dir->path()).mkpath(QStringLiteral("Timers.Ini/kept"));
    });
    QCOMPARE(RunProgram(Noon, m_dir->path(), LoopbackEndpoints(), m_report), 1);
    QCOMPARE(m_reports.size(), 1);
    QVERIFY(m_reports.first().startsWith("Error 75, Path/File access error writing "));
}

QTEST_MAIN(ProgramTest)
#include "program_test.moc"
