// SPDX-License-Identifier: GPL-3.0-or-later
#include "schedule/dayplan.h"

#include <QTest>

namespace {

Chan Timer(std::int16_t aan1, std::int16_t uit1, std::int16_t aan2, std::int16_t uit2)
{
    return {aan1, uit1, aan2, uit2, ModeTimer};
}

Chan InMode(std::int32_t mode)
{
    return {420, 480, 1080, 1140, mode};
}

} // namespace

class DayPlanTest : public QObject
{
    Q_OBJECT

private slots:
    void spans_data();
    void spans();
    void nextChange_data();
    void nextChange();
    void rowText_data();
    void rowText();
};

void DayPlanTest::spans_data()
{
    QTest::addColumn<Chan>("chan");
    QTest::addColumn<QList<int>>("spans");
    QTest::newRow("two windows") << Timer(420, 480, 1080, 1140) << QList<int>{420, 480, 1080, 1140};
    QTest::newRow("equal times are no span") << Timer(420, 420, 1080, 1140) << QList<int>{1080, 1140};
    QTest::newRow("no window") << Timer(0, 0, 0, 0) << QList<int>{};
    QTest::newRow("all four at 23:59") << Timer(1439, 1439, 1439, 1439) << QList<int>{};
    // The span ends where 23:59 begins: that minute is never inside one.
    QTest::newRow("up to 23:59") << Timer(0, 1439, 1439, 1439) << QList<int>{0, 1439};
    QTest::newRow("touching windows stay two") << Timer(420, 480, 480, 540) << QList<int>{420, 480, 480, 540};
    QTest::newRow("always on: the whole day") << InMode(ModeAan) << QList<int>{0, 1440};
    QTest::newRow("always off: nothing") << InMode(ModeUit) << QList<int>{};
    QTest::newRow("light mode: nothing") << InMode(ModeLicht) << QList<int>{};
    QTest::newRow("a kept mode 7: nothing") << InMode(7) << QList<int>{};
}

void DayPlanTest::spans()
{
    QFETCH(Chan, chan);
    QFETCH(QList<int>, spans);
    QList<int> got;
    for (const DaySpan span : DaySpans(chan))
        got << span.From << span.To;
    QCOMPARE(got, spans);
}

void DayPlanTest::nextChange_data()
{
    QTest::addColumn<Chan>("chan");
    QTest::addColumn<int>("now");
    QTest::addColumn<QString>("text");

    const Chan evening = Timer(390, 480, 1080, 1140);
    QTest::newRow("just before an on-time") << evening << 389 << "on at 06:30";
    QTest::newRow("at an on-time") << evening << 390 << "off at 08:00";
    QTest::newRow("at an off-time") << evening << 480 << "on at 18:00";
    QTest::newRow("after the last off-time: tomorrow") << evening << 1140 << "on at 06:30 tomorrow";
    QTest::newRow("at 23:59") << evening << 1439 << "on at 06:30 tomorrow";
    // Touching windows are one stretch on: nothing changes where they meet.
    QTest::newRow("touching windows") << Timer(420, 480, 480, 540) << 450 << "off at 09:00";
    QTest::newRow("on until 23:59") << Timer(0, 1439, 1439, 1439) << 1438 << "off at 23:59";
    QTest::newRow("from 23:59 to midnight") << Timer(0, 1439, 1439, 1439) << 1439 << "on at 00:00 tomorrow";
    QTest::newRow("no window") << Timer(600, 600, 600, 600) << 0 << "off all day";
    QTest::newRow("always on") << InMode(ModeAan) << 450 << "always on";
    QTest::newRow("always off") << InMode(ModeUit) << 450 << "always off";
    QTest::newRow("light mode") << InMode(ModeLicht) << 450 << "not switched";
    QTest::newRow("a kept mode 7") << InMode(7) << 450 << "not switched";
}

void DayPlanTest::nextChange()
{
    QFETCH(Chan, chan);
    QFETCH(int, now);
    QFETCH(QString, text);
    QCOMPARE(QString::fromStdString(NextChangeText(chan, static_cast<std::int16_t>(now))), text);
}

void DayPlanTest::rowText_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<Chan>("chan");
    QTest::addColumn<int>("now");
    QTest::addColumn<QString>("text");
    QTest::newRow("timer, off now") << "Tuin" << Timer(390, 480, 1065, 1395) << 720
                                    << "III 2 Tuin: on 06:30 to 08:00 and 17:45 to 23:15; off now; on at 17:45";
    QTest::newRow("a minute before it switches on")
        << "Tuin" << Timer(390, 480, 1080, 1395) << 1079
        << "III 2 Tuin: on 06:30 to 08:00 and 18:00 to 23:15; off now; on at 18:00";
    QTest::newRow("the minute it switches on")
        << "Tuin" << Timer(390, 480, 1080, 1395) << 1080
        << "III 2 Tuin: on 06:30 to 08:00 and 18:00 to 23:15; on now; off at 23:15";
    QTest::newRow("timer, on now, one window")
        << "Tuin" << Timer(600, 600, 1065, 1395) << 1200 << "III 2 Tuin: on 17:45 to 23:15; on now; off at 23:15";
    QTest::newRow("no window") << "Tuin" << Timer(0, 0, 0, 0) << 1200
                               << "III 2 Tuin: timer, no window; off now; off all day";
    QTest::newRow("no description") << "" << InMode(ModeAan) << 0 << "III 2: always on";
    QTest::newRow("light mode") << "Tuin" << InMode(ModeLicht) << 0
                                << "III 2 Tuin: light mode, not switched by the program";
    QTest::newRow("a kept mode") << "Tuin" << InMode(7) << 0 << "III 2 Tuin: mode 7, not switched by the program";
}

void DayPlanTest::rowText()
{
    QFETCH(QString, name);
    QFETCH(Chan, chan);
    QFETCH(int, now);
    QFETCH(QString, text);
    QCOMPARE(
        QString::fromStdString(DayRowText("III 2", name.toStdString(), chan, static_cast<std::int16_t>(now))), text);
}

QTEST_APPLESS_MAIN(DayPlanTest)
#include "dayplan_test.moc"
