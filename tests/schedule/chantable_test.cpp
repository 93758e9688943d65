// SPDX-License-Identifier: GPL-3.0-or-later
#include "schedule/chantable.h"
#include "schedule/tick.h"

#include <QTest>

class ChanTableTest : public QObject
{
    Q_OBJECT

private slots:
    void addressing_data();
    void addressing();
    void chanOnAt_data();
    void chanOnAt();
    void chanOnShow_data();
    void chanOnShow();
    void minuteOfDay();
};

void ChanTableTest::addressing_data()
{
    QTest::addColumn<int>("i");
    QTest::addColumn<int>("group");
    QTest::addColumn<int>("unit");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("name");
    QTest::newRow("first channel") << 1 << 1 << 1 << "  I   1" << "I 1";
    QTest::newRow("last of group 1") << 4 << 1 << 4 << "  I   4" << "I 4";
    QTest::newRow("first of group 2") << 5 << 2 << 1 << " II   1" << "II 1";
    QTest::newRow("middle of group 3") << 11 << 3 << 3 << "III   3" << "III 3";
    QTest::newRow("first of group 4") << 13 << 4 << 1 << "IV   1" << "IV 1";
    QTest::newRow("last channel") << 16 << 4 << 4 << "IV   4" << "IV 4";
}

void ChanTableTest::addressing()
{
    QFETCH(int, i);
    QFETCH(int, group);
    QFETCH(int, unit);
    QFETCH(QString, label);
    QFETCH(QString, name);
    QCOMPARE(ChanGroup(i), group);
    QCOMPARE(ChanUnit(i), unit);
    QCOMPARE(QString::fromStdString(ChanLabel(i)), label);
    QCOMPARE(QString::fromStdString(ChanName(i)), name);
}

void ChanTableTest::chanOnAt_data()
{
    QTest::addColumn<Chan>("chan");
    QTest::addColumn<int>("t");
    QTest::addColumn<bool>("on");

    const Chan evening{420, 510, 1080, 1439};
    QTest::newRow("before window 1") << evening << 419 << false;
    QTest::newRow("on-time is inside") << evening << 420 << true;
    QTest::newRow("off-time is outside") << evening << 510 << false;
    QTest::newRow("between the windows") << evening << 700 << false;
    QTest::newRow("inside window 2") << evening << 1200 << true;
    QTest::newRow("23:58 in a window ending at 1439") << evening << 1438 << true;
    QTest::newRow("23:59 in no window") << evening << 1439 << false;

    const Chan allDay{0, 1439, 0, 0};
    QTest::newRow("0-1439 at 00:00") << allDay << 0 << true;
    QTest::newRow("0-1439 at 23:58") << allDay << 1438 << true;
    QTest::newRow("0-1439 at 23:59") << allDay << 1439 << false;

    const Chan empty{600, 600, 900, 900};
    QTest::newRow("empty window 1 at its on-time") << empty << 600 << false;
    QTest::newRow("empty window 2 at its on-time") << empty << 900 << false;
    QTest::newRow("all zero at midnight") << Chan{} << 0 << false;
}

void ChanTableTest::chanOnAt()
{
    QFETCH(Chan, chan);
    QFETCH(int, t);
    QFETCH(bool, on);
    ChanTable table;
    table[7] = chan;
    QCOMPARE(table.ChanOnAt(7, static_cast<std::int16_t>(t)), on);
    QVERIFY(!table.ChanOnAt(6, static_cast<std::int16_t>(t)));
}

void ChanTableTest::chanOnShow_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("t");
    QTest::addColumn<ChanOnShow>("show");
    QTest::newRow("timer inside a window") << ModeTimer << 450 << ChanOnShow::Checked;
    QTest::newRow("timer outside its windows") << ModeTimer << 300 << ChanOnShow::Unchecked;
    QTest::newRow("always on outside its windows") << ModeAan << 300 << ChanOnShow::Checked;
    QTest::newRow("always off inside a window") << ModeUit << 450 << ChanOnShow::Unchecked;
    QTest::newRow("light mode") << ModeLicht << 450 << ChanOnShow::Unchanged;
    QTest::newRow("unknown mode") << 7 << 450 << ChanOnShow::Unchanged;
    QTest::newRow("negative mode") << -1 << 450 << ChanOnShow::Unchanged;
}

void ChanTableTest::chanOnShow()
{
    QFETCH(int, mode);
    QFETCH(int, t);
    QFETCH(ChanOnShow, show);
    ChanTable table;
    table[3] = Chan{420, 480, 1080, 1140, mode};
    QCOMPARE(ChanOnShowAt(table, 3, static_cast<std::int16_t>(t)), show);
}

void ChanTableTest::minuteOfDay()
{
    QCOMPARE(MinuteOfDay({7, 30, 5}), std::int16_t(450));
    QCOMPARE(MinuteOfDay({23, 59, 59}), std::int16_t(1439));
}

QTEST_APPLESS_MAIN(ChanTableTest)
#include "chantable_test.moc"
