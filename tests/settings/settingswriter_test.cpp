// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/settingsreader.h"
#include "settings/settingswriter.h"

#include "support/inifixture.h"

#include <QTest>

#include <limits>

namespace {

QByteArray Written(const SettingsRecords &records)
{
    return QByteArray::fromStdString(WriteSettings(records));
}

// The same content as the fixture's default record, so a test changes only the records it is
// about. The two thresholds are left to their defaults, which must be written as 0.
SettingsRecords DefaultRecords()
{
    SettingsRecords records;
    for (SettingsRecord &record : records)
        record = {"Omschrijving", Chan{0, 0, 0, 0, ModeAan}};
    return records;
}

} // namespace

// Expected bytes come from the fixture, built apart from the writer. The reader then loads what
// was written, so that the two must agree on the format.
class SettingsWriterTest : public QObject
{
    Q_OBJECT

private slots:
    void writesExactFormat();
    void descriptions_data();
    void descriptions();
    void roundTripIsByteForByte();
    void longestFrame();
};

void SettingsWriterTest::writesExactFormat()
{
    SettingsRecords records = DefaultRecords();
    records[0] = {"Porch lamp", Chan{420, 480, 1080, 1380, ModeTimer, 30, 70}};
    // The writer does not check ranges: 255 is written as it stands, although the reader accepts
    // thresholds only up to 100.
    records[15] = {"", Chan{-1, 0, 0, 0, -7, 255, 0}};
    QCOMPARE(Written(records),
        IniFixture::Text({{1, "\"Porch lamp\",420,480,1080,1380,0,30,70"}, {16, "\"\",-1,0,0,0,-7,255,0"}}));
}

void SettingsWriterTest::descriptions_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QByteArray>("written");
    QTest::newRow("a comma stays") << QByteArray("Hall, left") << QByteArray("Hall, left");
    // A quote left inside would end the field early on loading: the reader would keep just the 6
    // and drop the rest.
    QTest::newRow("a double quote becomes an apostrophe") << QByteArray("6\" pipe") << QByteArray("6' pipe");
    // CR and LF are replaced one by one, so CR LF gives two spaces and the description keeps its
    // length.
    QTest::newRow("line breaks become spaces") << QByteArray("a\r\nb\nc") << QByteArray("a  b c");
    QTest::newRow("8-bit bytes stay") << QByteArray("Caf\xe9 \x80"
                                                    "5")
                                      << QByteArray("Caf\xe9 \x80"
                                                    "5");
}

void SettingsWriterTest::descriptions()
{
    QFETCH(QByteArray, name);
    QFETCH(QByteArray, written);
    SettingsRecords records = DefaultRecords();
    records[4].Name = name.toStdString();
    const QByteArray text = Written(records);
    QCOMPARE(text, IniFixture::Text({{5, "\"" + written + "\",0,0,0,0,1,0,0"}}));

    // Whatever the description held, the file loads again.
    SettingsRecords read;
    QCOMPARE(ReadSettings(text.toStdString(), read).has_value(), false);
    QCOMPARE(QByteArray::fromStdString(read[4].Name), written);
}

void SettingsWriterTest::roundTripIsByteForByte()
{
    // Works only for text already in the writer's own form. Signs, leading zeros or spaces would
    // load but not come back. Mode 7 is there to show that an unknown mode survives.
    const QByteArray file = IniFixture::Text({{1, "\"Porch lamp\",420,480,1080,1380,0,30,70"},
        {2, "\"Hall, left\",0,0,1050,1380,0,0,100"}, {7, "\"\",0,0,0,0,2,100,0"}, {9, "\"x\",0,0,0,0,7,1,2"}});
    SettingsRecords records;
    QCOMPARE(ReadSettings(file.toStdString(), records).has_value(), false);
    QCOMPARE(Written(records), file);
}

void SettingsWriterTest::longestFrame()
{
    // The widest values each field can load with, and no description.
    for (const std::int32_t mode : {std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()}) {
        SettingsRecords records;
        for (SettingsRecord &record : records)
            record = {"", Chan{LastMinute, LastMinute, LastMinute, LastMinute, mode, LichtHigh, LichtHigh}};
        QVERIFY(WriteSettings(records).size() <= ChanCount * MaxRecordFrame);
        // Equality shows that the limit is exact and not merely large enough. A field that grows
        // wider must raise MaxRecordFrame too.
        if (mode < 0)
            QCOMPARE(WriteSettings(records).size(), ChanCount * MaxRecordFrame);
    }
}

QTEST_APPLESS_MAIN(SettingsWriterTest)
#include "settingswriter_test.moc"
