// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/frmtcpclient.h"
#include "link/linksocket.h"
#include "widgets/notice.h"
#include "widgets/twips.h"

#include "support/fakecontroller.h"
#include "support/loopback.h"
#include "support/paintwatch.h"

#include <QApplication>
#include <QCheckBox>
#include <QGlyphRun>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRawFont>
#include <QSignalSpy>
#include <QTest>
#include <QTextLayout>
#include <QTimer>

#include <memory>

namespace {

// Which of LAN, Internet and Disconnect are enabled; ConnIP always is.
struct Buttons
{
    bool lan;
    bool internet;
    bool disconnect;
    bool operator==(const Buttons &) const = default;
};

Buttons ButtonsOf(const FrmTcpClient &window)
{
    return {window.ButtConnectByLan->isEnabled(), window.ButtConnectByInternet->isEnabled(),
        window.ButtDisconnect->isEnabled()};
}

constexpr Buttons Idle{true, true, false};
constexpr Buttons Linking{false, false, true};

QTimer *TimerWithInterval(QObject *window, int interval)
{
    for (QTimer *timer : window->findChildren<QTimer *>())
        if (timer->interval() == interval)
            return timer;
    return nullptr;
}

char *toString(const Buttons &b)
{
    return QTest::toString(
        QStringLiteral("lan %1 internet %2 disconnect %3").arg(b.lan).arg(b.internet).arg(b.disconnect));
}

} // namespace

class FrmTcpClientTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();

    void opens();
    void userCannotClose();
    void unchangedPollLeavesStateBoxAlone();
    void wholeExchange();
    void laterAnswerReplacesEarlier();
    void disconnectEndsTheAnswersCountdown();
    void peerClosing();
    void refusedConnection();
    void connectWhileConnectedChangesOnlyButtons();
    void connectWhilePendingLetsThePendingOneOn();
    void disconnectWhileClosed();
    void internetAfterLanUsesPort();
    void placeholderHostFailsWithoutLookup();
    void answersShownSafely_data();
    void answersShownSafely();
    void largeAnswerInPieces();
    void controlSymbolsHaveGlyphs();
    void automaticSendLeavesTheFocus();
    void disabledFocusGoesToOnePlace();
    void frontAfterAFailedConnectIsDisconnect();

private:
    FrmTcpClient &Open(const LinkEndpoints &endpoints);
    void WaitForState(const QString &text);

    std::unique_ptr<FrmTcpClient> m_window;
};

void FrmTcpClientTest::cleanup()
{
    if (m_window)
        m_window->Unload();
    m_window.reset();
}

FrmTcpClient &FrmTcpClientTest::Open(const LinkEndpoints &endpoints)
{
    m_window = std::make_unique<FrmTcpClient>(endpoints);
    m_window->show();
    return *m_window;
}

void FrmTcpClientTest::WaitForState(const QString &text)
{
    QTRY_COMPARE_WITH_TIMEOUT(m_window->TbxClientState->text(), text, 5000);
}

void FrmTcpClientTest::controlSymbolsHaveGlyphs()
{
    // The answer's control bytes show as Control Pictures; Liberation, the
    // window's font, has none: the program's own font draws them all.
    FakeController controller;
    FrmTcpClient &window = Open(LoopbackEndpoints(controller.Port()));
    QTest::mouseClick(window.ButtConnectByLan, Qt::LeftButton);
    QTRY_VERIFY(controller.Peer());
    QByteArray controls;
    for (char c = 0; c < 0x20; ++c)
        controls += c;
    controller.Answer(controls + '\x7f');
    QTRY_COMPARE(window.TbxMessageLength->text(), QStringLiteral("33"));
    QTextLayout layout(window.TbxMessage->text(), window.TbxMessage->font());
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    qsizetype drawn = 0;
    for (const QGlyphRun &run : layout.glyphRuns()) {
        QCOMPARE(run.rawFont().familyName(), QStringLiteral("Timers Control Pictures"));
        QVERIFY(!run.glyphIndexes().contains(0));
        drawn += run.glyphIndexes().size();
    }
    QCOMPARE(drawn, 33);
}

void FrmTcpClientTest::opens()
{
    const int closed = ClosedPort();
    FrmTcpClient &window = Open(LoopbackEndpoints(closed));
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.windowTitle(), QStringLiteral("TCP-Client"));
    QVERIFY(!(window.windowFlags()
        & (Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    QCOMPARE(window.minimumSize(), window.maximumSize());
    QCOMPARE(window.TbxMessageLength->text(), QStringLiteral("Len"));
    QCOMPARE(window.TbxMessage->text(), QStringLiteral("Message"));
    QCOMPARE(window.TbxClientState->text(), QStringLiteral("Client State"));
    QCOMPARE(window.TbxError->text(), QStringLiteral("No Error"));
    QCOMPARE(window.ButtConnectByLan->geometry(), TwipsRect(120, 600, 1215, 495));
    QCOMPARE(window.TbxError->geometry(), TwipsRect(5280, 960, 4335, 285));
    QCOMPARE(ButtonsOf(window), (Buttons{true, true, true}));
    QVERIFY(window.ButtIpConnect->isEnabled());
    QVERIFY(!window.Connected());
    // Which controller each connect dials.
    const QString port = QString::number(closed);
    QVERIFY(window.ButtConnectByLan->accessibleDescription().startsWith(
        "Connects to the controller on the local network: 127.0.0.1, port " + port + " (from the build). "));
    QVERIFY(window.ButtConnectByInternet->accessibleDescription().startsWith(
        "Connects to the controller on the Internet: 127.0.0.2, port " + port + " (from the build). "));
    QCOMPARE(window.ButtIpConnect->accessibleDescription(),
        "Does what Connect by Internet does. " + window.ButtConnectByInternet->accessibleDescription());

    // Every control shows whole.
    for (const QWidget *child : window.findChildren<QWidget *>())
        QVERIFY2(window.rect().contains(child->geometry()), qPrintable(child->accessibleName()));
    for (const QLineEdit *box : window.findChildren<QLineEdit *>())
        QVERIFY(!box->accessibleName().isEmpty());

    // The poll runs from the start.
    QVERIFY(TimerWithInterval(&window, 800)->isActive());
    WaitForState(QStringLiteral("Closed"));
}

void FrmTcpClientTest::unchangedPollLeavesStateBoxAlone()
{
    FakeController controller;
    FrmTcpClient &window = Open(LoopbackEndpoints(controller.Port()));
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.ShowStatus();
    // The user double-clicks the state to copy it; the polls that follow
    // repaint nothing and keep the selection.
    QTest::mouseDClick(window.TbxClientState, Qt::LeftButton);
    {
        PaintWatch watch(&window);
        window.ShowStatus();
        window.ShowStatus();
        QCOMPARE(watch.Painted(), QSet<QObject *>());
    }
    QCOMPARE(window.TbxClientState->selectedText(), QStringLiteral("Closed"));
    PaintWatch watch(&window);
    QTest::mouseClick(window.ButtConnectByLan, Qt::LeftButton);
    WaitForState(QStringLiteral("Connected"));
    QVERIFY(watch.Painted().contains(window.TbxClientState));
}

void FrmTcpClientTest::userCannotClose()
{
    FrmTcpClient &window = Open(LoopbackEndpoints(ClosedPort()));
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QVERIFY(!window.close());
    QVERIFY(window.isVisible());
    // And says why, rather than nothing.
    const QList<Notice *> told = window.findChildren<Notice *>(QString(), Qt::FindDirectChildrenOnly);
    QVERIFY(!told.isEmpty());
    QCOMPARE(told.last()->accessibleName(),
        QStringLiteral("The link window closes with the program: close the Timers window to end it"));
    window.Unload();
    QVERIFY(!window.isVisible());
}

void FrmTcpClientTest::wholeExchange()
{
    FakeController controller;
    FrmTcpClient &window = Open(LoopbackEndpoints(controller.Port()));

    QTest::mouseClick(window.ButtConnectByLan, Qt::LeftButton);
    QCOMPARE(ButtonsOf(window), Linking);
    WaitForState(QStringLiteral("Connected"));
    QVERIFY(window.Connected());
    QCOMPARE(controller.connections, 1);

    controller.Answer("HELLO");
    QTRY_COMPARE(window.TbxMessage->text(), QStringLiteral("HELLO"));
    QCOMPARE(window.TbxMessageLength->text(), QStringLiteral("5"));
    QTimer *disconnect = TimerWithInterval(&window, 3000);
    QVERIFY(disconnect->isActive());

    // About three seconds after the answer the link closes by itself.
    QTRY_COMPARE_WITH_TIMEOUT(controller.disconnections, 1, 6000);
    QVERIFY(!disconnect->isActive());
    QVERIFY(!window.Connected());
    QCOMPARE(window.TbxMessage->text(), QString());
    QCOMPARE(window.TbxError->text(), QString());
    QCOMPARE(ButtonsOf(window), Idle);
    QVERIFY(window.ButtIpConnect->isEnabled());
    WaitForState(QStringLiteral("Closed"));
}

void FrmTcpClientTest::laterAnswerReplacesEarlier()
{
    FakeController controller;
    FrmTcpClient &window = Open(LoopbackEndpoints(controller.Port()));
    QTest::mouseClick(window.ButtConnectByLan, Qt::LeftButton);
    QTRY_VERIFY(controller.Peer());
    controller.Answer("first answer");
    QTRY_COMPARE(window.TbxMessage->text(), QStringLiteral("first answer"));
    controller.Answer("OK");
    QTRY_COMPARE(window.TbxMessage->text(), QStringLiteral("OK"));
    QCOMPARE(window.TbxMessageLength->text(), QStringLiteral("2"));
}

void FrmTcpClientTest::disconnectEndsTheAnswersCountdown()
{
    FakeController controller;
    FrmTcpClient &window = Open(LoopbackEndpoints(controller.Port()));
    QTest::mouseClick(window.ButtConnectByLan, Qt::LeftButton);
    QTRY_VERIFY(controller.Peer());
    controller.Answer("OK");
    QTRY_COMPARE(window.TbxMessage->text(), QStringLiteral("OK"));

    // The user disconnects and connects again before the three seconds are up.
    QTest::mouseClick(window.ButtDisconnect, Qt::LeftButton);
    QVERIFY(!TimerWithInterval(&window, 3000)->isActive());
    window.ShowStatus();
    QTest::mouseClick(window.ButtConnectByLan, Qt::LeftButton);
    WaitForState(QStringLiteral("Connected"));
    // Nothing is counting down to close the new link.
    QVERIFY(!TimerWithInterval(&window, 3000)->isActive());
    QCOMPARE(controller.connections, 2);
}

void FrmTcpClientTest::automaticSendLeavesTheFocus()
{
    FakeController controller;
    FrmTcpClient &window = Open(LoopbackEndpoints(controller.Port()));
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    for (QTimer *timer : window.findChildren<QTimer *>())
        timer->setInterval(timer->interval() / 10);
    window.CbxSendAutomatically->setFocus(Qt::TabFocusReason);
    QTest::keyClick(window.CbxSendAutomatically, Qt::Key_Space);
    QVERIFY(window.CbxSendAutomatically->isChecked());
    // A whole automatic send: the wait, the connect, the answer and the link's own close.
    const QSignalSpy moved(qApp, &QApplication::focusChanged);
    const ClockTime now{12, 0, 0};
    for (int second = 0; second < 10 && controller.connections == 0; ++second) {
        window.Offer("A", now);
        QTest::qWait(20);
    }
    QTRY_VERIFY_WITH_TIMEOUT((window.ShowStatus(), window.Connected()), 5000);
    window.Offer("A", now);
    QCOMPARE(window.LblController->text(), QStringLiteral("The controller has not answered yet"));
    window.SendData("A");
    controller.Answer("OK");
    QTRY_COMPARE_WITH_TIMEOUT(controller.disconnections, 1, 5000);
    window.Offer("A", now);
    QCOMPARE(ButtonsOf(window), Idle);
    QCOMPARE(moved.count(), 0);
    QCOMPARE(QApplication::focusWidget(), window.CbxSendAutomatically);
}

void FrmTcpClientTest::disabledFocusGoesToOnePlace()
{
    FakeController controller;
    FrmTcpClient &window = Open(LoopbackEndpoints(controller.Port()));
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    window.ButtConnectByLan->setFocus(Qt::TabFocusReason);
    // Each time the button with the focus is disabled, the focus goes
    // straight to where the link goes on: no other control on the way.
    const QSignalSpy moved(qApp, &QApplication::focusChanged);
    QTest::keyClick(window.ButtConnectByLan, Qt::Key_Space);
    QCOMPARE(QApplication::focusWidget(), window.ButtDisconnect);
    QCOMPARE(moved.count(), 1);
    QTRY_VERIFY(controller.Peer());
    controller.Answer("OK");
    QTRY_COMPARE_WITH_TIMEOUT(controller.disconnections, 1, 6000);
    QCOMPARE(QApplication::focusWidget(), window.ButtConnectByLan);
    QCOMPARE(moved.count(), 2);
}

void FrmTcpClientTest::frontAfterAFailedConnectIsDisconnect()
{
    FrmTcpClient &window = Open(LoopbackEndpoints(ClosedPort()));
    QTest::mouseClick(window.ButtConnectByLan, Qt::LeftButton);
    WaitForState(QStringLiteral("Error"));
    window.BringToFront();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QCOMPARE(QApplication::focusWidget(), window.ButtDisconnect);
    QVERIFY(window.TbxError->accessibleDescription().contains(QStringLiteral("Disconnect comes before a new connect")));
    QTest::keyClick(window.ButtDisconnect, Qt::Key_Space);
    QCOMPARE(QApplication::focusWidget(), window.ButtConnectByLan);
    window.BringToFront();
    QCOMPARE(QApplication::focusWidget(), window.ButtConnectByLan);
}

void FrmTcpClientTest::peerClosing()
{
    FakeController controller;
    FrmTcpClient &window = Open(LoopbackEndpoints(controller.Port()));
    QTest::mouseClick(window.ButtConnectByLan, Qt::LeftButton);
    WaitForState(QStringLiteral("Connected"));

    controller.Peer()->disconnectFromHost();
    WaitForState(QStringLiteral("Peer is closing"));
    QVERIFY(!window.Connected());
    WaitForState(QStringLiteral("Closed"));
    // The buttons wait for the user's Disconnect.
    QCOMPARE(ButtonsOf(window), Linking);
    QCOMPARE(window.TbxError->text(), QStringLiteral("No Error"));
}

void FrmTcpClientTest::refusedConnection()
{
    FrmTcpClient &window = Open(LoopbackEndpoints(ClosedPort()));
    QSignalSpy errors(window.TcpClient, &LinkSocket::Error);
    window.ButtConnectByLan->setFocus();
    QTest::keyClick(window.ButtConnectByLan, Qt::Key_Space);
    // The pressed button is disabled: the focus moves on to Disconnect.
    QCOMPARE(window.focusWidget(), window.ButtDisconnect);
    QTRY_COMPARE(errors.count(), 1);
    // Number and description run together; the empty help-file name adds nothing.
    QCOMPARE(window.TbxError->text(), "10061" + errors.first().at(1).toString());
    QVERIFY(!errors.first().at(1).toString().isEmpty());
    WaitForState(QStringLiteral("Error"));
    QCOMPARE(ButtonsOf(window), Linking);
    QVERIFY(window.ButtIpConnect->isEnabled());

    QTest::mouseClick(window.ButtDisconnect, Qt::LeftButton);
    QCOMPARE(window.TbxError->text(), QString());
    QCOMPARE(ButtonsOf(window), Idle);
    window.ShowStatus();
    QCOMPARE(window.TbxClientState->text(), QStringLiteral("Closed"));
}

void FrmTcpClientTest::connectWhileConnectedChangesOnlyButtons()
{
    FakeController controller;
    FrmTcpClient &window = Open(LoopbackEndpoints(controller.Port()));
    QTest::mouseClick(window.ButtConnectByLan, Qt::LeftButton);
    WaitForState(QStringLiteral("Connected"));
    QSignalSpy errors(window.TcpClient, &LinkSocket::Error);

    for (QPushButton *button : {window.ButtIpConnect, window.ButtConnectByLan, window.ButtConnectByInternet}) {
        // The user may have re-enabled the others by hand; only the buttons change.
        window.ButtConnectByLan->setEnabled(true);
        window.ButtConnectByInternet->setEnabled(true);
        button->click();
        QCOMPARE(ButtonsOf(window), Linking);
    }
    window.ShowStatus();
    QVERIFY(window.Connected());
    QCOMPARE(errors.count(), 0);
    QCOMPARE(controller.connections, 1);
}

void FrmTcpClientTest::connectWhilePendingLetsThePendingOneOn()
{
    FakeController controller;
    FrmTcpClient &window = Open(LoopbackEndpoints(controller.Port()));
    QSignalSpy errors(window.TcpClient, &LinkSocket::Error);
    QTest::mouseClick(window.ButtConnectByLan, Qt::LeftButton);
    // No event has run since: the LAN connect is still pending.
    QCOMPARE(window.TcpClient->State(), int(LinkSocket::StateConnecting));
    QTest::mouseClick(window.ButtIpConnect, Qt::LeftButton);
    QCOMPARE(errors.count(), 1);
    QCOMPARE(window.TbxError->text(), QStringLiteral("10037Invalid operation at current state"));

    // The pending connect is the one the user sees and the one that is sent to.
    WaitForState(QStringLiteral("Connected"));
    QVERIFY(window.Connected());
    window.TcpClient->SendData("0001000104200480 ");
    QTRY_COMPARE(controller.received, QByteArray("0001000104200480 "));
    QCOMPARE(controller.connections, 1);
    QCOMPARE(ButtonsOf(window), Linking);
}

void FrmTcpClientTest::disconnectWhileClosed()
{
    FrmTcpClient &window = Open(LoopbackEndpoints(ClosedPort()));
    QTest::mouseClick(window.ButtDisconnect, Qt::LeftButton);
    QCOMPARE(window.TbxMessage->text(), QString());
    QCOMPARE(window.TbxError->text(), QString());
    QCOMPARE(window.TbxMessageLength->text(), QStringLiteral("Len"));
    QCOMPARE(ButtonsOf(window), Idle);
    QVERIFY(window.ButtIpConnect->isEnabled());
    QCOMPARE(window.TcpClient->State(), int(LinkSocket::StateClosed));
}

void FrmTcpClientTest::internetAfterLanUsesPort()
{
    FakeController lan(QStringLiteral("127.0.0.1"));
    FakeController internet(QStringLiteral("127.0.0.2"), quint16(lan.Port()));
    QVERIFY(internet.IsListening());
    FrmTcpClient &window = Open(LoopbackEndpoints(lan.Port()));

    QTest::mouseClick(window.ButtConnectByLan, Qt::LeftButton);
    WaitForState(QStringLiteral("Connected"));
    QTest::mouseClick(window.ButtDisconnect, Qt::LeftButton);

    window.ShowStatus();
    for (QPushButton *button : {window.ButtConnectByInternet, window.ButtIpConnect}) {
        QTest::mouseClick(button, Qt::LeftButton);
        WaitForState(QStringLiteral("Connected"));
        QTest::mouseClick(window.ButtDisconnect, Qt::LeftButton);
        window.ShowStatus();
    }
    QCOMPARE(lan.connections, 1);
    QCOMPARE(internet.connections, 2);
}

void FrmTcpClientTest::placeholderHostFailsWithoutLookup()
{
    FrmTcpClient &window = Open({QStringLiteral("127.0.0.1"), QStringLiteral("Fill in yours"), ClosedPort()});
    QTest::mouseClick(window.ButtConnectByInternet, Qt::LeftButton);
    // Straight away: no lookup was started, so none has to fail first.
    QVERIFY2(
        window.TbxError->text().startsWith(QStringLiteral("11001Host not found")), qPrintable(window.TbxError->text()));
    window.ShowStatus();
    QCOMPARE(window.TbxClientState->text(), QStringLiteral("Error"));
    // Too wide for its box, the error is read and shown whole with the box's help.
    const QString help = window.TbxError->accessibleDescription();
    QVERIFY2(help.endsWith(" Now: " + window.TbxError->text()), qPrintable(help));
    QTest::mouseClick(window.ButtDisconnect, Qt::LeftButton);
    QVERIFY(!window.TbxError->accessibleDescription().contains(" Now: "));
}

void FrmTcpClientTest::answersShownSafely_data()
{
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<QString>("shown");
    QTest::newRow("control bytes are shown, not obeyed")
        << QByteArray("a\0b\r\n\tc\x1b[2J\x7f", 12) << QStringLiteral("a␀b␍␊␉c␛[2J␡");
    QTest::newRow("8-bit text in the code page") << QByteArray("caf\xe9 \x80\x81") << QStringLiteral("café €�");
}

void FrmTcpClientTest::answersShownSafely()
{
    QFETCH(QByteArray, answer);
    QFETCH(QString, shown);
    FakeController controller;
    FrmTcpClient &window = Open(LoopbackEndpoints(controller.Port()));
    QTest::mouseClick(window.ButtConnectByLan, Qt::LeftButton);
    QTRY_VERIFY(controller.Peer());
    controller.Answer(answer);
    QTRY_COMPARE(window.TbxMessage->text(), shown);
    QCOMPARE(window.TbxMessageLength->text(), QString::number(answer.size()));
}

void FrmTcpClientTest::largeAnswerInPieces()
{
    FakeController controller;
    FrmTcpClient &window = Open(LoopbackEndpoints(controller.Port()));
    QTest::mouseClick(window.ButtConnectByLan, Qt::LeftButton);
    QTRY_VERIFY(controller.Peer());

    // Each arrival shows the length of what it fetched; together they are the whole answer.
    qint64 total = 0;
    int arrivals = 0;
    int longestShown = 0;
    connect(window.TcpClient, &LinkSocket::DataArrival, this, [&] {
        ++arrivals;
        total += window.TbxMessageLength->text().toLongLong();
        longestShown = std::max(longestShown, int(window.TbxMessage->text().size()));
    });
    const QByteArray answer(4 * 1024 * 1024, 'x');
    controller.Answer(answer);
    QTRY_COMPARE_WITH_TIMEOUT(total, qint64(answer.size()), 20000);
    QVERIFY(arrivals > 1);
    QVERIFY(longestShown <= 4096);
    QVERIFY(window.TbxMessage->text().endsWith(QChar(0x2026)));
}

QTEST_MAIN(FrmTcpClientTest)
#include "frmtcpclient_test.moc"
