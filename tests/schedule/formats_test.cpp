// SPDX-License-Identifier: GPL-3.0-or-later
#include "schedule/modformats.h"
#include "schedule/timeformats.h"

#include <QTest>

#include <climits>

class FormatsTest : public QObject
{
    Q_OBJECT

private slots:
    void tijdvandeDag_data();
    void tijdvandeDag();
    void formatFourDigits_data();
    void formatFourDigits();
    void clockText_data();
    void clockText();
    void readTypedTime_data();
    void readTypedTime();
};

void FormatsTest::tijdvandeDag_data()
{
    QTest::addColumn<int>("minutes");
    QTest::addColumn<QString>("text");
    QTest::newRow("midnight") << 0 << "00 : 00";
    QTest::newRow("under ten of each") << 75 << "01 : 15";
    QTest::newRow("whole hour") << 600 << "10 : 00";
    QTest::newRow("last minute of the day") << 1439 << "23 : 59";
    QTest::newRow("unset spinner keeps its sign") << -1 << "00 : -01";
    QTest::newRow("negative hours") << -75 << "-01 : -15";
}

void FormatsTest::tijdvandeDag()
{
    QFETCH(int, minutes);
    QFETCH(QString, text);
    QCOMPARE(QString::fromStdString(TijdvandeDag(static_cast<std::int16_t>(minutes))), text);
}

void FormatsTest::formatFourDigits_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("text");
    QTest::newRow("zero") << 0 << "0000";
    QTest::newRow("one digit") << 4 << "0004";
    QTest::newRow("four digits") << 1439 << "1439";
    QTest::newRow("marker") << 9999 << "9999";
    QTest::newRow("more than four digits in full") << 12345 << "12345";
    QTest::newRow("negative padded after the sign") << -1 << "-0001";
    QTest::newRow("smallest int") << INT_MIN << "-2147483648";
}

void FormatsTest::formatFourDigits()
{
    QFETCH(int, n);
    QFETCH(QString, text);
    QCOMPARE(QString::fromStdString(FormatFourDigits(n)), text);
}

void FormatsTest::clockText_data()
{
    QTest::addColumn<int>("hour");
    QTest::addColumn<int>("minute");
    QTest::addColumn<int>("second");
    QTest::addColumn<QString>("text");
    QTest::newRow("single digits padded") << 7 << 5 << 9 << "07:05:09";
    QTest::newRow("midnight") << 0 << 0 << 0 << "00:00:00";
    QTest::newRow("last second of the day") << 23 << 59 << 59 << "23:59:59";
}

void FormatsTest::clockText()
{
    QFETCH(int, hour);
    QFETCH(int, minute);
    QFETCH(int, second);
    QFETCH(QString, text);
    QCOMPARE(QString::fromStdString(ClockText(hour, minute, second)), text);
}

void FormatsTest::readTypedTime_data()
{
    // minute: the time's minute of day, -1 for a text that may still become
    // one, -2 for one refused as it is typed.
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("minute");
    QTest::newRow("H:MM") << "7:30" << 450;
    QTest::newRow("HH:MM") << "18:30" << 1110;
    QTest::newRow("the box's own form") << "07 : 30" << 450;
    QTest::newRow("a space on one side") << "07 :30" << 450;
    QTest::newRow("a dot") << "7.30" << 450;
    QTest::newRow("three digits") << "730" << 450;
    QTest::newRow("four digits") << "1830" << 1110;
    QTest::newRow("four digits, leading zero") << "0730" << 450;
    QTest::newRow("spaces around") << "  18:30 " << 1110;
    QTest::newRow("midnight") << "0:00" << 0;
    QTest::newRow("the last minute") << "23:59" << 1439;
    QTest::newRow("hour 24") << "24:00" << -1;
    QTest::newRow("hour 25") << "25:00" << -1;
    QTest::newRow("minute 60") << "7:60" << -1;
    QTest::newRow("one minute digit") << "12:3" << -1;
    QTest::newRow("empty") << "" << -1;
    QTest::newRow("spaces") << "   " << -1;
    QTest::newRow("an hour alone") << "18" << -1;
    QTest::newRow("an hour and its colon") << "18:" << -1;
    QTest::newRow("four digits past the day") << "2400" << -1;
    QTest::newRow("a letter") << "7a" << -2;
    QTest::newRow("a third field") << "7:30:00" << -2;
    QTest::newRow("five digits") << "07300" << -2;
    QTest::newRow("three minute digits") << "7:300" << -2;
    QTest::newRow("three hour digits") << "730:00" << -2;
    QTest::newRow("a colon first") << ":30" << -2;
    QTest::newRow("a space inside the hours") << "1 8:30" << -2;
    QTest::newRow("a sign") << "-7:30" << -2;
}

void FormatsTest::readTypedTime()
{
    QFETCH(QString, text);
    QFETCH(int, minute);
    const TypedTime typed = ReadTypedTime(text.toStdString());
    const TypedTime::Kind kind = minute >= 0 ? TypedTime::Time
        : minute == -1                       ? TypedTime::Intermediate
                                             : TypedTime::Invalid;
    QCOMPARE(typed.kind, kind);
    if (kind == TypedTime::Time)
        QCOMPARE(typed.minute, minute);
}

QTEST_APPLESS_MAIN(FormatsTest)
#include "formats_test.moc"
