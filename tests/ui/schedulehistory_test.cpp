// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/schedulehistory.h"

#include <QTest>
#include <QUndoStack>

// The history on rows of its own: no window.
class ScheduleHistoryTest : public QObject
{
    Q_OBJECT

private slots:
    void recordsWhatChanged();
    void stepsWaitForAReaction();
    void aRunIsStepsWithinASecondOfEachOther();

private:
    // Row numbers are 1-based and m_rows is 0-based, hence i - 1. The lambdas capture this, so the
    // history sees the rows and the busy flag as they are at each call.
    ScheduleHistory::Rows Rows()
    {
        return {[this] { return m_rows; }, [this](int i, const RowState &state) { m_rows[std::size_t(i - 1)] = state; },
            [](const RowChange &change) { return QStringLiteral("row %1 %2").arg(change.Row).arg(change.After.Name); },
            [this] { return m_busy; }};
    }
    void Name(int i, const QString &name) { m_rows[std::size_t(i - 1)].Name = name; }

    // Not reset between tests, which share this object: recordsWhatChanged() leaves rows 2 and 5
    // named. The other tests use row 1, which it leaves blank.
    ScheduleHistory::Schedule m_rows{};
    bool m_busy = false;
};

void ScheduleHistoryTest::recordsWhatChanged()
{
    ScheduleHistory history(Rows());
    history.Settle();
    QVERIFY(history.Record(-1).empty());
    QCOMPARE(history.Stack()->count(), 0);
    Name(2, QStringLiteral("b"));
    Name(5, QStringLiteral("e"));
    const auto changes = history.Record(-1);
    // Only the two renamed rows are listed, in row order.
    QCOMPARE(changes.size(), std::size_t(2));
    QCOMPARE(changes[0].Row, 2);
    QCOMPARE(changes[1].After.Name, QStringLiteral("e"));
    QCOMPARE(history.Spoken(changes), QStringLiteral("row 2 b; row 5 e"));
    // One key within a second is one step; another key, another.
    Name(2, QStringLiteral("bb"));
    history.Record(7);
    Name(2, QStringLiteral("bbb"));
    history.Record(7);
    Name(2, QStringLiteral("bbbb"));
    history.Record(8);
    // Three steps: "b" with "e" under key -1, "bb" with "bbb" under key 7, and "bbbb" under key 8.
    // Two undos therefore go from "bbbb" to "bbb" and on to "b", passing over "bb".
    QCOMPARE(history.Stack()->count(), 3);
    history.Step(true);
    history.Step(true);
    QCOMPARE(m_rows[1].Name, QStringLiteral("b"));
    // What an undo puts back is no step of its own.
    QVERIFY(history.Record(-1).empty());
    history.Step(false);
    QCOMPARE(m_rows[1].Name, QStringLiteral("bbb"));
}

void ScheduleHistoryTest::stepsWaitForAReaction()
{
    ScheduleHistory history(Rows());
    history.Settle();
    Name(1, QStringLiteral("a"));
    history.Record(-1);
    m_busy = true;
    history.Step(true);
    history.Step(false);
    // Undo, redo and undo are asked for while busy and must leave the row alone. RunWaiting() then
    // has to end where the three lead in order: undone, with the stack at index 0.
    history.Step(true);
    QCOMPARE(m_rows[0].Name, QStringLiteral("a"));
    m_busy = false;
    history.RunWaiting();
    QCOMPARE(m_rows[0].Name, QString());
    QCOMPARE(history.Stack()->index(), 0);
}

void ScheduleHistoryTest::aRunIsStepsWithinASecondOfEachOther()
{
    qint64 now = 0;
    // The clock is a variable in milliseconds, so the limit can be tested to the millisecond
    // without waiting.
    ScheduleHistory history(Rows(), nullptr, [&now] { return now; });
    history.Settle();
    const auto step = [&](qint64 at, const char *name) {
        now = at;
        Name(1, QString::fromLatin1(name));
        // The same key each time, so only the time between steps can split the run.
        history.Record(7);
    };
    // A second at most from the step before, however long the run.
    step(0, "a");
    step(900, "b");
    step(1800, "c");
    // Exactly 1000 ms after "c", which still joins, though 2800 ms after "a": the gap counts from
    // the latest step, not the first. The next one comes 1001 ms later and does not join.
    step(2800, "d");
    QCOMPARE(history.Stack()->count(), 1);
    // More than a second after it: a step of its own.
    step(3801, "e");
    QCOMPARE(history.Stack()->count(), 2);
    history.Step(true);
    QCOMPARE(m_rows[0].Name, QStringLiteral("d"));
    // The second undo takes back "a" to "d" together, to the blank name.
    history.Step(true);
    QCOMPARE(m_rows[0].Name, QString());
}

QTEST_MAIN(ScheduleHistoryTest)
#include "schedulehistory_test.moc"
