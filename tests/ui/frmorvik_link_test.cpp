// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/frmtcpclient.h"
#include "settings/inifile.h"
#include "ui/frmorvik.h"

#include "support/fakecontroller.h"
#include "support/inifixture.h"
#include "support/loopback.h"

#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

// What the schedule window sends through the link window.
class FrmOrvikLinkTest : public QObject
{
    Q_OBJECT

private slots:
    void linkWindowOpensBeside();
    void sendsWholeMessageEachTickWhileConnected();
    void failedStartUpOpensNoLinkWindow();
};

void FrmOrvikLinkTest::linkWindowOpensBeside()
{
    QTemporaryDir dir;
    QVERIFY(IniFixture::Write(dir.path(), IniFixture::Text()));
    // Nothing listens on a closed port, so this test needs no controller.
    FrmOrvik window([] { return ClockTime{}; }, IniFile(dir.path()), LoopbackEndpoints(ClosedPort()));
    QCOMPARE(window.Load(), QString());
    window.show();
    FrmTcpClient *link = window.LinkWindow();
    QVERIFY(link);
    QVERIFY(link->isVisible());
    QVERIFY(link->isWindow());
    // A modal link window would block the schedule window beside it.
    QVERIFY(!link->isModal());

    window.close();
    QVERIFY(!link->isVisible());
}

void FrmOrvikLinkTest::sendsWholeMessageEachTickWhileConnected()
{
    QTemporaryDir dir;
    QVERIFY(IniFixture::Write(dir.path(), IniFixture::Text({{1, "\"Porch lamp\",420,480,1080,1380,0,30,70"}})));
    FakeController controller;
    FrmOrvik window([] { return ClockTime{7, 30, 0}; }, IniFile(dir.path()), LoopbackEndpoints(controller.Port()));
    QCOMPARE(window.Load(), QString());
    // The test ticks by hand.
    for (QTimer *timer : window.findChildren<QTimer *>(Qt::FindDirectChildrenOnly))
        timer->stop();
    FrmTcpClient &link = *window.LinkWindow();

    // This tick builds a message with no link to carry it. The empty comparison below shows that
    // it is not kept and sent on connecting.
    window.Tick();
    QTest::mouseClick(link.ButtConnectByLan, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(link.Connected(), 5000);
    QCOMPARE(controller.received, QByteArray());

    window.Tick();
    const QByteArray message = QByteArray::fromStdString(window.Message());
    // A record is 16 digits and a space. Channel 1 runs on its timer and takes two records, one
    // for each pair of times; the other 15 take one each: 15 + 2 = 17 records, 289 bytes.
    QCOMPARE(message.size(), 17 * 17);
    // The times are minutes since midnight in four digits: 0420 is 07:00 and 0480 is 08:00.
    QCOMPARE(message.left(34), QByteArray("0001000104200480 0001000110801380 "));
    QTRY_COMPARE(controller.received, message);
    window.Tick();
    // The schedule has not changed, yet the whole message goes out again at the second tick.
    QTRY_COMPARE(controller.received, message + message);

    // Once disconnected, the message is still rebuilt but not sent.
    QTest::mouseClick(link.ButtDisconnect, Qt::LeftButton);
    QTRY_COMPARE(controller.disconnections, 1);
    window.Tick();
    // A message that must not come cannot be polled for, so the test gives it time to arrive.
    QTest::qWait(100);
    QCOMPARE(controller.received, message + message);
}

void FrmOrvikLinkTest::failedStartUpOpensNoLinkWindow()
{
    QTemporaryDir dir;
    FrmOrvik window([] { return ClockTime{}; }, IniFile(dir.path()), LoopbackEndpoints(ClosedPort()));
    // The folder is empty, so the load has no settings file to read.
    QVERIFY(!window.Load().isEmpty());
    QCOMPARE(window.LinkWindow(), nullptr);
    // A close has to work without a link window as well.
    window.close();
}

QTEST_MAIN(FrmOrvikLinkTest)
#include "frmorvik_link_test.moc"
