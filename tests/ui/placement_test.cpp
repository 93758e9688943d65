// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/placement.h"

#include <QTest>

// Checks PlaceLinkWindow as plain rectangle arithmetic, with no window shown. Each data row gives
// a screen, a schedule window and its scroll bar widths, along with the rectangles and the
// in-front flag expected back. Qt Test runs the data function first, then calls the test once per
// row. The rows go from room beside the schedule window, through shortening it to fit the link
// window below, to overlapping it.
class PlacementTest : public QObject
{
    Q_OBJECT

private slots:
    void linkWindowPlace_data();
    void linkWindowPlace();
};

void PlacementTest::linkWindowPlace_data()
{
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<QRect>("schedule");
    // Where the schedule window goes, where it moves.
    QTest::addColumn<QRect>("moved");
    // The scroll bar it gains at its right if shortened, and the one at its bottom.
    QTest::addColumn<int>("sideBar");
    // Stays 0 except in the one row where a bottom bar has to push the link window up.
    QTest::addColumn<int>("bottomBar");
    QTest::addColumn<QRect>("placed");
    QTest::addColumn<bool>("inFront");
    // An empty QRect() in the "moved" column means the schedule window must stay where it is. Here
    // 100 + 840 = 940 is the link window's left edge, and 940 + 663 = 1603 still fits in 1920.
    QTest::newRow("room to its right") << QRect(0, 0, 1920, 1080) << QRect(100, 355, 840, 705) << QRect() << 16 << 0
                                       << QRect(940, 355, 663, 110) << false;
    // Where openbox put the schedule window on 1920 x 1080: the two go side by side.
    QTest::newRow("centred, no room either side: both move")
        << QRect(0, 0, 1920, 1080) << QRect(542, 355, 840, 705) << QRect(208, 355, 840, 705) << 16 << 0
        << QRect(1048, 355, 663, 110) << false;
    // The exact limit: 417 + 840 + 663 = 1920, so a fit with no pixel to spare still counts as
    // room.
    QTest::newRow("just room to its right") << QRect(0, 0, 1920, 1080) << QRect(417, 355, 840, 705) << QRect() << 16
                                            << 0 << QRect(1257, 355, 663, 110) << false;
    QTest::newRow("just room to its left") << QRect(0, 0, 1920, 1080) << QRect(663, 355, 840, 705) << QRect() << 16 << 0
                                           << QRect(0, 355, 663, 110) << false;
    QTest::newRow("room to its left only") << QRect(0, 0, 1920, 1080) << QRect(1000, 355, 840, 705) << QRect() << 16
                                           << 0 << QRect(337, 355, 663, 110) << false;
    // Level with the schedule window the link window would start at 1000 and end at 1110, so it is
    // raised to 1080 - 110 = 970.
    QTest::newRow("beside, kept within the screen's height")
        << QRect(0, 0, 1920, 1080) << QRect(0, 1000, 840, 705) << QRect() << 16 << 0 << QRect(840, 970, 663, 110)
        << false;
    // Scale 2 on 1920 x 1080: the schedule window fills the screen and scrolls.
    QTest::newRow("no room beside: under it, the schedule window shortened and wider by its new bar")
        << QRect(0, 0, 960, 520) << QRect(0, 0, 860, 520) << QRect(0, 0, 876, 410) << 16 << 0 << QRect(0, 410, 663, 110)
        << false;
    QTest::newRow("shortened, already scrolling: no wider")
        << QRect(0, 0, 960, 520) << QRect(0, 0, 860, 520) << QRect(0, 0, 860, 410) << 0 << 0 << QRect(0, 410, 663, 110)
        << false;
    // The new bar would make it 860 + 16 = 876 wide, so the screen's 870 caps it.
    QTest::newRow("wider only as far as the screen")
        << QRect(0, 0, 870, 520) << QRect(0, 0, 860, 520) << QRect(0, 0, 870, 410) << 16 << 0 << QRect(0, 410, 663, 110)
        << false;
    // Where openbox put it on 1366 x 768: right of the middle.
    QTest::newRow("placed right of the middle: at the screen's left, then wider")
        << QRect(0, 0, 1366, 768) << QRect(529, 0, 837, 705) << QRect(0, 0, 853, 658) << 16 << 0
        << QRect(0, 658, 663, 110) << false;
    // 300 + 110 = 410 fits in the height of 520, so only the position changes: nothing is
    // shortened and no bar width is added.
    QTest::newRow("the schedule window low on the screen, short enough: it moves to the top left")
        << QRect(0, 20, 960, 520) << QRect(50, 200, 860, 300) << QRect(0, 20, 860, 300) << 16 << 0
        << QRect(0, 320, 663, 110) << false;
    QTest::newRow("a window partly off the screen: both on it")
        << QRect(0, 0, 960, 520) << QRect(-50, 0, 900, 520) << QRect(0, 0, 916, 410) << 16 << 0
        << QRect(0, 410, 663, 110) << false;
    // Offsets must carry through: the top is 30 + 520 - 110 = 440, and the left edge is 200, not
    // 0.
    QTest::newRow("a screen whose left is not 0")
        << QRect(200, 30, 960, 520) << QRect(300, 30, 860, 520) << QRect(200, 30, 876, 410) << 16 << 0
        << QRect(200, 440, 663, 110) << false;
    QTest::newRow("a window larger than the screen: in front")
        << QRect(0, 0, 960, 520) << QRect(-50, 0, 1000, 520) << QRect() << 16 << 0 << QRect(0, 410, 663, 110) << true;
    // A screen less than twice the link window's height.
    QTest::newRow("no room under it: in front, at its lower left, clear of the bar at its right")
        << QRect(0, 0, 960, 200) << QRect(0, 0, 860, 200) << QRect() << 16 << 0 << QRect(0, 90, 663, 110) << true;
    // 200 - 16 - 110 = 74.
    QTest::newRow("and above a bar at its bottom")
        << QRect(0, 0, 960, 200) << QRect(0, 0, 960, 200) << QRect() << 16 << 16 << QRect(0, 74, 663, 110) << true;
    QTest::newRow("a screen narrower than the link window: its left edge shows")
        << QRect(100, 0, 600, 200) << QRect(100, 0, 600, 200) << QRect() << 16 << 0 << QRect(100, 90, 663, 110) << true;
}

void PlacementTest::linkWindowPlace()
{
    QFETCH(QRect, screen);
    QFETCH(QRect, schedule);
    QFETCH(QRect, moved);
    QFETCH(int, sideBar);
    QFETCH(int, bottomBar);
    QFETCH(QRect, placed);
    QFETCH(bool, inFront);
    // The size matches every expected rectangle, while the starting position matches none, so a
    // link window left unmoved fails.
    QRect link(26, 144, 663, 110);
    // Passed as a copy because the call may change it; the original is needed for the last
    // comparison.
    QRect at = schedule;
    QCOMPARE(PlaceLinkWindow(screen, at, sideBar, bottomBar, link), inFront);
    QCOMPARE(link, placed);
    QCOMPARE(at, moved.isNull() ? schedule : moved);
}

QTEST_APPLESS_MAIN(PlacementTest)
#include "placement_test.moc"
