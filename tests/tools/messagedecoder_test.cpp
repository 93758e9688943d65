// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/schedulemessage.h"
#include "messagedecoder.h"

#include <QTest>

namespace {

using Kind = DecodedRecord::Kind;

// A table whose channel i takes modes[(i - 1) % modes.size()], with windows
// that differ from channel to channel.
ChanTable TableOf(const QList<int> &modes)
{
    ChanTable table;
    for (int i = 1; i <= ChanCount; ++i) {
        // Channel 1 gets 0 to 80 and 85 to 140, channel 2 gets 80 to 160 and 165 to 220. Times
        // rise within a channel and no two channels match, so a record credited to the wrong
        // channel changes the message.
        const auto t = std::int16_t(i * 80);
        table[i] = Chan{std::int16_t(t - 80), t, std::int16_t(t + 5), std::int16_t(std::min(1439, t + 60)),
            modes[(i - 1) % modes.size()]};
    }
    return table;
}

// The table a decoded message stands for: a channel with windows is on a
// timer, one that sends no record is in light mode.
ChanTable TableFrom(const DecodedMessage &decoded)
{
    ChanTable table;
    // A light channel can be told only by its missing record, so every channel starts out light
    // and a record overrides that.
    for (int i = 1; i <= ChanCount; ++i)
        table[i].ChanMode = ModeLicht;
    // Windows seen so far by channel number; the extra slot lets channels count from 1.
    QList<int> windows(ChanCount + 1);
    for (const DecodedRecord &record : decoded.Records) {
        Chan &chan = table[record.Channel()];
        if (record.What == Kind::AlwaysOn)
            chan.ChanMode = ModeAan;
        else if (record.What == Kind::AlwaysOff)
            chan.ChanMode = ModeUit;
        else if (record.What == Kind::Window) {
            chan.ChanMode = ModeTimer;
            // Records carry no window number, so their order decides: a channel's first fills Aan1
            // and Uit1, a later one Aan2 and Uit2.
            const bool first = windows[record.Channel()]++ == 0;
            (first ? chan.Aan1 : chan.Aan2) = std::int16_t(record.On);
            (first ? chan.Uit1 : chan.Uit2) = std::int16_t(record.Off);
        }
    }
    return table;
}

} // namespace

// Qt Test feeds each test from the slot of the same name ending in _data, so rename the two
// together.
class MessageDecoderTest : public QObject
{
    Q_OBJECT

private slots:
    void decodedMessageEncodesBack_data();
    void decodedMessageEncodesBack();
    void malformed_data();
    void malformed();
    void describes_data();
    void describes();
};

void MessageDecoderTest::decodedMessageEncodesBack_data()
{
    QTest::addColumn<QList<int>>("modes");
    QTest::newRow("all always on") << QList<int>{ModeAan};
    QTest::newRow("all always off") << QList<int>{ModeUit};
    QTest::newRow("all on a timer") << QList<int>{ModeTimer};
    QTest::newRow("all in light mode") << QList<int>{ModeLicht};
    // Five modes against groups of four shift the pattern: channels 1, 6, 11 and 16 are on a
    // timer, each at a different unit of its group.
    QTest::newRow("every mode by turns") << QList<int>{ModeTimer, ModeAan, ModeUit, ModeLicht, 7};
    // Channel 2 sends nothing between 1 and 3, so channel numbers must come from the address, not
    // from counting records.
    QTest::newRow("light between timers") << QList<int>{ModeTimer, ModeLicht, ModeTimer};
}

// Compares messages, not tables: an always-on channel's windows are not rebuilt by TableFrom, so
// the tables would differ even after a correct decode.
void MessageDecoderTest::decodedMessageEncodesBack()
{
    QFETCH(QList<int>, modes);
    std::string message;
    MakeMessage(TableOf(modes), message);

    const DecodedMessage decoded = DecodeMessage(message);
    QCOMPARE(QString::fromStdString(decoded.LeftOver), QString());
    // A failed QCOMPARE leaves the test here, so TableFrom, which indexes by the record's channel,
    // gets only records without a problem.
    for (const DecodedRecord &record : decoded.Records)
        QCOMPARE(QString::fromStdString(record.Problem), QString());
    std::string again;
    MakeMessage(TableFrom(decoded), again);
    QCOMPARE(QString::fromStdString(again), QString::fromStdString(message));
}

void MessageDecoderTest::malformed_data()
{
    QTest::addColumn<QByteArray>("message");
    QTest::addColumn<QString>("problem");
    QTest::addColumn<QByteArray>("leftOver");
    QTest::newRow("a letter") << QByteArray("000100010420x510 ") << "not sixteen digits and a space" << QByteArray();
    // Seventeen characters, the full length of a record, so only the missing final space is at
    // fault.
    QTest::newRow("no space at the end") << QByteArray("00010001042005100") << "not sixteen digits and a space"
                                         << QByteArray();
    QTest::newRow("group 5") << QByteArray("0005000104200510 ") << "address outside 1..4" << QByteArray();
    QTest::newRow("unit 0") << QByteArray("0001000004200510 ") << "address outside 1..4" << QByteArray();
    QTest::newRow("a time past 1439") << QByteArray("0001000104201440 ") << "a time past 1439" << QByteArray();
    QTest::newRow("on marker twice") << QByteArray("0001000199999999 ") << "a marker pair that is neither on nor off"
                                     << QByteArray();
    // 9999 is also past 1439, yet the marker problem is expected: markers are judged before the
    // time range.
    QTest::newRow("a marker with a time")
        << QByteArray("0001000199990100 ") << "a marker pair that is neither on nor off" << QByteArray();
    // The first record is good; the eight digits after it are too short for another and belong in
    // LeftOver, not in a malformed record.
    QTest::newRow("a bare address left over")
        << QByteArray("0001000199998888 00040004") << QString() << QByteArray("00040004");
}

void MessageDecoderTest::malformed()
{
    QFETCH(QByteArray, message);
    QFETCH(QString, problem);
    QFETCH(QByteArray, leftOver);
    const DecodedMessage decoded = DecodeMessage(message.toStdString());
    // Checked first, as the lines below index record 0.
    QCOMPARE(decoded.Records.size(), std::size_t(1));
    QCOMPARE(QString::fromStdString(decoded.Records[0].Problem), problem);
    QCOMPARE(decoded.Records[0].What == Kind::Malformed, !problem.isEmpty());
    QCOMPARE(QByteArray::fromStdString(decoded.LeftOver), leftOver);
}

void MessageDecoderTest::describes_data()
{
    QTest::addColumn<QByteArray>("record");
    QTest::addColumn<QString>("line");
    // Group 2, unit 1 is channel (2 - 1) * 4 + 1 = 5; minutes 420 and 510 are 07:00 and 08:30.
    QTest::newRow("a window") << QByteArray("0002000104200510 ") << QStringLiteral("channel 05  II-1  07:00–08:30");
    QTest::newRow("always on") << QByteArray("0004000499998888 ") << QStringLiteral("channel 16  IV-4  always on");
    QTest::newRow("always off") << QByteArray("0001000288889999 ") << QStringLiteral("channel 02  I-2  always off");
    // The record is quoted whole, its closing space included.
    QTest::newRow("malformed") << QByteArray("0009000104200510 ")
                               << QStringLiteral("malformed \"0009000104200510 \": address outside 1..4");
}

void MessageDecoderTest::describes()
{
    QFETCH(QByteArray, record);
    QFETCH(QString, line);
    QCOMPARE(QString::fromStdString(DescribeRecord(DecodeMessage(record.toStdString()).Records.at(0))), line);
}

// No application object is made, which suffices for plain string work; a test needing an event
// loop or widgets would need another main.
QTEST_APPLESS_MAIN(MessageDecoderTest)
#include "messagedecoder_test.moc"
