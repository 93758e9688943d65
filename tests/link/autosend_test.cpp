// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/autosend.h"

#include <QTest>

#include <vector>

namespace {

// Seconds until Second says Connect, with no link and no reaction; -1 if
// not within a day.
int SecondsToConnect(AutoSend &send, bool unanswered = true)
{
    for (int second = 1; second <= 24 * 3600; ++second)
        if (send.Second(unanswered, false) == AutoSend::Then::Connect)
            return second;
    return -1;
}

// A try's link stands for a second and ends unanswered.
void Fail(AutoSend &send)
{
    QCOMPARE(send.Second(true, true), AutoSend::Then::Wait);
    QCOMPARE(send.Second(true, false), AutoSend::Then::Failed);
}

} // namespace

class AutoSendTest : public QObject
{
    Q_OBJECT

private slots:
    void fiveSecondsAfterAChange();
    void retriesSlowerAndSlower();
    void waitsForLinks();
};

void AutoSendTest::fiveSecondsAfterAChange()
{
    AutoSend send;
    send.Changed();
    QCOMPARE(SecondsToConnect(send), 5);
    // A change three seconds in waits five seconds from then.
    AutoSend again;
    again.Changed();
    for (int i = 0; i < 3; ++i)
        QCOMPARE(again.Second(true, false), AutoSend::Then::Wait);
    again.Changed();
    QCOMPARE(SecondsToConnect(again), 5);
    // What the controller holds is never sent again.
    AutoSend answered;
    QCOMPARE(SecondsToConnect(answered, false), -1);
}

void AutoSendTest::retriesSlowerAndSlower()
{
    AutoSend send;
    send.Changed();
    QCOMPARE(SecondsToConnect(send), 5);
    QCOMPARE(send.Retry(), 0);
    std::vector<int> waits;
    std::vector<int> told;
    for (int i = 0; i < 7; ++i) {
        Fail(send);
        told.push_back(send.Retry());
        waits.push_back(SecondsToConnect(send));
    }
    QCOMPARE(waits, (std::vector<int>{60, 120, 300, 600, 900, 900, 900}));
    // What the line says of the wait is the wait.
    QCOMPARE(told, waits);
    // A change starts over: five seconds, then a minute.
    Fail(send);
    send.Changed();
    QCOMPARE(send.Retry(), 0);
    QCOMPARE(SecondsToConnect(send), 5);
    Fail(send);
    QCOMPARE(SecondsToConnect(send), 60);
    // So does an answer.
    send.Answered();
    QCOMPARE(send.Second(true, true), AutoSend::Then::Wait);
    QCOMPARE(send.Second(true, false), AutoSend::Then::Wait);
    send.Changed();
    QCOMPARE(SecondsToConnect(send), 5);
}

void AutoSendTest::waitsForLinks()
{
    AutoSend send;
    send.Changed();
    // A link the user opened holds the count.
    for (int i = 0; i < 100; ++i)
        QCOMPARE(send.Second(true, true), AutoSend::Then::Wait);
    QCOMPARE(SecondsToConnect(send), 5);
}

QTEST_APPLESS_MAIN(AutoSendTest)
#include "autosend_test.moc"
