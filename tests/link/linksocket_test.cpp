// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/linksocket.h"

#include "support/fakecontroller.h"

#include <QSignalSpy>
#include <QTest>

namespace {

struct ErrorReport
{
    int number = 0;
    QString description;
};

ErrorReport LastError(const QSignalSpy &spy)
{
    const QList<QVariant> args = spy.last();
    return {args.at(0).toInt(), args.at(1).toString()};
}

} // namespace

class LinkSocketTest : public QObject
{
    Q_OBJECT

private slots:
    void connectsSendsAndFetches();
    void peerCloseHoldsUntilClose();
    void refusedConnectIsAnError();
    void notAHostFailsAtOnce_data();
    void notAHostFailsAtOnce();
    void connectWhileNotClosedIsRefused();
    void closeOfClosedDoesNothing();
    void sendWhileNotConnectedSendsNothing();
    void queueStaysBoundedWhenPeerStopsReading();
};

void LinkSocketTest::connectsSendsAndFetches()
{
    FakeController controller;
    LinkSocket socket(controller.Port());
    QSignalSpy errors(&socket, &LinkSocket::Error);
    QSignalSpy arrivals(&socket, &LinkSocket::DataArrival);
    QCOMPARE(socket.State(), int(LinkSocket::StateClosed));

    socket.SetRemoteHost(QStringLiteral("127.0.0.1"));
    socket.Connect();
    QCOMPARE(socket.State(), int(LinkSocket::StateConnecting));
    QTRY_COMPARE(socket.State(), int(LinkSocket::StateConnected));

    socket.SendData("0001000199998888 ");
    QTRY_COMPARE(controller.received, QByteArray("0001000199998888 "));

    // Every byte comes through as it was, NUL and 8-bit bytes too.
    const QByteArray answer("OK\0\r\n\xff", 6);
    controller.Answer(answer);
    QTRY_VERIFY(arrivals.count() > 0);
    QTRY_COMPARE(arrivals.last().first().toLongLong(), qint64(answer.size()));
    QCOMPARE(socket.GetData(), answer);
    QCOMPARE(socket.GetData(), QByteArray());
    QCOMPARE(errors.count(), 0);

    socket.Close();
    QCOMPARE(socket.State(), int(LinkSocket::StateClosed));
    QTRY_COMPARE(controller.disconnections, 1);
}

void LinkSocketTest::peerCloseHoldsUntilClose()
{
    FakeController controller;
    LinkSocket socket(controller.Port());
    QSignalSpy errors(&socket, &LinkSocket::Error);
    socket.SetRemoteHost(QStringLiteral("127.0.0.1"));
    socket.Connect();
    QTRY_VERIFY(controller.Peer());
    QTRY_COMPARE(socket.State(), int(LinkSocket::StateConnected));

    controller.Peer()->disconnectFromHost();
    QTRY_COMPARE(socket.State(), int(LinkSocket::StatePeerClosing));
    QTest::qWait(50);
    QCOMPARE(socket.State(), int(LinkSocket::StatePeerClosing));
    QCOMPARE(errors.count(), 0);
    socket.Close();
    QCOMPARE(socket.State(), int(LinkSocket::StateClosed));
}

void LinkSocketTest::refusedConnectIsAnError()
{
    LinkSocket socket(ClosedPort());
    QSignalSpy errors(&socket, &LinkSocket::Error);
    socket.SetRemoteHost(QStringLiteral("127.0.0.1"));
    socket.Connect();
    QTRY_COMPARE(errors.count(), 1);
    QCOMPARE(LastError(errors).number, 10061);
    QCOMPARE(errors.last().size(), 7);
    QCOMPARE(errors.last().at(4).toString(), QString());
    QCOMPARE(socket.State(), int(LinkSocket::StateError));
    socket.Close();
    QCOMPARE(socket.State(), int(LinkSocket::StateClosed));
}

void LinkSocketTest::notAHostFailsAtOnce_data()
{
    QTest::addColumn<QString>("host");
    QTest::addColumn<int>("port");
    QTest::addColumn<int>("number");
    QTest::newRow("the placeholder") << "Fill in yours" << 4712 << 11001;
    QTest::newRow("empty") << "" << 4712 << 11001;
    QTest::newRow("a label too long") << QString(64, 'a') + ".example" << 4712 << 11001;
    QTest::newRow("a port past 16 bits") << "127.0.0.1" << 70000 << 10022;
    QTest::newRow("port 0") << "127.0.0.1" << 0 << 10022;
}

void LinkSocketTest::notAHostFailsAtOnce()
{
    QFETCH(QString, host);
    QFETCH(int, port);
    QFETCH(int, number);
    LinkSocket socket(port);
    QSignalSpy errors(&socket, &LinkSocket::Error);
    socket.SetRemoteHost(host);
    socket.Connect();
    // At once: no lookup was started.
    QCOMPARE(errors.count(), 1);
    QCOMPARE(LastError(errors).number, number);
    QCOMPARE(socket.State(), int(LinkSocket::StateError));
    socket.Close();
    QCOMPARE(socket.State(), int(LinkSocket::StateClosed));
}

void LinkSocketTest::connectWhileNotClosedIsRefused()
{
    FakeController controller;
    LinkSocket socket(controller.Port());
    QSignalSpy errors(&socket, &LinkSocket::Error);
    socket.SetRemoteHost(QStringLiteral("127.0.0.1"));
    socket.Connect();
    QTRY_COMPARE(socket.State(), int(LinkSocket::StateConnected));
    socket.Connect();
    QCOMPARE(errors.count(), 1);
    QCOMPARE(LastError(errors).number, 10037);
    // The connection that stands is left as it is.
    QCOMPARE(socket.State(), int(LinkSocket::StateConnected));
    QCOMPARE(controller.connections, 1);
}

void LinkSocketTest::closeOfClosedDoesNothing()
{
    LinkSocket socket(ClosedPort());
    QSignalSpy errors(&socket, &LinkSocket::Error);
    socket.Close();
    socket.Close();
    QCOMPARE(socket.State(), int(LinkSocket::StateClosed));
    QCOMPARE(socket.GetData(), QByteArray());
    QCOMPARE(errors.count(), 0);
}

void LinkSocketTest::sendWhileNotConnectedSendsNothing()
{
    FakeController controller;
    LinkSocket socket(controller.Port());
    QSignalSpy errors(&socket, &LinkSocket::Error);
    socket.SendData("closed");
    QCOMPARE(socket.State(), int(LinkSocket::StateClosed));

    socket.SetRemoteHost(QStringLiteral("127.0.0.1"));
    socket.Connect();
    QTRY_VERIFY(controller.Peer());
    controller.Peer()->disconnectFromHost();
    QTRY_COMPARE(socket.State(), int(LinkSocket::StatePeerClosing));
    // A tick between the peer's close and the next poll: the poll must still see it.
    socket.SendData("late");
    QCOMPARE(socket.State(), int(LinkSocket::StatePeerClosing));
    QCOMPARE(errors.count(), 0);
    QCOMPARE(controller.received, QByteArray());
}

void LinkSocketTest::queueStaysBoundedWhenPeerStopsReading()
{
    FakeController controller;
    controller.reading = false;
    LinkSocket socket(controller.Port());
    socket.SetRemoteHost(QStringLiteral("127.0.0.1"));
    socket.Connect();
    QTRY_COMPARE(socket.State(), int(LinkSocket::StateConnected));
    const QTcpSocket *tcp = socket.findChild<QTcpSocket *>();
    const std::string message(544, '0');

    // Once the kernel's buffers are full, sends queue up to the bound and no further.
    qint64 queued = 0;
    for (int k = 0; k < 100000 && queued < LinkSocket::MaxQueued; ++k) {
        socket.SendData(message);
        QCoreApplication::processEvents();
        queued = tcp->bytesToWrite();
    }
    QVERIFY(queued >= LinkSocket::MaxQueued);
    for (int k = 0; k < 1000; ++k) {
        socket.SendData(message);
        QCoreApplication::processEvents();
        QVERIFY(tcp->bytesToWrite() <= LinkSocket::MaxQueued + qint64(message.size()));
    }
    QCOMPARE(socket.State(), int(LinkSocket::StateConnected));
}

QTEST_GUILESS_MAIN(LinkSocketTest)
#include "linksocket_test.moc"
