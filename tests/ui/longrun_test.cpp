// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/frmtcpclient.h"
#include "link/linksocket.h"
#include "settings/inifile.h"
#include "ui/chanrow.h"
#include "ui/frmorvik.h"

#include "support/fakecontroller.h"
#include "support/heapbytes.h"
#include "support/inifixture.h"
#include "support/loopback.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {

// Porch lamp: on 07:00-08:00 and 18:00-23:00.
const QByteArray PorchLamp = "\"Porch lamp\",420,480,1080,1380,0,30,70";

bool PorchLampOnAt(int minute)
{
    return (minute >= 420 && minute < 480) || (minute >= 1080 && minute < 1380);
}

// Growth allowed between an early and a late reading: far less than one
// leaked byte a tick or a cycle would add up to.
constexpr std::ptrdiff_t Slack = 64 * 1024;

} // namespace

// Months on a desktop, compressed: the tick and the link run on and on.
class LongRunTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void dayOfTicksAcrossMidnight();
    void clockJumps();
    void thousandLinkCycles();

private:
    ClockTime m_now;
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<FakeController> m_controller;
    std::unique_ptr<FrmOrvik> m_window;
};

void LongRunTest::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(IniFixture::Write(m_dir->path(), IniFixture::Text({{1, PorchLamp}})));
    m_controller = std::make_unique<FakeController>();
    m_window = std::make_unique<FrmOrvik>(
        [this] { return m_now; }, IniFile(m_dir->path()), LoopbackEndpoints(m_controller->Port()));
    QVERIFY(m_window->Load().isEmpty());
    // The test ticks by hand.
    for (QTimer *timer : m_window->findChildren<QTimer *>(Qt::FindDirectChildrenOnly))
        timer->stop();
}

void LongRunTest::cleanup()
{
    m_window.reset();
    m_controller.reset();
}

void LongRunTest::dayOfTicksAcrossMidnight()
{
    const QCheckBox *porchLamp = m_window->Row(1).CbxChanOn;
    std::size_t early = 0;
    // From noon to noon, a tick a second.
    for (int tick = 0; tick < 86400; ++tick) {
        const int second = (12 * 3600 + tick) % 86400;
        m_now = {second / 3600, second / 60 % 60, second % 60};
        m_window->Tick();
        if (porchLamp->isChecked() != PorchLampOnAt(second / 60))
            QFAIL(qPrintable(QStringLiteral("wrong at second %1").arg(second)));
        if (tick == 1000)
            early = HeapBytes();
    }
    QVERIFY2(std::ptrdiff_t(HeapBytes() - early) < Slack, qPrintable(QString::number(HeapBytes() - early)));
}

void LongRunTest::clockJumps()
{
    const QCheckBox *porchLamp = m_window->Row(1).CbxChanOn;
    const struct
    {
        ClockTime now;
        bool on;
    } moments[] = {
        {{12, 0, 0}, false},
        {{7, 30, 0}, true}, // back by hours
        {{8, 30, 0}, false}, // on by an hour, as at the end of summer time
        {{18, 0, 0}, true},
        {{23, 59, 59}, false},
        {{0, 0, 0}, false},
        {{22, 59, 0}, true},
    };
    for (const auto &moment : moments) {
        m_now = moment.now;
        m_window->Tick();
        QCOMPARE(porchLamp->isChecked(), moment.on);
    }
}

void LongRunTest::thousandLinkCycles()
{
    FrmTcpClient &link = *m_window->LinkWindow();
    std::size_t early = 0;
    for (int cycle = 1; cycle <= 1000; ++cycle) {
        QTest::mouseClick(link.ButtConnectByLan, Qt::LeftButton);
        QVERIFY(QTest::qWaitFor([&] { return link.TcpClient->State() == LinkSocket::StateConnected; }, 5000));
        QVERIFY(QTest::qWaitFor([&] { return m_controller->connections == cycle; }, 5000));
        link.ShowStatus();
        QVERIFY(link.Connected());
        m_window->Tick();

        // The controller keeps what it got no longer than a cycle.
        QVERIFY(QTest::qWaitFor([&] { return !m_controller->received.isEmpty(); }, 5000));
        m_controller->received.clear();
        m_controller->Answer("OK");
        QVERIFY(QTest::qWaitFor([&] { return link.TbxMessage->text() == QLatin1String("OK"); }, 5000));
        // What TimerDisconnect does three seconds on.
        link.ButtDisconnect_Click();
        QVERIFY(QTest::qWaitFor([&] { return m_controller->disconnections == cycle; }, 5000));
        if (cycle == 100)
            early = HeapBytes();
    }
    link.ShowStatus();
    QCOMPARE(link.TbxClientState->text(), QStringLiteral("Closed"));
    QVERIFY2(std::ptrdiff_t(HeapBytes() - early) < Slack, qPrintable(QString::number(HeapBytes() - early)));
}

QTEST_MAIN(LongRunTest)
#include "longrun_test.moc"
