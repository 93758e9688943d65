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

QTEST_APPLESS_MAIN(FormatsTest)
#include "formats_test.moc"
