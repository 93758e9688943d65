// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/controllerstate.h"
#include "link/frmtcpclient.h"
#include "link/linksocket.h"
#include "settings/inifile.h"
#include "ui/chanrow.h"
#include "ui/frmdagoverzicht.h"
#include "ui/frmorvik.h"

#include "support/fakecontroller.h"
#include "support/inifixture.h"
#include "support/loopback.h"
#include "support/windowprobe.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <memory>
#include <unistd.h>
#include <vector>

// What the controller holds, as the windows remember and send it.
class FrmOrvikControllerTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this before every test and every data row, so each starts with its own folder,
    // a default schedule and no state file.
    void init();
    void answerRememberedOverARestart();
    void sendsByItself_data();
    void sendsByItself();
    void nothingSentUnchecked();
    void refusedConnectRetried();
    void closeSendsTheLastChanges_data();
    void closeSendsTheLastChanges();
    void closeAsksWhatTheControllerLacks_data();
    void closeAsksWhatTheControllerLacks();
    void startSaysTheLastChangesWereNotSent();
    void unwritableStateToldOnce();

private:
    // The folder's window, loaded, ticked by hand.
    std::unique_ptr<FrmOrvik> Start(int port);
    // What the state file holds before a start: the controller answered
    // "an older schedule", with sending automatically set so.
    void Remember(bool automatically, bool byInternet = false);
    // Makes a new StateFile on the same path at each call, so a test reads and writes what the
    // window's own one does.
    StateFile State() const;

    std::unique_ptr<QTemporaryDir> m_dir;
    // Start() gives each window a clock that reads this member, so assigning to it changes the
    // time for windows already running as well.
    ClockTime m_now{14, 3, 5, 2026, 12, 24};
};

void FrmOrvikControllerTest::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(IniFixture::Write(m_dir->path(), IniFixture::Text()));
    // answerRememberedOverARestart() moves the clock on, so it is set back here.
    m_now = {14, 3, 5, 2026, 12, 24};
}

// Call Remember() before this if the window is to find a state. Returns null when the schedule
// does not load, which callers check at once.
std::unique_ptr<FrmOrvik> FrmOrvikControllerTest::Start(int port)
{
    auto window = std::make_unique<FrmOrvik>(
        [this] { return m_now; }, IniFile(m_dir->path()), LoopbackEndpoints(port), State());
    if (!window->Load().isEmpty())
        return nullptr;
    // With the window's own timers stopped, a second passes when a test calls Tick(), and waits of
    // minutes can be run through quickly. Only direct children are stopped; timers deeper in the
    // tree are left as they are.
    for (QTimer *timer : window->findChildren<QTimer *>(Qt::FindDirectChildrenOnly))
        timer->stop();
    window->show();
    return window;
}

void FrmOrvikControllerTest::Remember(bool automatically, bool byInternet)
{
    // This message is not the one the default schedule makes, so a window started on it has
    // something the controller lacks. The time is 09:15 on 20 December, as
    // startSaysTheLastChangesWereNotSent() expects to read.
    const ControllerState state{"0001000100000000 ", {9, 15, 0, 2026, 12, 20}, automatically, byInternet, {}};
    QCOMPARE(State().Write(WriteControllerState(state, m_dir->path().toStdString())), std::nullopt);
}

StateFile FrmOrvikControllerTest::State() const
{
    return StateFile(m_dir->filePath(QStringLiteral("state/timers/folder")), m_dir->path());
}

void FrmOrvikControllerTest::answerRememberedOverARestart()
{
    FakeController controller;
    {
        const auto window = Start(controller.Port());
        QVERIFY(window);
        FrmTcpClient &link = *window->LinkWindow();
        QCOMPARE(link.LblController->text(), QStringLiteral("The controller has not answered yet"));
        QTest::mouseClick(link.ButtConnectByLan, Qt::LeftButton);
        // The status is refreshed on every try, before the connection is asked about.
        QTRY_VERIFY_WITH_TIMEOUT((link.ShowStatus(), link.Connected()), 5000);
        window->Tick();
        QTRY_VERIFY(!controller.received.isEmpty());
        controller.Answer("OK");
        // On the day of the answer the line gives the time alone; the start on the next day,
        // below, adds the date.
        QTRY_COMPARE(link.LblController->text(), QStringLiteral("Controller answered at 14:03"));
        window->close();
    }
    // The next day, the schedule the controller answered.
    m_now = {8, 0, 0, 2026, 12, 25};
    // The first window was destroyed with its block, so what this one shows can only come from the
    // state file.
    const auto window = Start(controller.Port());
    QVERIFY(window);
    FrmTcpClient &link = *window->LinkWindow();
    const QString answered = QStringLiteral("Controller answered at 14:03 on 24 Dec");
    QCOMPARE(link.LblController->text(), answered);
    window->ShowOverview();
    // An edit is told at the next tick, in both windows.
    window->Row(3).OptUit->click();
    window->Tick();
    // Sending automatically is not ticked here, so the line asks the user to connect instead of
    // counting down.
    const QString changed = answered + QStringLiteral(". Changed since: connect to send");
    QCOMPARE(link.LblController->text(), changed);
    QCOMPARE(Probe(window).Overview()->LblController->text(), changed);
    window->close();

    // A damaged state forgets, and the start goes on.
    QCOMPARE(State().Write("answered 2026-12-2"), std::nullopt);
    // The text just written breaks off inside its date. The window must still start, as if no
    // controller had ever answered.
    const auto forgot = Start(controller.Port());
    QVERIFY(forgot);
    QCOMPARE(forgot->LinkWindow()->LblController->text(), QStringLiteral("The controller has not answered yet"));
    forgot->close();
}

void FrmOrvikControllerTest::sendsByItself_data()
{
    QTest::addColumn<bool>("byInternet");
    QTest::newRow("by LAN") << false;
    QTest::newRow("by Internet, the way last used") << true;
}

void FrmOrvikControllerTest::sendsByItself()
{
    QFETCH(bool, byInternet);
    // The two ways lead to different loopback addresses. The fake controller listens on just the
    // one that the remembered way should take, so a link going the other way would not reach it.
    FakeController controller(byInternet ? QStringLiteral("127.0.0.2") : QStringLiteral("127.0.0.1"));
    Remember(true, byInternet);
    const auto window = Start(controller.Port());
    QVERIFY(window);
    FrmTcpClient &link = *window->LinkWindow();
    QVERIFY(link.CbxSendAutomatically->isChecked());
    // Five seconds after the last change, not before.
    for (int second = 1; second <= 4; ++second) {
        // The short wait lets events run, so a connection made too early would be counted before
        // the check.
        window->Tick();
        QTest::qWait(20);
    }
    QCOMPARE(controller.connections, 0);
    // The fifth tick is when sending is due; a few more are allowed because connecting and sending
    // take several turns of the event loop.
    for (int second = 5; second <= 10 && controller.received.isEmpty(); ++second) {
        window->Tick();
        link.ShowStatus();
        QTest::qWait(50);
    }
    QTRY_VERIFY(controller.received.startsWith(QByteArray::fromStdString(window->Message())));
    controller.Answer("OK");
    QTRY_COMPARE(link.LblController->text(), QStringLiteral("Controller answered at 14:03"));
    // The link closes itself after the answer, and nothing more is sent.
    QTRY_COMPARE_WITH_TIMEOUT(controller.disconnections, 1, 5000);
    // Twenty ticks are four times the delay of five, time enough for a second sending to show
    // itself.
    for (int second = 0; second < 20; ++second)
        window->Tick();
    QTest::qWait(50);
    QCOMPARE(controller.connections, 1);
    QString why;
    // The state file must now hold the message that was answered. An unreadable state gives an
    // empty text here and so fails the check.
    QVERIFY(State().Read(why).value_or("").find("message " + window->Message() + '\n') != std::string::npos);
    window->close();
}

void FrmOrvikControllerTest::nothingSentUnchecked()
{
    FakeController controller;
    Remember(false);
    const auto window = Start(controller.Port());
    QVERIFY(window);
    QVERIFY(window->LinkWindow()->LblController->text().endsWith(
        QStringLiteral("The last changes did not reach it: connect to send")));
    // Fifteen ticks, three times the delay after which a ticked window would have sent.
    for (int second = 0; second < 15; ++second) {
        window->Tick();
        QTest::qWait(10);
    }
    QCOMPARE(controller.connections, 0);
    // Makes the close ask nothing. Otherwise it would stop at the question about the changes the
    // controller lacks.
    window->EndsUnwatched();
    window->close();
    QTest::qWait(50);
    QCOMPARE(controller.connections, 0);
}

void FrmOrvikControllerTest::refusedConnectRetried()
{
    Remember(true);
    const auto window = Start(ClosedPort());
    QVERIFY(window);
    const LinkSocket &socket = *window->LinkWindow()->TcpClient;
    // True while an attempt is under way, that is, in any state but closed and failed.
    const auto linking
        = [&socket] { return socket.State() != LinkSocket::StateClosed && socket.State() != LinkSocket::StateError; };
    std::vector<int> tries;
    // Six tries give five waits, of 61, 121, 301, 601 and 901 ticks, 1985 in all. The limit of
    // 2400 leaves room for the first delay and ends the loop if the tries stop coming.
    for (int second = 1; second <= 2400 && tries.size() < 6; ++second) {
        window->Tick();
        if (linking()) {
            tries.push_back(second);
            // Waits in real time for the refusal before the next tick, so that each attempt takes
            // a single counted second.
            QTRY_COMPARE(socket.State(), int(LinkSocket::StateError));
        }
    }
    std::vector<int> waits;
    for (std::size_t i = 1; i < tries.size(); ++i)
        waits.push_back(tries[i] - tries[i - 1]);
    // Each try is found failed at the tick after it, and tried again so long after that.
    QCOMPARE(waits, (std::vector<int>{1 + 60, 1 + 120, 1 + 300, 1 + 600, 1 + 900}));
    QVERIFY(window->LinkWindow()->TbxError->text().startsWith(QStringLiteral("10061")));
    window->close();
}

void FrmOrvikControllerTest::closeSendsTheLastChanges_data()
{
    QTest::addColumn<bool>("answers");
    QTest::newRow("answered") << true;
    QTest::newRow("never answered") << false;
}

void FrmOrvikControllerTest::closeSendsTheLastChanges()
{
    QFETCH(bool, answers);
    FakeController controller;
    Remember(true);
    const auto window = Start(controller.Port());
    QVERIFY(window);
    FrmTcpClient &link = *window->LinkWindow();
    window->Row(3).OptUit->click();
    // close() returns false because the window is not done: it hides, sends the message, and ends
    // after the answer or the wait for it.
    QVERIFY(!window->close());
    // Saved before anything is sent.
    QVERIFY(IniFixture::Read(m_dir->path()).split('\n').at(2).contains(",0,0,0,0,2,"));
    QVERIFY(!window->isVisible() && !link.isVisible());
    // Makes Message() up to date with the click, for the comparison below.
    window->MakeMessage();
    QTRY_COMPARE(controller.received, QByteArray::fromStdString(window->Message()));
    if (answers) {
        controller.Answer("OK");
        // Ends at the answer, not three seconds after it.
        QTRY_COMPARE_WITH_TIMEOUT(controller.disconnections, 1, 1000);
        QVERIFY(!link.Record().Unanswered(window->Message()));
    } else {
        // Without an answer the link is given up after three seconds; five leave some margin.
        QTRY_COMPARE_WITH_TIMEOUT(controller.disconnections, 1, 5000);
    }
    QCOMPARE(link.TcpClient->State(), int(LinkSocket::StateClosed));
}

void FrmOrvikControllerTest::closeAsksWhatTheControllerLacks_data()
{
    // remembered: what the state file held before the start (none, the
    // controller answered with sending by hand, or automatically); watched:
    // a user's close, else a signal's or the session's end; answer: the
    // key given to the question; then whether it was asked, whether the
    // program ended, and whether the controller was sent the change.
    QTest::addColumn<QString>("remembered");
    QTest::addColumn<bool>("watched");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("ends");
    QTest::addColumn<bool>("sent");
    QTest::newRow("send, the default") << "by hand" << true << int(Qt::Key_Return) << true << true << true;
    QTest::newRow("close without sending") << "by hand" << true << int(Qt::Key_W) << true << true << false;
    QTest::newRow("cancel") << "by hand" << true << int(Qt::Key_Escape) << true << false << false;
    QTest::newRow("a signal asks nothing") << "by hand" << false << 0 << false << true << false;
    QTest::newRow("no controller ever answered") << "nothing" << true << 0 << false << true << false;
    // Ticked to send automatically, the window sends on closing and has no need to ask.
    QTest::newRow("sent automatically") << "automatically" << true << 0 << false << true << true;
}

void FrmOrvikControllerTest::closeAsksWhatTheControllerLacks()
{
    QFETCH(QString, remembered);
    QFETCH(bool, watched);
    QFETCH(int, answer);
    QFETCH(bool, asked);
    QFETCH(bool, ends);
    QFETCH(bool, sent);
    FakeController controller;
    // For "nothing" no state file is written, which is how a first start looks.
    if (remembered != "nothing")
        Remember(remembered == "automatically");
    const QByteArray before = IniFixture::Read(m_dir->path());
    const auto window = Start(controller.Port());
    QVERIFY(window);
    window->activateWindow();
    // The keys sent to the question need an active window, and the question can become active only
    // after this one has been.
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    window->Row(3).OptUit->click();
    window->MakeMessage();
    if (!watched)
        window->EndsUnwatched();
    window->close();
    // Null when no question was made, which the comparison counts as not asked.
    auto *question = window->findChild<QMessageBox *>();
    QCOMPARE(question && question->isVisible(), asked);
    if (asked) {
        QCOMPARE(question->icon(), QMessageBox::Question);
        // The end's wait for the answer, as the question tells it.
        QVERIFY2(question->informativeText().contains(QStringLiteral("or after 3 seconds;")),
            qPrintable(question->informativeText()));
        QTRY_COMPARE(QApplication::activeWindow(), question);
        // W is the button's letter and works with Alt; Return and Escape are pressed by
        // themselves.
        if (answer == Qt::Key_W)
            QTest::keyClick(question, Qt::Key_W, Qt::AltModifier);
        else
            QTest::keyClick(question, Qt::Key(answer));
    }
    QTRY_COMPARE(window->isVisible(), !ends);
    // The file is saved by every end, and by no cancelled one.
    QCOMPARE(IniFixture::Read(m_dir->path()) == before, !ends);
    // The limit of one second is shorter than the three-second wait, so it shows that the end
    // comes with the answer.
    if (sent) {
        QTRY_COMPARE(controller.received, QByteArray::fromStdString(window->Message()));
        controller.Answer("OK");
        QTRY_COMPARE_WITH_TIMEOUT(controller.disconnections, 1, 1000);
    } else {
        QTest::qWait(100);
        QCOMPARE(controller.connections, 0);
    }
    if (!ends) {
        // Asked again at the next close, and the program goes on meanwhile.
        window->close();
        QTRY_VERIFY(window->findChild<QMessageBox *>() && window->findChild<QMessageBox *>()->isVisible());
        // Given while the question is still open. Once the question is closed the window must end,
        // where the same closing without this would count as a cancel.
        window->EndsUnwatched();
        window->findChild<QMessageBox *>()->close();
        QTRY_VERIFY(!window->isVisible());
    }
}

void FrmOrvikControllerTest::startSaysTheLastChangesWereNotSent()
{
    Remember(false);
    const auto window = Start(ClosedPort());
    QVERIFY(window);
    FrmTcpClient &link = *window->LinkWindow();
    const QString unsent
        = QStringLiteral("Controller answered at 09:15 on 20 Dec. The last changes did not reach it: connect to send");
    QCOMPARE(link.LblController->text(), unsent);
    // A tick without an edit must not turn the line into "Changed since": the difference dates
    // from before the start.
    window->Tick();
    QCOMPARE(link.LblController->text(), unsent);
    // A change from then on is a change since.
    window->Row(3).OptUit->click();
    window->Tick();
    QCOMPARE(link.LblController->text(),
        QStringLiteral("Controller answered at 09:15 on 20 Dec. Changed since: connect to send"));
    // Sent by itself, the line says when.
    link.CbxSendAutomatically->click();
    // The countdown starts at the tick that finds the box ticked, with the whole five seconds
    // still to go.
    window->Tick();
    QCOMPARE(link.LblController->text(),
        QStringLiteral("Controller answered at 09:15 on 20 Dec. Changed since: sending in 5 s"));
    // The window is now ready to send, but nothing listens on its port; it is ended here as by a
    // signal, with nobody to ask.
    window->EndsUnwatched();
    window->close();
}

void FrmOrvikControllerTest::unwritableStateToldOnce()
{
    // A file where the state's folder would be: no user can write there.
    QFile blocker(m_dir->filePath(QStringLiteral("state")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    QFile said(m_dir->filePath(QStringLiteral("stderr")));
    QVERIFY(said.open(QIODevice::ReadWrite));
    // Sends what is already buffered to the real standard error before the descriptor is pointed
    // at the file. The copy made next is what restores it.
    std::fflush(stderr);
    const int standardError = ::dup(STDERR_FILENO);
    ::dup2(said.handle(), STDERR_FILENO);
    {
        const auto window = Start(ClosedPort());
        QVERIFY(window);
        // An odd number of clicks on a box that starts unticked leaves it ticked, which shows that
        // a state that cannot be written does not undo the choice.
        for (int i = 0; i < 3; ++i)
            window->LinkWindow()->CbxSendAutomatically->click();
        QVERIFY(window->LinkWindow()->CbxSendAutomatically->isChecked());
        window->close();
    }
    // Done before the descriptor is put back, so that text still buffered lands in the file and is
    // counted.
    std::fflush(stderr);
    ::dup2(standardError, STDERR_FILENO);
    ::close(standardError);
    // The duplicated descriptor shares its position with said, and the writes moved it to the end.
    QVERIFY(said.seek(0));
    const QByteArray text = said.readAll();
    // One report for the three clicks and the close together.
    QCOMPARE(text.count("could not be written"), 1);
    QVERIFY(text.contains(QFile::encodeName(State().Path())));
}

QTEST_MAIN(FrmOrvikControllerTest)
#include "frmorvik_controller_test.moc"
