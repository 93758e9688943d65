// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/settingsreader.h"

#include "support/inifixture.h"

#include <QTest>

namespace {

using Numbers = QList<int>;

// Lists the fields in file order after the description, so the entry at index i here is field i +
// 2 in the failure rows: ChanMode, at index 4, is field 6.
Numbers NumbersOf(const Chan &c)
{
    return {c.Aan1, c.Uit1, c.Aan2, c.Uit2, c.ChanMode, c.LichtAan, c.LichtUit};
}

// An empty result means the read succeeded. The view borrows the bytes of text without a copy, and
// its explicit size lets an empty array or an embedded zero byte reach the reader as it is.
std::optional<SettingsError> Read(const QByteArray &text, SettingsRecords &records)
{
    return ReadSettings(std::string_view(text.constData(), std::size_t(text.size())), records);
}

// The sixteen default records joined by the given field and record separators.
QByteArray Joined(const QByteArray &recordEnd)
{
    QByteArray text;
    // The separator also follows the sixteenth record, so each record takes the same number of
    // bytes and callers can cut the text by arithmetic.
    for (int i = 1; i <= 16; ++i)
        text += IniFixture::DefaultRecord + recordEnd;
    return text;
}

} // namespace

// Each test is a pair: Qt Test calls the _data slot to build a table, then runs the slot of the
// same name once per row. The first two pairs expect success; the last expects an exact error
// number and position.
class SettingsReaderTest : public QObject
{
    Q_OBJECT

private slots:
    void reads_data();
    void reads();
    void layouts_data();
    void layouts();
    void failures_data();
    void failures();
};

void SettingsReaderTest::reads_data()
{
    QTest::addColumn<QByteArray>("record");
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<Numbers>("numbers");

    QTest::newRow("a timer channel") << QByteArray("\"Porch lamp\",420,480,1080,1380,0,30,70")
                                     << QByteArray("Porch lamp") << Numbers{420, 480, 1080, 1380, 0, 30, 70};
    QTest::newRow("a comma inside the quotes")
        << QByteArray("\"Hall, left\",1,2,3,4,1,5,6") << QByteArray("Hall, left") << Numbers{1, 2, 3, 4, 1, 5, 6};
    QTest::newRow("an empty description")
        << QByteArray("\"\",0,0,0,0,2,0,0") << QByteArray() << Numbers{0, 0, 0, 0, 2, 0, 0};
    QTest::newRow("what follows the closing quote is dropped")
        << QByteArray("\"Hall\" extra,1,2,3,4,1,5,6") << QByteArray("Hall") << Numbers{1, 2, 3, 4, 1, 5, 6};
    QTest::newRow("an unquoted description runs to the comma")
        << QByteArray("Shed,1,2,3,4,1,5,6") << QByteArray("Shed") << Numbers{1, 2, 3, 4, 1, 5, 6};
    QTest::newRow("spaces before fields and around numbers")
        << QByteArray("  \"Shed\", 1 ,  2,3 ,4,1,5,6  ") << QByteArray("Shed") << Numbers{1, 2, 3, 4, 1, 5, 6};
    // A leading zero does not mean octal: +0420 must give 420, and 0480 would not even be valid
    // octal.
    QTest::newRow("signs and leading zeros") << QByteArray("\"x\",+0420,0480,-1,-0001,-5,007,+100") << QByteArray("x")
                                             << Numbers{420, 480, -1, -1, -5, 7, 100};
    QTest::newRow("a mode the program does not know is kept")
        << QByteArray("\"x\",0,0,0,0,7,0,0") << QByteArray("x") << Numbers{0, 0, 0, 0, 7, 0, 0};
    // Times run from -1 to 1439, which is 23 * 60 + 59, the last minute of a day. The mode has no
    // range of its own beyond 32 bits.
    QTest::newRow("the limits of every field") << QByteArray("\"x\",-1,1439,-1,1439,-2147483648,100,0")
                                               << QByteArray("x") << Numbers{-1, 1439, -1, 1439, INT32_MIN, 100, 0};
    // The literal is split after \x80 because a hex escape takes every hex digit that follows: the
    // 5 would otherwise become part of it.
    QTest::newRow("bytes of the code page pass unchanged") << QByteArray("\"Caf\xe9 \x80"
                                                                         "5\",0,0,0,0,1,0,0")
                                                           << QByteArray("Caf\xe9 \x80"
                                                                         "5")
                                                           << Numbers{0, 0, 0, 0, 1, 0, 0};
}

void SettingsReaderTest::reads()
{
    QFETCH(QByteArray, record);
    QFETCH(QByteArray, name);
    QFETCH(Numbers, numbers);

    // As record 2, so that reading on to the records after it is checked too.
    SettingsRecords records;
    // The fixture counts records from 1 and the array from 0, so record 2 lands in records[1].
    QCOMPARE(Read(IniFixture::Text({{2, record}}), records).has_value(), false);
    QCOMPARE(QByteArray::fromStdString(records[1].Name), name);
    QCOMPARE(NumbersOf(records[1].Fields), numbers);
    // The neighbour and the last record show that an odd record 2 did not shift the fields read
    // after it.
    QCOMPARE(QByteArray::fromStdString(records[2].Name), QByteArray("Omschrijving"));
    QCOMPARE(NumbersOf(records[15].Fields), (Numbers{0, 0, 0, 0, 1, 0, 0}));
}

void SettingsReaderTest::layouts_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("CR LF after each record") << Joined("\r\n");
    QTest::newRow("all sixteen on one line") << Joined(",");
    QTest::newRow("LF only") << Joined("\n");
    QTest::newRow("CR only") << Joined("\r");
    // Removes only the last CR LF, so the final number is ended by the end of the text.
    QTest::newRow("no final line end") << Joined("\r\n").chopped(2);
    // The tail holds an unclosed quote, which would be an error if it were read; success shows
    // that reading stops after record 16.
    QTest::newRow("anything after the sixteenth record") << Joined("\r\n") + "junk,\"\r\n\r\n";
}

void SettingsReaderTest::layouts()
{
    QFETCH(QByteArray, text);
    SettingsRecords records;
    QCOMPARE(Read(text, records).has_value(), false);
    for (const SettingsRecord &record : records) {
        QCOMPARE(QByteArray::fromStdString(record.Name), QByteArray("Omschrijving"));
        QCOMPARE(NumbersOf(record.Fields), (Numbers{0, 0, 0, 0, 1, 0, 0}));
    }
}

void SettingsReaderTest::failures_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("record");
    QTest::addColumn<int>("field");

    const auto with = [](int i, const QByteArray &record) { return IniFixture::Text({{i, record}}); };

    QTest::newRow("an empty file") << QByteArray() << ErrorInputPastEnd << 1 << 1;
    // A default record is 28 bytes, 30 with its CR LF, so 480 / 16 * 15 keeps 450 bytes: fifteen
    // whole records. The error then falls on the first field of record 16.
    QTest::newRow("fifteen records") << Joined("\r\n").left(Joined("\r\n").size() / 16 * 15) << ErrorInputPastEnd << 16
                                     << 1;
    // Four bytes are the CR LF and the last ",0". Field 7 is still complete, so field 8 is the one
    // missing.
    QTest::newRow("a record cut short at the end") << Joined("\r\n").chopped(4) << ErrorInputPastEnd << 16 << 8;
    // The damage must be in record 16: in an earlier one the opening quote of the next record
    // would close the description. Here the description swallows the rest, so field 2 is the first
    // one missing.
    QTest::newRow("an unclosed quote runs to the end")
        << with(16, "\"Oops,0,0,0,0,1,0,0") << ErrorInputPastEnd << 16 << 2;
    QTest::newRow("text in a number") << with(3, "\"x\",7am,0,0,0,1,0,0") << ErrorTypeMismatch << 3 << 2;
    QTest::newRow("an empty number") << with(3, "\"x\",0,,0,0,1,0,0") << ErrorTypeMismatch << 3 << 3;
    QTest::newRow("a decimal point") << with(3, "\"x\",0,0,0,0,1.5,0,0") << ErrorTypeMismatch << 3 << 6;
    QTest::newRow("a space inside a number") << with(3, "\"x\",0,0,1 2,0,1,0,0") << ErrorTypeMismatch << 3 << 4;
    QTest::newRow("a bare sign") << with(3, "\"x\",0,0,0,0,-,0,0") << ErrorTypeMismatch << 3 << 6;
    QTest::newRow("a quoted number") << with(3, "\"x\",\"5\",0,0,0,1,0,0") << ErrorTypeMismatch << 3 << 2;
    // 32768 is one more than a signed 16-bit number holds. It is reported as an overflow, not as a
    // time above 1439, so the width of the type is checked before the range.
    QTest::newRow("a time past 16 bits") << with(4, "\"x\",32768,0,0,0,1,0,0") << ErrorOverflow << 4 << 2;
    QTest::newRow("a mode past 32 bits") << with(4, "\"x\",0,0,0,0,2147483648,0,0") << ErrorOverflow << 4 << 6;
    QTest::newRow("a threshold past 8 bits") << with(4, "\"x\",0,0,0,0,1,256,0") << ErrorOverflow << 4 << 7;
    // Thresholds are unsigned, so -1 overflows instead of counting as an invalid value.
    QTest::newRow("a negative threshold") << with(4, "\"x\",0,0,0,0,1,0,-1") << ErrorOverflow << 4 << 8;
    QTest::newRow("a number of many digits")
        << with(4, "\"x\",0,0,0,0," + QByteArray(5000, '9') + ",0,0") << ErrorOverflow << 4 << 6;
    QTest::newRow("a time past 1439") << with(5, "\"x\",0,0,0,1440,1,0,0") << ErrorInvalidValue << 5 << 5;
    QTest::newRow("a time below -1") << with(5, "\"x\",-2,0,0,0,1,0,0") << ErrorInvalidValue << 5 << 2;
    QTest::newRow("a threshold above 100") << with(5, "\"x\",0,0,0,0,1,101,0") << ErrorInvalidValue << 5 << 7;
    // Fields 2, 5, 7 and 8 are all out of range, yet field 5 is reported: the range checks do not
    // follow the order of the fields in the file.
    QTest::newRow("the spinner set first refuses first")
        << with(5, "\"x\",2000,0,0,2000,1,200,200") << ErrorInvalidValue << 5 << 5;
    // Record 2 fails on its range and record 6 on its text. Getting the error of record 2 shows
    // that a record is range-checked before later ones are converted.
    QTest::newRow("the first damaged record stops reading")
        << IniFixture::Text({{2, "\"x\",2000,0,0,0,1,0,0"}, {6, "\"x\",a,0,0,0,1,0,0"}}) << ErrorInvalidValue << 2 << 2;
}

void SettingsReaderTest::failures()
{
    QFETCH(QByteArray, text);
    QFETCH(int, number);
    QFETCH(int, record);
    QFETCH(int, field);

    SettingsRecords records;
    const auto error = Read(text, records);
    // Must come before the error is dereferenced; on failure QVERIFY returns from the test.
    QVERIFY(error.has_value());
    QCOMPARE(error->Number, number);
    QCOMPARE(QString::fromStdString(error->Text), QString::fromStdString(SettingsErrorText(number)));
    QCOMPARE(error->Record, record);
    QCOMPARE(error->Field, field);
}

QTEST_APPLESS_MAIN(SettingsReaderTest)
#include "settingsreader_test.moc"
