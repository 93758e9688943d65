// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/schedulemessage.h"

#include <QRegularExpression>
#include <QTest>

namespace {

struct Override
{
    int i;
    Chan chan;
};
using Overrides = QList<Override>;

// Every channel always on, as start-up leaves them, then the overrides.
ChanTable TableWith(const Overrides &overrides)
{
    ChanTable table;
    for (int i = 1; i <= ChanCount; ++i)
        table[i].ChanMode = ModeAan;
    for (const Override &o : overrides)
        table[o.i] = o.chan;
    return table;
}

Overrides AllChannels(const Chan &chan)
{
    Overrides all;
    for (int i = 1; i <= ChanCount; ++i)
        all << Override{i, chan};
    return all;
}

const QString AllOn = QStringLiteral("0001000199998888 0001000299998888 0001000399998888 0001000499998888 "
                                     "0002000199998888 0002000299998888 0002000399998888 0002000499998888 "
                                     "0003000199998888 0003000299998888 0003000399998888 0003000499998888 "
                                     "0004000199998888 0004000299998888 0004000399998888 0004000499998888 ");

} // namespace

class ScheduleMessageTest : public QObject
{
    Q_OBJECT

private slots:
    void message_data();
    void message();
    void rebuildReplaces();
};

void ScheduleMessageTest::message_data()
{
    QTest::addColumn<Overrides>("overrides");
    QTest::addColumn<int>("at");
    QTest::addColumn<QString>("records");
    QTest::addColumn<int>("length");

    QTest::newRow("timer gives a record a window")
        << Overrides{{1, {420, 510, 1080, 1380, ModeTimer}}} << 0 << "0001000104200510 0001000110801380 " << 289;
    QTest::newRow("always on") << Overrides{} << 17 << "0001000299998888 " << 272;
    QTest::newRow("always off") << Overrides{{5, {0, 0, 0, 0, ModeUit}}} << 4 * 17 << "0002000188889999 " << 272;
    QTest::newRow("timer with both windows 0-0")
        << Overrides{{1, {0, 0, 0, 0, ModeTimer}}} << 0 << "0001000100000000 0001000100000000 " << 289;
    QTest::newRow("all sixteen always on") << Overrides{} << 0 << AllOn << 272;
    QTest::newRow("all sixteen on a timer")
        << AllChannels({0, 1439, 1439, 1439, ModeTimer}) << 30 * 17 << "0004000400001439 0004000414391439 " << 544;
    QTest::newRow("light mode at the end leaves no bare address")
        << Overrides{{16, {0, 0, 0, 0, ModeLicht}}} << 14 * 17 << "0004000399998888 " << 255;
    QTest::newRow("light mode in the middle keeps the next record aligned")
        << Overrides{{4, {0, 0, 0, 0, ModeLicht}}} << 3 * 17 << "0002000199998888 " << 255;
    QTest::newRow("an unknown mode is sent like light mode")
        << Overrides{{9, {420, 480, 0, 0, 7}}} << 8 * 17 << "0003000299998888 " << 255;
    // Times the window never holds, but the table may: written in full, as the table says.
    QTest::newRow("times outside four digits")
        << Overrides{{1, {-1, 12345, 0, 0, ModeTimer}}} << 0 << "00010001-000112345 0001000100000000 " << 291;
    QTest::newRow("every channel in light mode gives the empty message")
        << AllChannels({0, 0, 0, 0, ModeLicht}) << 0 << "" << 0;
}

void ScheduleMessageTest::message()
{
    QFETCH(Overrides, overrides);
    QFETCH(int, at);
    QFETCH(QString, records);
    QFETCH(int, length);

    std::string built;
    MakeMessage(TableWith(overrides), built);
    const QString message = QString::fromStdString(built);

    QCOMPARE(message.size(), length);
    QCOMPARE(message.mid(at, records.size()), records);
    // Nothing but whole records, the controller reads it in steps of
    // seventeen, wherever the times fit four digits.
    static const QRegularExpression wholeRecords(QStringLiteral("^([0-9]{16} )*$"));
    if (length % int(MessageRecordLength) == 0)
        QVERIFY2(wholeRecords.match(message).hasMatch(), qPrintable(message));
}

void ScheduleMessageTest::rebuildReplaces()
{
    std::string message = "left over";
    MakeMessage(TableWith({}), message);
    QCOMPARE(QString::fromStdString(message), AllOn);
    MakeMessage(TableWith({}), message);
    QCOMPARE(QString::fromStdString(message), AllOn);
}

QTEST_APPLESS_MAIN(ScheduleMessageTest)
#include "schedulemessage_test.moc"
