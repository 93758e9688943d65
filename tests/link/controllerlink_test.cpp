// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/controllerlink.h"
#include "link/linksocket.h"

#include "support/fakecontroller.h"
#include "support/loopback.h"

#include <QElapsedTimer>
#include <QTemporaryFile>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <unistd.h>

namespace {

// What the program writes on standard error meanwhile.
class StandardError
{
public:
    StandardError()
    {
        m_file.open();
        std::fflush(stderr);
        m_saved = ::dup(STDERR_FILENO);
        ::dup2(m_file.handle(), STDERR_FILENO);
    }
    ~StandardError() { Restore(); }
    QByteArray Text()
    {
        Restore();
        m_file.seek(0);
        return m_file.readAll();
    }

private:
    void Restore()
    {
        if (m_saved < 0)
            return;
        std::fflush(stderr);
        ::dup2(m_saved, STDERR_FILENO);
        ::close(m_saved);
        m_saved = -1;
    }

    QTemporaryFile m_file;
    int m_saved = -1;
};

ClockTime Noon()
{
    return {12, 0, 0};
}

} // namespace

// The waits for an answer on the link, where the link window and the
// windowless send do not show them apart.
class ControllerLinkTest : public QObject
{
    Q_OBJECT

private slots:
    void endWaitsForTheAnswer_data();
    void endWaitsForTheAnswer();
    void anEarlierMessagesAnswerIsNotWaitedFor();
};

void ControllerLinkTest::endWaitsForTheAnswer_data()
{
    QTest::addColumn<QString>("peer");
    QTest::addColumn<QByteArray>("said");
    // How long the end may take, at the most, in ms.
    QTest::addColumn<int>("within");
    QTest::newRow("answered") << "answers" << QByteArray() << 2000;
    QTest::newRow("nothing listening")
        << "none"
        << QByteArray("timers: the last changes could not be sent to the controller (10061Connection refused).\n")
        << 2000;
    // At once, not at the end of the wait.
    QTest::newRow("closed without an answer")
        << "closes"
        << QByteArray("timers: the last changes could not be sent to the controller (Peer is closing: the controller "
                      "closed the link without an answer).\n")
        << 2000;
    QTest::newRow("silent") << "silent"
                            << QByteArray("timers: the last changes could not be sent to the controller (no answer in "
                                          "3 s).\n")
                            << 5000;
}

void ControllerLinkTest::endWaitsForTheAnswer()
{
    QFETCH(QString, peer);
    QFETCH(QByteArray, said);
    QFETCH(int, within);
    FakeController controller;
    connect(&controller.Server(), &QTcpServer::newConnection, this, [&controller, peer] {
        QTcpSocket *socket = controller.Peer();
        connect(socket, &QTcpSocket::readyRead, &controller, [&controller, socket, peer] {
            if (peer == QStringLiteral("answers"))
                controller.Answer("OK");
            else if (peer == QStringLiteral("closes"))
                socket->disconnectFromHost();
        });
    });
    ControllerLink link(LoopbackEndpoints(peer == QStringLiteral("none") ? ClosedPort() : controller.Port()), {}, Noon);
    link.Start("0001000107000800 ");
    bool done = false;
    QElapsedTimer clock;
    clock.start();
    StandardError error;
    QVERIFY(link.HoldEndForSend(
        "0002000107000800 ", [&done] { done = true; }, true));
    QTRY_VERIFY_WITH_TIMEOUT(done, within);
    QCOMPARE(error.Text(), said);
    QCOMPARE(!link.Record().Unanswered("0002000107000800 "), said.isEmpty());
    if (peer != QStringLiteral("none"))
        QCOMPARE(controller.received.left(17), QByteArray("0002000107000800 "));
    QVERIFY(clock.elapsed() < within);
}

void ControllerLinkTest::anEarlierMessagesAnswerIsNotWaitedFor()
{
    // The answer to what the tick sent before a script's send came is not
    // the answer to the schedule the script sends.
    FakeController controller;
    ControllerLink link(LoopbackEndpoints(controller.Port()), {}, Noon);
    link.Connect(false);
    QTRY_VERIFY((link.Poll(), link.Connected()));
    link.Send("0001000107000800 ");
    QTRY_COMPARE(controller.received, QByteArray("0001000107000800 "));
    std::optional<std::pair<bool, QString>> reported;
    link.SendForScript("0002000107000800 ", false, std::nullopt, [&reported](bool answered, const QString &text) {
        reported = {answered, text};
    });
    controller.Answer("EARLIER");
    QTRY_COMPARE(link.Record().State().Answered, std::optional<std::string>("0001000107000800 "));
    QTRY_COMPARE(controller.received, QByteArray("0001000107000800 0002000107000800 "));
    QVERIFY(!reported);
    controller.Answer("OK");
    QTRY_VERIFY(reported);
    QCOMPARE(*reported, std::pair(true, QStringLiteral("Controller answered: OK")));
}

QTEST_GUILESS_MAIN(ControllerLinkTest)
#include "controllerlink_test.moc"
