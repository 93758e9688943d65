// SPDX-License-Identifier: GPL-3.0-or-later
#include "schedule/pushrules.h"
#include "schedule/timeformats.h"

#include <QTest>

#include <array>

using enum TimeSpinner;

namespace {

constexpr TimeSpinner AllSpinners[] = {Aan1, Uit1, Aan2, Uit2};

struct Step
{
    TimeSpinner spinner;
    std::int16_t value;
};
using Steps = QList<Step>;
using Times = std::array<int, 4>;

// A row of four spinners as the window has them: created unset at -1, a
// change runs the reaction nested inside the call that made it.
class FakeRow : public TimeSpinnerRow
{
public:
    std::int16_t Value(TimeSpinner spinner) const override { return values[Index(spinner)]; }

    void SetValue(TimeSpinner spinner, std::int16_t v) override
    {
        if (values[Index(spinner)] == v)
            return;
        values[Index(spinner)] = v;
        ++changes;
        ReactToTimeChange(*this, spinner);
    }

    // As the settings load sets them: from the last time to the first.
    void Load(const Times &times)
    {
        for (int s = 3; s >= 0; --s)
            SetValue(AllSpinners[s], static_cast<std::int16_t>(times[s]));
    }

    Times ValuesNow() const { return {values[0], values[1], values[2], values[3]}; }

    static int Index(TimeSpinner spinner) { return static_cast<int>(spinner); }

    std::array<std::int16_t, 4> values{-1, -1, -1, -1};
    int changes = 0;
};

} // namespace

class PushRulesTest : public QObject
{
    Q_OBJECT

private slots:
    void cascade_data();
    void cascade();
};

void PushRulesTest::cascade_data()
{
    QTest::addColumn<Times>("start");
    QTest::addColumn<Steps>("steps");
    QTest::addColumn<Times>("end");
    QTest::addColumn<int>("pushes");
    QTest::addColumn<QStringList>("texts");

    const Times evening{420, 480, 1080, 1140};
    QTest::newRow("off-1 raised past on-2 pushes on-2")
        << evening << Steps{{Uit1, 1081}} << Times{420, 1081, 1081, 1140} << 1
        << QStringList{"07 : 00", "18 : 01", "18 : 01", "19 : 00"};
    QTest::newRow("off-2 lowered below all pushes the whole row down")
        << evening << Steps{{Uit2, 400}} << Times{400, 400, 400, 400} << 3
        << QStringList{"06 : 40", "06 : 40", "06 : 40", "06 : 40"};
    QTest::newRow("on-1 set to 1439 pushes the whole row up")
        << Times{0, 0, 0, 0} << Steps{{Aan1, 1439}} << Times{1439, 1439, 1439, 1439} << 3
        << QStringList{"23 : 59", "23 : 59", "23 : 59", "23 : 59"};
    QTest::newRow("on-1 set to off-1's value pushes nothing")
        << evening << Steps{{Aan1, 480}} << Times{480, 480, 1080, 1140} << 0
        << QStringList{"08 : 00", "08 : 00", "18 : 00", "19 : 00"};
    QTest::newRow("off-2 set to on-2's value pushes nothing")
        << evening << Steps{{Uit2, 1080}} << Times{420, 480, 1080, 1080} << 0
        << QStringList{"07 : 00", "08 : 00", "18 : 00", "18 : 00"};
    QTest::newRow("on-1 raised to an off-1 at 1439 pushes nothing")
        << Times{0, 1439, 1439, 1439} << Steps{{Aan1, 1439}} << Times{1439, 1439, 1439, 1439} << 0
        << QStringList{"23 : 59", "23 : 59", "23 : 59", "23 : 59"};
    QTest::newRow("on-2 lowered below off-1 pushes off-1 only")
        << evening << Steps{{Aan2, 450}} << Times{420, 450, 450, 1140} << 1
        << QStringList{"07 : 00", "07 : 30", "07 : 30", "19 : 00"};
    QTest::newRow("out-of-order record loads ordered: on-1 wins")
        << Times{-1, -1, -1, -1} << Steps{{Uit2, 800}, {Aan2, 700}, {Uit1, 500}, {Aan1, 600}}
        << Times{600, 600, 700, 800} << 1 << QStringList{"10 : 00", "10 : 00", "11 : 40", "13 : 20"};
    QTest::newRow("record in order loads without a push")
        << Times{-1, -1, -1, -1} << Steps{{Uit2, 1140}, {Aan2, 1080}, {Uit1, 480}, {Aan1, 420}} << evening << 0
        << QStringList{"07 : 00", "08 : 00", "18 : 00", "19 : 00"};
}

void PushRulesTest::cascade()
{
    QFETCH(Times, start);
    QFETCH(Steps, steps);
    QFETCH(Times, end);
    QFETCH(int, pushes);
    QFETCH(QStringList, texts);

    FakeRow row;
    if (start[0] >= 0)
        row.Load(start);
    row.changes = 0;
    for (const Step &step : steps)
        row.SetValue(step.spinner, step.value);

    QCOMPARE(row.ValuesNow(), end);
    QCOMPARE(row.changes - steps.size(), pushes);
    for (TimeSpinner spinner : AllSpinners) {
        const int s = FakeRow::Index(spinner);
        QCOMPARE(QString::fromStdString(TijdvandeDag(row.values[s])), texts[s]);
    }
}

QTEST_APPLESS_MAIN(PushRulesTest)
#include "pushrules_test.moc"
