// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/frmtcpclient.h"
#include "link/linksocket.h"
#include "settings/inifile.h"
#include "ui/frmorvik.h"

#include "support/fakecontroller.h"
#include "support/inifixture.h"
#include "support/loopback.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// Controllers that misbehave: whatever they do, the windows go on ticking,
// and the state and error texts stay true.
class FrmOrvikBadPeersTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init() before and cleanup() after each test, so a test starts with a fresh
    // controller, window and file.
    void init();
    void cleanup();

    void neverAnswers();
    void answersByteByByte();
    void answersTenMegabytes();
    void closesWhileBeingSent();
    void resetsTheConnection();
    void stopsReading();
    void hundredConnectAndDisconnectClicks();

private:
    void Connect();
    void KeepsTicking();
    void EndsClosed();

    // Members are destroyed in reverse order, so the window goes before the controller it talks to
    // and the folder it saves in.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<FakeController> m_controller;
    std::unique_ptr<FrmOrvik> m_window;
    // Belongs to the window and is valid from init() until cleanup() resets m_window.
    FrmTcpClient *m_link = nullptr;
    int m_seconds = 0;
};

void FrmOrvikBadPeersTest::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(IniFixture::Write(m_dir->path(), IniFixture::Text({{1, "\"Porch lamp\",420,480,1080,1380,0,30,70"}})));
    m_controller = std::make_unique<FakeController>();
    // A clock a second on at every reading, so the time box changes at every tick.
    m_window = std::make_unique<FrmOrvik>(
        [this] {
            ++m_seconds;
            // The hour stays at 7 while minutes and seconds follow the count: reading 75 gives
            // 7:01:15.
            return ClockTime{7, m_seconds / 60 % 60, m_seconds % 60};
        },
        IniFile(m_dir->path()), LoopbackEndpoints(m_controller->Port()));
    QVERIFY(m_window->Load().isEmpty());
    m_window->show();
    m_link = m_window->LinkWindow();
}

void FrmOrvikBadPeersTest::cleanup()
{
    // The window goes first, so its link is gone before the controller at the other end.
    m_window.reset();
    m_controller.reset();
}

void FrmOrvikBadPeersTest::Connect()
{
    QTest::mouseClick(m_link->ButtConnectByLan, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(m_link->Connected(), 5000);
}

// Takes the time box by its accessible name and waits up to three seconds for its text to change.
// A window stuck in a blocking call could not repaint it, so the check fails if the link holds up
// the event loop.
void FrmOrvikBadPeersTest::KeepsTicking()
{
    QLineEdit *time = nullptr;
    for (QLineEdit *box : m_window->findChildren<QLineEdit *>())
        if (box->accessibleName() == QLatin1String("Current time"))
            time = box;
    const QString before = time->text();
    QTRY_VERIFY_WITH_TIMEOUT(time->text() != before, 3000);
}

// Once the link is down: "Closed", no error invented, Disconnect restores the buttons.
void FrmOrvikBadPeersTest::EndsClosed()
{
    QTRY_COMPARE_WITH_TIMEOUT(m_link->TbxClientState->text(), QStringLiteral("Closed"), 5000);
    QVERIFY(!m_link->Connected());
    QTest::mouseClick(m_link->ButtDisconnect, Qt::LeftButton);
    QVERIFY(m_link->ButtConnectByLan->isEnabled());
    QVERIFY(!m_link->ButtDisconnect->isEnabled());
}

void FrmOrvikBadPeersTest::neverAnswers()
{
    Connect();
    const qsizetype message = qsizetype(m_window->Message().size());
    // Two full messages must arrive, which shows that the link goes on sending although no answer
    // comes.
    QTRY_VERIFY_WITH_TIMEOUT(m_controller->received.size() >= 2 * message, 5000);
    KeepsTicking();
    QCOMPARE(m_link->TbxClientState->text(), QStringLiteral("Connected"));
    QCOMPARE(m_link->TbxMessage->text(), QStringLiteral("Message"));
    QCOMPARE(m_link->TbxError->text(), QStringLiteral("No Error"));
}

void FrmOrvikBadPeersTest::answersByteByByte()
{
    Connect();
    // Each byte is shown before the next is sent, so that a busy machine
    // cannot join two of them into one arrival.
    for (const char c : QByteArray("OK 1234")) {
        m_controller->Answer(QByteArray(1, c));
        QTRY_COMPARE(m_link->TbxMessage->text(), QString(QLatin1Char(c)));
        // The message box holds the latest arrival, not the answer gathered so far, so the length
        // stays 1.
        QCOMPARE(m_link->TbxMessageLength->text(), QStringLiteral("1"));
    }
    KeepsTicking();
    // Three seconds after the first byte, not the last.
    QTRY_COMPARE_WITH_TIMEOUT(m_controller->disconnections, 1, 5000);
    EndsClosed();
}

void FrmOrvikBadPeersTest::answersTenMegabytes()
{
    Connect();
    m_controller->Answer(QByteArray(10 * 1024 * 1024, 'y'));
    // Checked while the 10 MiB may still be arriving, and again below once the link has dropped
    // the connection.
    KeepsTicking();
    QTRY_COMPARE_WITH_TIMEOUT(m_controller->disconnections, 1, 8000);
    KeepsTicking();
    EndsClosed();
}

void FrmOrvikBadPeersTest::closesWhileBeingSent()
{
    Connect();
    // Waits for the first bytes, so the close falls after sending has begun.
    QTRY_VERIFY_WITH_TIMEOUT(!m_controller->received.isEmpty(), 3000);
    m_controller->Peer()->disconnectFromHost();
    EndsClosed();
    // Read after EndsClosed() has clicked Disconnect, when the box is empty; on a live link it
    // says "No Error".
    QCOMPARE(m_link->TbxError->text(), QString());
    KeepsTicking();
}

void FrmOrvikBadPeersTest::resetsTheConnection()
{
    Connect();
    m_controller->Reset();
    // A passing state that has to be caught before EndsClosed() waits for "Closed".
    QTRY_COMPARE_WITH_TIMEOUT(m_link->TbxClientState->text(), QStringLiteral("Peer is closing"), 3000);
    QCOMPARE(m_link->TbxError->text(), QStringLiteral("No Error"));
    EndsClosed();
    KeepsTicking();
}

void FrmOrvikBadPeersTest::stopsReading()
{
    // Set before connecting, so that nothing is read from the start and what the window sends
    // piles up.
    m_controller->reading = false;
    Connect();
    KeepsTicking();
    KeepsTicking();
    QCOMPARE(m_link->TbxClientState->text(), QStringLiteral("Connected"));
}

void FrmOrvikBadPeersTest::hundredConnectAndDisconnectClicks()
{
    // The first connect makes the socket's inner objects; after that nothing may pile up.
    QTest::mouseClick(m_link->ButtConnectByLan, Qt::LeftButton);
    QTest::mouseClick(m_link->ButtDisconnect, Qt::LeftButton);
    // Counted after one full round; the loop starts at 1 and adds 99 more, which must leave the
    // number of children unchanged.
    const int children = int(m_link->findChildren<QObject *>().size());
    for (int k = 1; k < 100; ++k) {
        QTest::mouseClick(m_link->ButtConnectByLan, Qt::LeftButton);
        QTest::mouseClick(m_link->ButtDisconnect, Qt::LeftButton);
    }
    // Brings the texts up to date at once instead of waiting for a tick.
    m_link->ShowStatus();
    QCOMPARE(m_link->TbxClientState->text(), QStringLiteral("Closed"));
    QCOMPARE(m_link->TbxError->text(), QString());
    QVERIFY(m_link->ButtConnectByLan->isEnabled());
    QCOMPARE(int(m_link->findChildren<QObject *>().size()), children);
    // A Disconnect may come before its connection is made, so the controller can see fewer than
    // 100. Those it did see must also have ended.
    QTRY_COMPARE(m_controller->disconnections, m_controller->connections);
    QVERIFY(m_controller->connections <= 100);

    // And the link still works.
    Connect();
    KeepsTicking();
}

QTEST_MAIN(FrmOrvikBadPeersTest)
#include "frmorvik_badpeers_test.moc"
