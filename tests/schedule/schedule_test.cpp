// SPDX-License-Identifier: GPL-3.0-or-later
#include "schedule/schedule.h"

#include <QTest>

#include <array>
#include <utility>
#include <vector>

namespace {

using Times = std::array<int, 4>;

Times TimesOf(const Chan &chan)
{
    return {chan.Aan1, chan.Uit1, chan.Aan2, chan.Uit2};
}

} // namespace

Q_DECLARE_METATYPE(Times)

class ScheduleTest : public QObject
{
    Q_OBJECT

private slots:
    void startsAsTheStartUpsRows();
    void loadOrdersARecord_data();
    void loadOrdersARecord();
    void setRowTellsWhatChanged();
    void withTimeLeavesTheScheduleAlone();
};

void ScheduleTest::startsAsTheStartUpsRows()
{
    const Schedule schedule;
    for (int i = 1; i <= ChanCount; ++i) {
        QCOMPARE(TimesOf(schedule[i]), (Times{Unset, Unset, Unset, Unset}));
        QCOMPARE(schedule[i].ChanMode, ModeAan);
        QVERIFY(schedule.Name(i) == u"Omschrijving");
    }
}

void ScheduleTest::loadOrdersARecord_data()
{
    QTest::addColumn<Times>("read");
    QTest::addColumn<Times>("loaded");
    QTest::newRow("in order, as read") << Times{420, 480, 1080, 1140} << Times{420, 480, 1080, 1140};
    QTest::newRow("out of order: on-1 wins") << Times{600, 500, 700, 800} << Times{600, 600, 700, 800};
    QTest::newRow("off-2 under on-2 is pushed by it") << Times{0, 0, 900, 800} << Times{0, 0, 900, 900};
    QTest::newRow("unset times rise to 0") << Times{-1, -1, -1, -1} << Times{0, 0, 0, 0};
    QTest::newRow("an unset on-1 rises and pushes nothing past off-1")
        << Times{-1, 60, 120, 180} << Times{0, 60, 120, 180};
    QTest::newRow("an unset off-2 below on-2 is pushed up by it") << Times{0, 10, 20, -1} << Times{0, 10, 20, 20};
}

void ScheduleTest::loadOrdersARecord()
{
    QFETCH(Times, read);
    QFETCH(Times, loaded);
    Schedule schedule;
    std::vector<std::pair<int, unsigned>> told;
    schedule.Watch([&told](int i, unsigned fields) { told.emplace_back(i, fields); });
    const Chan record{
        std::int16_t(read[0]), std::int16_t(read[1]), std::int16_t(read[2]), std::int16_t(read[3]), 7, 30, 200};
    schedule.Load(5, u"Vijf", record);
    QCOMPARE(TimesOf(schedule[5]), loaded);
    // The mode and the thresholds as read, whatever the buttons can show.
    QCOMPARE(schedule[5].ChanMode, 7);
    QCOMPARE(schedule[5].LichtUit, 200);
    QVERIFY(schedule.Name(5) == u"Vijf");
    // Told once, the row whole, as a load.
    QCOMPARE(told.size(), std::size_t(1));
    QCOMPARE(told[0], std::make_pair(5, ScheduleField::All | ScheduleField::FromFile));
}

void ScheduleTest::setRowTellsWhatChanged()
{
    Schedule schedule;
    schedule.Load(2, u"Twee", Chan{420, 480, 1080, 1140});
    std::vector<std::pair<int, unsigned>> told;
    schedule.Watch([&told](int i, unsigned fields) { told.emplace_back(i, fields); });
    ScheduleRow row = schedule.Row(2);
    schedule.SetRow(2, row);
    QVERIFY(told.empty());
    row.Fields.Uit1 = 500;
    row.Fields.ChanMode = ModeUit;
    schedule.SetRow(2, row);
    QCOMPARE(told.back(), std::make_pair(2, ScheduleField::Time(TimeSpinner::Uit1) | ScheduleField::Mode));
    // As it is, without the push rules.
    row.Fields.Aan2 = 10;
    row.Name = u"Zwei";
    schedule.SetRow(2, row);
    QCOMPARE(told.back(), std::make_pair(2, ScheduleField::Time(TimeSpinner::Aan2) | ScheduleField::Name));
    QCOMPARE(TimesOf(schedule[2]), (Times{420, 500, 10, 1140}));
    // Whole: every field, changed or not.
    schedule.SetRow(2, row, true);
    QCOMPARE(told.back(), std::make_pair(2, ScheduleField::All));
    QCOMPARE(told.size(), std::size_t(3));
}

void ScheduleTest::withTimeLeavesTheScheduleAlone()
{
    Schedule schedule;
    schedule.Load(1, {}, Chan{420, 480, 1080, 1140});
    const ScheduleRow pushed = schedule.WithTime(1, TimeSpinner::Uit2, 400);
    QCOMPARE(TimesOf(pushed.Fields), (Times{400, 400, 400, 400}));
    QCOMPARE(TimesOf(schedule[1]), (Times{420, 480, 1080, 1140}));
    // A minute outside the day is held to it.
    QCOMPARE(TimesOf(schedule.WithTime(1, TimeSpinner::Aan1, 2000).Fields), (Times{1439, 1439, 1439, 1439}));
    QCOMPARE(TimesOf(schedule.WithTime(1, TimeSpinner::Uit2, -5).Fields), (Times{0, 0, 0, 0}));
}

QTEST_APPLESS_MAIN(ScheduleTest)
#include "schedule_test.moc"
