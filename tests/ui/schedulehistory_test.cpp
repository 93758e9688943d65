// SPDX-License-Identifier: GPL-3.0-or-later
#include "schedule/schedule.h"
#include "ui/schedulehistory.h"

#include <QTest>
#include <QUndoStack>

// The history on a schedule of its own: no window.
class ScheduleHistoryTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void recordsWhatChanged();
    void aRunIsStepsWithinASecondOfEachOther();
    void anOpenRunLastsUntilEnded();

private:
    RowChange Named(int i, const std::u16string &name) const
    {
        ScheduleRow after = m_schedule->Row(i);
        after.Name = name;
        return {i, m_schedule->Row(i), after};
    }
    QString Name(int i) const { return QString::fromStdU16String(m_schedule->Name(i)); }

    std::unique_ptr<Schedule> m_schedule;
};

void ScheduleHistoryTest::init()
{
    m_schedule = std::make_unique<Schedule>();
    for (int i = 1; i <= ChanCount; ++i)
        m_schedule->Load(i, {}, Chan{420, 480, 1080, 1140});
}

void ScheduleHistoryTest::recordsWhatChanged()
{
    ScheduleHistory history(*m_schedule);
    QVERIFY(history.Put({Named(3, {})}).empty());
    QCOMPARE(history.Stack()->count(), 0);
    const auto changes = history.Put({Named(2, u"b"), Named(5, u"e")});
    QCOMPARE(changes.size(), std::size_t(2));
    QCOMPARE(changes[0].Row, 2);
    QCOMPARE(Name(5), QStringLiteral("e"));
    // The step's text is what it did, a row's after another's.
    QCOMPARE(history.Stack()->text(0), QStringLiteral("I 2 description b; II 1 description e"));
    QCOMPARE(ChangeWords(changes, true), QStringLiteral("I 2 description ; II 1 description "));
    // One key within a second is one step; another key, another.
    history.Put({Named(2, u"bb")}, 7);
    history.Put({Named(2, u"bbb")}, 7);
    history.Put({Named(2, u"bbbb")}, 8);
    QCOMPARE(history.Stack()->count(), 3);
    history.Step(true);
    history.Step(true);
    QCOMPARE(Name(2), QStringLiteral("b"));
    history.Step(false);
    QCOMPARE(Name(2), QStringLiteral("bbb"));
    QCOMPARE(history.Stack()->text(1), QStringLiteral("I 2 description bbb"));
    // What an undo action would name: the step it takes back.
    QCOMPARE(history.Stack()->undoText(), QStringLiteral("I 2 description bbb"));
    QCOMPARE(history.Stack()->redoText(), QStringLiteral("I 2 description bbbb"));
}

void ScheduleHistoryTest::aRunIsStepsWithinASecondOfEachOther()
{
    qint64 now = 0;
    ScheduleHistory history(*m_schedule, nullptr, [&now] { return now; });
    const auto step = [&](qint64 at, std::int16_t minute) {
        now = at;
        history.SetTime(1, TimeSpinner::Uit1, minute, true);
    };
    // A second at most from the step before, however long the run.
    step(0, 481);
    step(900, 482);
    step(1800, 483);
    step(2800, 484);
    QCOMPARE(history.Stack()->count(), 1);
    // More than a second after it: a step of its own.
    step(3801, 485);
    QCOMPARE(history.Stack()->count(), 2);
    history.Step(true);
    QCOMPARE((*m_schedule)[1].Uit1, 484);
    history.Step(true);
    QCOMPARE((*m_schedule)[1].Uit1, 480);
    // Another spinner, or a step that is no single one, merges with nothing.
    history.SetTime(1, TimeSpinner::Uit1, 481, true);
    history.SetTime(1, TimeSpinner::Aan2, 1081, true);
    history.SetTime(1, TimeSpinner::Aan2, 1082, false);
    QCOMPARE(history.Stack()->count(), 3);
}

void ScheduleHistoryTest::anOpenRunLastsUntilEnded()
{
    qint64 now = 0;
    ScheduleHistory history(*m_schedule, nullptr, [&now] { return now; });
    history.SetName(4, u"a");
    now = 60000;
    history.SetName(4, u"ab");
    QCOMPARE(history.Stack()->count(), 1);
    // What the whole run changed.
    const auto run = history.EndRun();
    QCOMPARE(run.size(), std::size_t(1));
    QCOMPARE(run[0].After.Name, u"ab");
    QVERIFY(history.EndRun().empty());
    history.SetName(4, u"abc");
    QCOMPARE(history.Stack()->count(), 2);
    // A drag is a run too; a step of another kind ends the one before.
    history.Drag(4, TimeSpinner::Aan1, 500);
    history.Drag(4, TimeSpinner::Aan1, 510);
    QCOMPARE(history.Stack()->count(), 3);
    QCOMPARE((*m_schedule)[4].Uit1, 510);
    history.SetName(4, u"abcd");
    QCOMPARE(history.Stack()->count(), 4);
    // Back to where a run began is no step at all.
    history.Step(true);
    history.Step(true);
    history.Drag(4, TimeSpinner::Aan1, 400);
    history.Drag(4, TimeSpinner::Aan1, 420);
    QCOMPARE(history.Stack()->count(), 2);
    QCOMPARE((*m_schedule)[4], (Chan{420, 480, 1080, 1140}));
}

QTEST_MAIN(ScheduleHistoryTest)
#include "schedulehistory_test.moc"
