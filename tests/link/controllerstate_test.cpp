// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/controllerstate.h"

#include <QTest>

Q_DECLARE_METATYPE(ControllerState)

class ControllerStateTest : public QObject
{
    Q_OBJECT

private slots:
    void readBack_data();
    void readBack();
    void damaged_data();
    void damaged();
};

void ControllerStateTest::readBack_data()
{
    QTest::addColumn<ControllerState>("state");
    const ClockTime at{14, 3, 5, 2026, 12, 24};
    QTest::newRow("never answered") << ControllerState{};
    QTest::newRow("answered, by LAN") << ControllerState{"0001000107000800 ", at, false, false, "127.0.0.7:4712"};
    QTest::newRow("answered by a controller named") << ControllerState{"0001 ", at, false, false, "[fd00::7]:4713"};
    QTest::newRow("sending automatically, by Internet") << ControllerState{"", at, true, true, {}};
    QTest::newRow("unanswered, sending automatically") << ControllerState{std::nullopt, {}, true, false, {}};
    // Sixteen channels of two records of 17 characters: the longest message there is.
    std::string longest;
    for (int record = 0; record < 32; ++record)
        longest += "0001000107000800 ";
    QTest::newRow("a message of 544 characters") << ControllerState{longest, at, false, false, "127.0.0.7:4712"};
}

void ControllerStateTest::readBack()
{
    QFETCH(ControllerState, state);
    const std::string text = WriteControllerState(state, "/home/u/timers");
    QVERIFY(text.starts_with("# What the controller last answered for /home/u/timers;"));
    std::string why;
    const auto read = ReadControllerState(text, why);
    QVERIFY2(read, why.c_str());
    QVERIFY(*read == state);
}

void ControllerStateTest::damaged_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("why");
    QTest::newRow("cut in the time") << QByteArray("answered 2026-12-2") << "line 1: no date and time";
    QTest::newRow("cut before the message") << QByteArray("# x\nanswered 2026-12-24 14:03:05\n")
                                            << "an answer's time without its message, or its message without the time";
    QTest::newRow("a message without its time")
        << QByteArray("message 0001\n") << "an answer's time without its message, or its message without the time";
    QTest::newRow("no real month") << QByteArray("answered 2026-13-24 14:03:05\nmessage \n")
                                   << "line 1: no date and time";
    QTest::newRow("no real hour") << QByteArray("answered 2026-12-24 24:03:05\nmessage \n")
                                  << "line 1: no date and time";
    QTest::newRow("day 32") << QByteArray("answered 2026-12-32 14:03:05\nmessage \n") << "line 1: no date and time";
    QTest::newRow("second 60") << QByteArray("answered 2026-12-24 14:03:60\nmessage \n") << "line 1: no date and time";
    QTest::newRow("text after the time") << QByteArray("answered 2026-12-24 14:03:05 UTC\nmessage \n")
                                         << "line 1: no date and time";
    QTest::newRow("text after a choice") << QByteArray("send-automatically yes\nconnect lan, then internet\n")
                                         << "line 2: neither lan nor internet";
    QTest::newRow("letters in the message")
        << QByteArray("answered 2026-12-24 14:03:05\nmessage 00x1\n") << "line 2: no schedule message";
    QTest::newRow("a message too long") << QByteArray("answered 2026-12-24 14:03:05\nmessage " + QByteArray(545, '1'))
                                        << "line 2: no schedule message";
    QTest::newRow("a controller without an answer")
        << QByteArray("controller 127.0.0.7:4712\n") << "a controller without its answer";
    QTest::newRow("a controller with a space")
        << QByteArray("answered 2026-12-24 14:03:05\ncontroller 127.0.0.7 4712\nmessage \n")
        << "line 2: no controller's address";
    QTest::newRow("twice") << QByteArray("connect lan\nconnect lan\n") << "line 2: a field given twice";
    QTest::newRow("unknown") << QByteArray("colour blue\n") << "line 1: an unknown field";
    QTest::newRow("a choice of neither") << QByteArray("send-automatically maybe\n") << "line 1: neither yes nor no";
    QTest::newRow("a way of neither") << QByteArray("connect modem\n") << "line 1: neither lan nor internet";
    QTest::newRow("binary") << QByteArray("\x7f"
                                          "ELF\x02\x01",
        6) << "line 1: an unknown field";
}

void ControllerStateTest::damaged()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, why);
    std::string said;
    QVERIFY(!ReadControllerState(std::string_view(text.constData(), std::size_t(text.size())), said));
    QCOMPARE(QString::fromStdString(said), why);
}

QTEST_APPLESS_MAIN(ControllerStateTest)
#include "controllerstate_test.moc"
