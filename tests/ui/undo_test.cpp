// SPDX-License-Identifier: GPL-3.0-or-later
// The schedule's history, through the real window and its keys: every
// change undone with Ctrl+Z and redone, exactly, and nothing else.
#include "ui/chanrow.h"
#include "ui/frmorvik.h"
#include "ui/spinner.h"
#include "ui/timebox.h"

#include "support/inifixture.h"
#include "support/loopback.h"
#include "support/rowtimes.h"
#include "support/shownwindow.h"
#include "support/windowprobe.h"

#include <QApplication>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUndoStack>

#include <memory>

using namespace RowTimes;

namespace {

// Row 1 at 07:15, 08:00, 18:30, 23:00; row 2 at 06:30, 07:30, 17:00, 23:30.
const QByteArray Row1 = "\"Porch lamp\",435,480,1110,1380,0,30,70";
const QByteArray Row2 = "\"Hall\",390,450,1020,1410,0,30,70";
const Times Times1{435, 480, 1110, 1380};
const Times Times2{390, 450, 1020, 1410};

} // namespace

class UndoTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void typedPushUndoneAndRedone_data();
    void typedPushUndoneAndRedone();
    void stepsUndoneInOrder();
    void runOfUpKeysIsOneStep();
    void modeAndDescriptionUndone();
    void unappliedEditIsDroppedFirst();
    void undoWaitsForTheReaction();
    void historyKeepsAThousandSteps();
    void closeSavesTheUndoneState();
    void cleanIsWhatTheFileHolds();
    void movedBoxesAreMarked();

private:
    ChanRow &Row(int i) const { return m_window->Row(i); }
    // Types text into box and presses Enter, as a user does after a click.
    void Type(TimeBox *box, const QString &text);
    void CheckRow(int i, const Times &times);
    void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<FrmOrvik> m_window;
};

void UndoTest::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_window = ShownWindow(m_dir->path(), IniFixture::Text({{1, Row1}, {2, Row2}}));
    QVERIFY(m_window);
}

void UndoTest::cleanup()
{
    m_window.reset();
}

void UndoTest::Type(TimeBox *box, const QString &text)
{
    QTest::mouseClick(box, Qt::LeftButton);
    QTest::keyClicks(box, text);
    QTest::keyClick(box, Qt::Key_Return);
}

void UndoTest::CheckRow(int i, const Times &times)
{
    QCOMPARE(SpinnerTimes(Row(i)), times);
    QCOMPARE(BoxTexts(Row(i)), Shown(times));
    QCOMPARE(TableTimes(Probe(m_window).Table()[i]), times);
}

void UndoTest::Key(int key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), modifiers);
}

void UndoTest::typedPushUndoneAndRedone_data()
{
    QTest::addColumn<int>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<Times>("after");
    // A click replaces the box's time with what is typed.
    QTest::newRow("on-1 up past three neighbours") << 0 << "19:00" << Times{1140, 1140, 1140, 1380};
    QTest::newRow("off-1 down under on-1") << 1 << "06:00" << Times{360, 360, 1110, 1380};
}

void UndoTest::typedPushUndoneAndRedone()
{
    QFETCH(int, box);
    QFETCH(QString, typed);
    QFETCH(Times, after);
    TimeBox *const boxes[] = {Row(1).TbxAan1, Row(1).TbxUit1, Row(1).TbxAan2, Row(1).TbxUit2};
    Type(boxes[box], typed);
    CheckRow(1, after);
    Key(Qt::Key_Z, Qt::ControlModifier);
    CheckRow(1, Times1);
    Key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    CheckRow(1, after);
    Key(Qt::Key_Z, Qt::ControlModifier);
    Key(Qt::Key_Y, Qt::ControlModifier);
    CheckRow(1, after);
    CheckRow(2, Times2);
}

void UndoTest::stepsUndoneInOrder()
{
    Type(Row(1).TbxUit1, QStringLiteral("9:00"));
    Type(Row(2).TbxAan2, QStringLiteral("18:00"));
    Type(Row(1).TbxUit2, QStringLiteral("23:30"));
    QCOMPARE(Probe(m_window).History()->count(), 3);
    const Times first{435, 540, 1110, 1380};
    const Times second{390, 450, 1080, 1410};
    CheckRow(1, {435, 540, 1110, 1410});
    Key(Qt::Key_Z, Qt::ControlModifier);
    CheckRow(1, first);
    CheckRow(2, second);
    Key(Qt::Key_Z, Qt::ControlModifier);
    CheckRow(1, first);
    CheckRow(2, Times2);
    Key(Qt::Key_Z, Qt::ControlModifier);
    CheckRow(1, Times1);
    CheckRow(2, Times2);
}

void UndoTest::runOfUpKeysIsOneStep()
{
    QTest::mouseClick(Row(2).TbxUit1, Qt::LeftButton);
    for (int i = 0; i < 10; ++i)
        Key(Qt::Key_Up);
    CheckRow(2, {390, 460, 1020, 1410});
    QCOMPARE(Probe(m_window).History()->count(), 1);
    Key(Qt::Key_Z, Qt::ControlModifier);
    CheckRow(2, Times2);
    // Redone, the run comes back whole, to its tenth step.
    m_window->Redo();
    CheckRow(2, {390, 460, 1020, 1410});
    m_window->Undo();
    // Up and back down again within the run is no step.
    Key(Qt::Key_Up);
    Key(Qt::Key_Down);
    CheckRow(2, Times2);
    QCOMPARE(Probe(m_window).History()->index(), 0);
    // Another spinner's run is a step of its own, whatever its row.
    Key(Qt::Key_Up);
    QTest::mouseClick(Row(1).TbxAan2, Qt::LeftButton);
    Key(Qt::Key_Up);
    QCOMPARE(Probe(m_window).History()->index(), 2);
    m_window->Undo();
    m_window->Undo();
    // A Page step is a step of its own.
    Key(Qt::Key_Up);
    Key(Qt::Key_PageUp);
    QCOMPARE(Probe(m_window).History()->count(), 2);
    // So is a time typed into the box the arrow stepped, at once after it.
    Key(Qt::Key_Up);
    Row(1).TbxAan2->selectAll();
    QTest::keyClicks(Row(1).TbxAan2, QStringLiteral("19:00"));
    Key(Qt::Key_Return);
    QCOMPARE(Probe(m_window).History()->count(), 4);
    m_window->Undo();
    QCOMPARE(Probe(m_window).Table()[1].Aan2, 1110 + 1 + 60 + 1);
}

void UndoTest::modeAndDescriptionUndone()
{
    // The arrows move the mode and check it.
    Row(1).OptTimer->setFocus(Qt::TabFocusReason);
    Key(Qt::Key_Right);
    QVERIFY(Row(1).OptAan->isChecked());
    QCOMPARE(Probe(m_window).Table()[1].ChanMode, ModeAan);
    // A description is one step when its box is left.
    QTest::mouseClick(Row(2).TbxName, Qt::LeftButton);
    Row(2).TbxName->end(false);
    QTest::keyClicks(Row(2).TbxName, QStringLiteral(" way"));
    Row(1).TbxName->setFocus();
    QCOMPARE(Probe(m_window).History()->count(), 2);
    // Back in the box, Ctrl+Z takes back the description's step whole.
    QTest::mouseClick(Row(2).TbxName, Qt::LeftButton);
    Key(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(Row(2).TbxName->text(), QStringLiteral("Hall"));
    QCOMPARE(Probe(m_window).History()->index(), 1);
    QVERIFY(Row(1).OptAan->isChecked());
    Key(Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(Row(1).OptTimer->isChecked());
    QCOMPARE(Probe(m_window).Table()[1].ChanMode, ModeTimer);
    CheckRow(1, Times1);
}

void UndoTest::unappliedEditIsDroppedFirst()
{
    Type(Row(1).TbxUit1, QStringLiteral("9:00"));
    QTest::mouseClick(Row(1).TbxAan2, Qt::LeftButton);
    QTest::keyClicks(Row(1).TbxAan2, QStringLiteral("20"));
    // The first Ctrl+Z drops the typing, as Escape does; the next undoes the schedule.
    Key(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(Row(1).TbxAan2->text(), QStringLiteral("18 : 30"));
    CheckRow(1, {435, 540, 1110, 1380});
    Key(Qt::Key_Z, Qt::ControlModifier);
    CheckRow(1, Times1);
    // In a description, its own typing first.
    QTest::mouseClick(Row(2).TbxName, Qt::LeftButton);
    Row(2).TbxName->end(false);
    QTest::keyClicks(Row(2).TbxName, QStringLiteral("x"));
    Key(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(Row(2).TbxName->text(), QStringLiteral("Hall"));
    QCOMPARE(Probe(m_window).History()->index(), 0);
}

void UndoTest::undoWaitsForTheReaction()
{
    // Ctrl+Z pressed while a change that pushes three boxes is made: it
    // comes once the change, pushes and all, has run to its end.
    Type(Row(2).TbxUit1, QStringLiteral("8:00"));
    bool set = false;
    bool undoneAfter = false;
    QTimer::singleShot(0, m_window.get(), [&] {
        undoneAfter = set && SpinnerTimes(Row(1)) == (Times{1400, 1400, 1400, 1400});
        m_window->Undo();
    });
    Row(1).ScrAan1->SetValue(1400);
    set = true;
    QTRY_VERIFY(undoneAfter);
    // The change's step was undone, whole; the step before is still there.
    CheckRow(1, Times1);
    CheckRow(2, {390, 480, 1020, 1410});
}

void UndoTest::historyKeepsAThousandSteps()
{
    QTest::mouseClick(Row(2).TbxUit1, Qt::LeftButton);
    for (int i = 0; i < 1005; ++i) {
        Key(i % 2 ? Qt::Key_PageDown : Qt::Key_PageUp);
    }
    QCOMPARE(Probe(m_window).History()->count(), 1000);
}

void UndoTest::closeSavesTheUndoneState()
{
    Type(Row(1).TbxAan1, QStringLiteral("19:00"));
    Key(Qt::Key_Z, Qt::ControlModifier);
    m_window->close();
    QCOMPARE(IniFixture::Read(m_dir->path()), IniFixture::Text({{1, Row1}, {2, Row2}}));
}

void UndoTest::cleanIsWhatTheFileHolds()
{
    QUndoStack *history = Probe(m_window).History();
    QVERIFY(history->isClean());
    Type(Row(1).TbxAan1, QStringLiteral("19:00"));
    QVERIFY(!history->isClean());
    m_window->WriteIniFile();
    QVERIFY(history->isClean());
    // Undone past the save, the schedule is no longer what the file holds.
    Key(Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(!history->isClean());
    Key(Qt::Key_Y, Qt::ControlModifier);
    QVERIFY(history->isClean());
}

void UndoTest::movedBoxesAreMarked()
{
    const QColor base = Row(1).TbxUit1->palette().color(QPalette::Base);
    Type(Row(1).TbxAan1, QStringLiteral("19:00"));
    // What the typed time pushed, not the box typed into.
    for (TimeBox *box : {Row(1).TbxUit1, Row(1).TbxAan2})
        QVERIFY(box->palette().color(QPalette::Base) != base);
    QCOMPARE(Row(1).TbxAan1->palette().color(QPalette::Base), base);
    QCOMPARE(Row(1).TbxUit2->palette().color(QPalette::Base), base);
    // For a moment.
    QTRY_COMPARE_WITH_TIMEOUT(Row(1).TbxUit1->palette().color(QPalette::Base), base, 3000);
}

QTEST_MAIN(UndoTest)
#include "undo_test.moc"
