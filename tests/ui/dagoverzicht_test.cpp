// SPDX-License-Identifier: GPL-3.0-or-later
// The day's overview through the real windows: what it shows follows the
// schedule, and a drag, a copy and a paste there change the schedule as a
// typed time does, one step each.
#include "link/frmtcpclient.h"
#include "schedule/rowline.h"
#include "schedule/scriptlines.h"
#include "settings/inifile.h"
#include "ui/chanrow.h"
#include "ui/daydelegate.h"
#include "ui/daylist.h"
#include "ui/daymodel.h"
#include "ui/frmdagoverzicht.h"
#include "ui/frmorvik.h"
#include "ui/placement.h"
#include "ui/spinner.h"
#include "ui/timebox.h"
#include "widgets/notice.h"
#include "widgets/refusalballoon.h"
#include "widgets/refusalline.h"

#include "support/fakecontroller.h"
#include "support/inifixture.h"
#include "support/loopback.h"
#include "support/paintwatch.h"
#include "support/rowtimes.h"
#include "support/windowprobe.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUndoStack>

#include <memory>

using namespace RowTimes;

namespace {

// Row 1 at 07:00, 08:00, 18:00, 19:00 on a timer; row 2 at 06:30, 07:30,
// 17:00, 23:30; row 4 in light mode; the rest always on, no windows.
const QByteArray ScheduleFile = IniFixture::Text({{1, "\"Drie\",420,480,1080,1140,0,30,70"},
    {2, "\"Hall\",390,450,1020,1410,0,30,70"}, {4, "\"Tuin\",0,0,0,0,3,30,70"}});

} // namespace

class DagoverzichtTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void madeOnlyWhenFirstAskedFor();
    void keysReachEveryWindow();
    void barsShowInLightAndDark_data();
    void barsShowInLightAndDark();
    void followsTheSchedule();
    void dragSetsATimeWithItsPushesInOneStep();
    void shiftDragsByTheMinute();
    void endsTakenByAPress_data();
    void endsTakenByAPress();
    void hidingEndsTheDrag();
    void modelEditsATimersTimes();
    void copyOneRowOntoThreeOthers();
    void severalLinesFillTheRowsBelow();
    void pasteThatDoesNotReadChangesNothing_data();
    void pasteThatDoesNotReadChangesNothing();
    void pasteIntoATimeBoxSetsTheRowsTimes();
    void linesPastedIntoATimeBox();
    void modeTypedAloneKeepsTheTimes();
    void enterGoesToTheRow();
    void arrowsMoveAndSelect();
    void pageKeysMoveByAGroup_data();
    void pageKeysMoveByAGroup();
    void clicksSelectAndShow();
    void everyKeyHasAnAnswer();
    void noRepaintBetweenMinutes();
    void everyRowIsToldOfTheMinute();
    void controllerLine();
    void placedBeside_data();
    void placedBeside();

private:
    ChanRow &Row(int i) const { return m_window->Row(i); }
    DayList &List() const { return Probe(Probe(m_window).Overview()).List(); }
    // Row i of the list, its schedule, what a reader reads of it, and the
    // x of a minute in its bar, in the list's viewport.
    QRect RowRect(int i) const { return List().visualRect(List().model()->index(i - 1, 0)); }
    const Chan &DaySchedule(int i) const { return Probe(Probe(m_window).Overview()).Model().Channel(i); }
    QString DayText(int i) const { return List().model()->index(i - 1, 0).data(Qt::AccessibleTextRole).toString(); }
    qreal X(int i, int minute) const { return List().Delegate().MinuteX(RowRect(i), minute); }
    FrmDagoverzicht &Overview();
    void Key(QWidget *to, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // A drag of row i's bar from minute from to minute to.
    void Drag(int i, int from, int to, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    void SendMouse(QWidget *to, QEvent::Type type, const QPointF &at, Qt::MouseButtons buttons,
        Qt::KeyboardModifiers modifiers = Qt::NoModifier);

    QTemporaryDir m_dir;
    ClockTime m_now{12, 0, 0};
    std::unique_ptr<FrmOrvik> m_window;
};

void DagoverzichtTest::init()
{
    QVERIFY(IniFixture::Write(m_dir.path(), ScheduleFile));
    m_now = {12, 0, 0};
    m_window = std::make_unique<FrmOrvik>([this] { return m_now; }, IniFile(m_dir.path()), LoopbackEndpoints());
    QCOMPARE(m_window->Load(), QString());
    // The test ticks by hand.
    for (QTimer *timer : m_window->findChildren<QTimer *>(Qt::FindDirectChildrenOnly))
        timer->stop();
    m_window->Tick();
    m_window->show();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
}

void DagoverzichtTest::keysReachEveryWindow()
{
    FrmTcpClient &link = *m_window->LinkWindow();
    // A shortcut of the active window.
    const auto press = [](QWidget *window, int key) {
        window->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), window);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), Qt::ControlModifier);
    };
    // Ctrl+L: the link window in front, on its first connect button.
    press(m_window.get(), Qt::Key_L);
    QTRY_COMPARE(QApplication::activeWindow(), &link);
    QCOMPARE(QApplication::focusWidget(), link.ButtConnectByLan);
    // Ctrl+D from there, and Ctrl+L back from the overview.
    press(&link, Qt::Key_D);
    QTRY_VERIFY(Probe(m_window).Overview() && Probe(m_window).Overview()->isVisible());
    press(Probe(m_window).Overview(), Qt::Key_L);
    QTRY_COMPARE(QApplication::activeWindow(), &link);
    // Escape closes the overview as its close box does.
    QTest::keyClick(Probe(m_window).Overview(), Qt::Key_Escape);
    QVERIFY(!Probe(m_window).Overview()->isVisible());
}

void DagoverzichtTest::barsShowInLightAndDark_data()
{
    QTest::addColumn<QPalette>("palette");
    QTest::newRow("light") << QApplication::style()->standardPalette();
    // A dark desktop's: its darker roles vanish on the dark bars.
    QPalette dark(QColor(53, 53, 53));
    dark.setColor(QPalette::Window, QColor(53, 53, 53));
    dark.setColor(QPalette::Base, QColor(35, 35, 35));
    dark.setColor(QPalette::AlternateBase, QColor(53, 53, 53));
    dark.setColor(QPalette::Text, Qt::white);
    dark.setColor(QPalette::WindowText, Qt::white);
    dark.setColor(QPalette::Highlight, QColor(42, 130, 218));
    QTest::newRow("dark") << dark;
}

void DagoverzichtTest::barsShowInLightAndDark()
{
    QFETCH(QPalette, palette);
    FrmDagoverzicht &overview = Overview();
    overview.setPalette(palette);
    // The most any pixel between minutes from and to, half-way down the
    // bar, differs in grey from the empty bar's at 03:30.
    const auto most = [this](int i, int from, int to) {
        const QImage image = List().viewport()->grab().toImage();
        const int y = int(List().Delegate().BarRect(RowRect(i)).center().y());
        const int empty = qGray(image.pixel(int(X(i, 210)), y));
        int found = 0;
        for (int x = int(X(i, from)); x <= int(X(i, to)); ++x)
            found = std::max(found, std::abs(qGray(image.pixel(x, y)) - empty));
        return found;
    };
    // The hour line at 06:00, over an empty bar.
    QVERIFY2(most(1, 355, 365) >= 60, qPrintable(QString::number(most(1, 355, 365))));
    // The hatching of a row the program does not switch, left of its words.
    QVERIFY2(most(4, 15, 100) >= 40, qPrintable(QString::number(most(4, 15, 100))));
}

void DagoverzichtTest::cleanup()
{
    m_window.reset();
}

FrmDagoverzicht &DagoverzichtTest::Overview()
{
    m_window->ShowOverview();
    FrmDagoverzicht &overview = *Probe(m_window).Overview();
    // Not qWaitForWindowActive: a window shares its parent's activation.
    if (!QTest::qWaitFor([&overview] { return QApplication::activeWindow() == &overview; }))
        qWarning("the overview is not active");
    return overview;
}

void DagoverzichtTest::Key(QWidget *to, int key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(to, Qt::Key(key), modifiers);
}

void DagoverzichtTest::SendMouse(
    QWidget *to, QEvent::Type type, const QPointF &at, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers)
{
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, at, to->mapToGlobal(at), button, buttons, modifiers);
    QApplication::sendEvent(to, &event);
}

void DagoverzichtTest::Drag(int i, int from, int to, Qt::KeyboardModifiers modifiers)
{
    QWidget *rows = List().viewport();
    const qreal y = RowRect(i).center().y();
    SendMouse(rows, QEvent::MouseButtonPress, {X(i, from), y}, Qt::LeftButton, modifiers);
    // On the way, past where it ends.
    SendMouse(rows, QEvent::MouseMove, {(X(i, from) + X(i, to)) / 2, y}, Qt::LeftButton, modifiers);
    SendMouse(rows, QEvent::MouseMove, {X(i, to), y}, Qt::LeftButton, modifiers);
    SendMouse(rows, QEvent::MouseButtonRelease, {X(i, to), y}, Qt::NoButton, modifiers);
}

void DagoverzichtTest::madeOnlyWhenFirstAskedFor()
{
    QVERIFY(!Probe(m_window).Overview());
    QVERIFY(m_window->findChildren<DayList *>().isEmpty());
    // The button and Ctrl+D both show it; closing it hides it.
    QTest::mouseClick(m_window->findChild<QPushButton *>(), Qt::LeftButton);
    FrmDagoverzicht *overview = Probe(m_window).Overview();
    QVERIFY(overview);
    QVERIFY(overview->isVisible());
    QCOMPARE(overview->windowTitle(), QStringLiteral("Dagoverzicht"));
    overview->close();
    QVERIFY(!overview->isVisible());
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    Key(Row(3).TbxName, Qt::Key_D, Qt::ControlModifier);
    QCOMPARE(Probe(m_window).Overview(), overview);
    QVERIFY(overview->isVisible());
    // Minimised, Ctrl+D brings it back.
    overview->showMinimized();
    QTRY_VERIFY(overview->isMinimized());
    Key(Row(3).TbxName, Qt::Key_D, Qt::ControlModifier);
    QTRY_VERIFY(!overview->isMinimized());
    // The schedule window's close closes it.
    m_window->close();
    QVERIFY(!overview->isVisible());
}

void DagoverzichtTest::followsTheSchedule()
{
    Overview();
    QCOMPARE(DayText(1), QStringLiteral("I 1 Drie: on 07:00 to 08:00 and 18:00 to 19:00; off now; on at 18:00"));
    QCOMPARE(DayText(4), QStringLiteral("I 4 Tuin: light mode, not switched by the program"));

    // A typed time that pushes, in the schedule window.
    Row(1).TbxUit1->setFocus();
    Row(1).TbxUit1->selectAll();
    QTest::keyClicks(Row(1).TbxUit1, QStringLiteral("18:30"));
    Key(Row(1).TbxUit1, Qt::Key_Return);
    QCOMPARE(TableTimes(DaySchedule(1)), (Times{420, 1110, 1110, 1140}));
    // Undone, a mode and a description.
    m_window->Undo();
    QCOMPARE(TableTimes(DaySchedule(1)), (Times{420, 480, 1080, 1140}));
    Row(1).OptAan->click();
    QCOMPARE(DaySchedule(1).ChanMode, ModeAan);
    Row(1).TbxName->setText(QStringLiteral("Vier"));
    QCOMPARE(DayText(1), QStringLiteral("I 1 Vier: always on"));
    // The next change moves with the minute.
    Row(1).OptTimer->click();
    m_now = {18, 0, 0};
    m_window->Tick();
    QCOMPARE(DayText(1), QStringLiteral("I 1 Vier: on 07:00 to 08:00 and 18:00 to 19:00; on now; off at 19:00"));
}

void DagoverzichtTest::dragSetsATimeWithItsPushesInOneStep()
{
    Overview();
    const int steps = Probe(m_window).History()->count();
    // off-1 from 08:00 past on-2 (18:00) and off-2 (19:00), to about 20:00.
    Drag(1, 480, 1200);
    QCOMPARE(SpinnerTimes(Row(1)), (Times{420, 1200, 1200, 1200}));
    QCOMPARE(TableTimes(Probe(m_window).Table()[1]), (Times{420, 1200, 1200, 1200}));
    QCOMPARE(BoxTexts(Row(1)), Shown({420, 1200, 1200, 1200}));
    QCOMPARE(TableTimes(DaySchedule(1)), (Times{420, 1200, 1200, 1200}));
    QCOMPARE(Probe(m_window).History()->count(), steps + 1);

    Key(&List(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(TableTimes(Probe(m_window).Table()[1]), (Times{420, 480, 1080, 1140}));
    QCOMPARE(BoxTexts(Row(1)), Shown({420, 480, 1080, 1140}));

    // A press on an end that does not move changes nothing; nor does one
    // away from every end, nor a drag on a row that is not a timer.
    Drag(1, 420, 420);
    Drag(1, 600, 700);
    Drag(4, 0, 600);
    QCOMPARE(TableTimes(Probe(m_window).Table()[1]), (Times{420, 480, 1080, 1140}));
    QCOMPARE(TableTimes(Probe(m_window).Table()[4]), (Times{0, 0, 0, 0}));
    QCOMPARE(Probe(m_window).History()->count(), steps + 1);
}

void DagoverzichtTest::shiftDragsByTheMinute()
{
    Overview();
    // Snapped, to 5 minutes; with Shift, the minute under the pointer.
    Drag(2, 390, 403);
    QCOMPARE(Row(2).ScrAan1->Value(), 405);
    Drag(2, 405, 418, Qt::ShiftModifier);
    QCOMPARE(Row(2).ScrAan1->Value(), 418);
    // Never past the end of the day.
    Drag(2, 1410, 1500);
    QCOMPARE(Row(2).ScrUit2->Value(), 1439);
}

void DagoverzichtTest::endsTakenByAPress_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("off");
    QTest::addColumn<int>("to");
    QTest::addColumn<Times>("times");
    // Row 3 as the line has it, pressed off pixels from minute from's end,
    // the pointer then moved as far as from minute to minute to.
    const QString touching = QStringLiteral("timer 07:00-08:00 08:00-09:00");
    QTest::newRow("two ends at one point, to the right: the later")
        << touching << 480 << 0 << 510 << Times{420, 480, 510, 540};
    QTest::newRow("two ends at one point, to the left: the earlier")
        << touching << 480 << 0 << 450 << Times{420, 450, 480, 540};
    QTest::newRow("a press beside an end moves it as far as the pointer, no jump")
        << QStringLiteral("timer 07:00-08:00 18:00-19:00") << 480 << 3 << 540 << Times{420, 540, 1080, 1140};
    QTest::newRow("an empty window's ends are not there to take")
        << QStringLiteral("timer 00:00-00:00 18:00-19:00") << 0 << 0 << 60 << Times{0, 0, 1080, 1140};
}

void DagoverzichtTest::endsTakenByAPress()
{
    QFETCH(QString, line);
    QFETCH(int, from);
    QFETCH(int, off);
    QFETCH(int, to);
    QFETCH(Times, times);
    m_window->ApplySchedules({{3, *ReadRowLine(line.toStdString())}});
    Overview();
    QWidget *rows = List().viewport();
    const qreal y = RowRect(3).center().y();
    SendMouse(rows, QEvent::MouseButtonPress, {X(3, from) + off, y}, Qt::LeftButton);
    SendMouse(rows, QEvent::MouseMove, {X(3, to) + off, y}, Qt::LeftButton);
    SendMouse(rows, QEvent::MouseButtonRelease, {X(3, to) + off, y}, Qt::NoButton);
    QCOMPARE(TableTimes(Probe(m_window).Table()[3]), times);
}

void DagoverzichtTest::hidingEndsTheDrag()
{
    Overview();
    const int steps = Probe(m_window).History()->count();
    QWidget *rows = List().viewport();
    const qreal y = RowRect(1).center().y();
    // A hand that shakes by 2 pixels moves nothing.
    SendMouse(rows, QEvent::MouseButtonPress, {X(1, 480), y}, Qt::LeftButton);
    SendMouse(rows, QEvent::MouseMove, {X(1, 480) + 2, y}, Qt::LeftButton);
    QCOMPARE(TableTimes(Probe(m_window).Table()[1]), (Times{420, 480, 1080, 1140}));
    SendMouse(rows, QEvent::MouseMove, {X(1, 600), y}, Qt::LeftButton);
    QCOMPARE(Probe(m_window).Table()[1].Uit1, 600);
    // Hidden before the release: the drag is one step, and over.
    Probe(m_window).Overview()->hide();
    QCOMPARE(Probe(m_window).History()->count(), steps + 1);
    SendMouse(rows, QEvent::MouseMove, {X(1, 700), y}, Qt::LeftButton);
    QCOMPARE(Probe(m_window).Table()[1].Uit1, 600);
    Row(2).OptUit->click();
    QCOMPARE(Probe(m_window).History()->count(), steps + 2);
    m_window->Undo();
    m_window->Undo();
    QCOMPARE(TableTimes(Probe(m_window).Table()[1]), (Times{420, 480, 1080, 1140}));
}

void DagoverzichtTest::modelEditsATimersTimes()
{
    Overview();
    QAbstractItemModel &model = *List().model();
    const int steps = Probe(m_window).History()->count();
    // A timer's row takes its times as a drag sets them, pushes and all.
    QVERIFY(model.flags(model.index(0, 0)) & Qt::ItemIsEditable);
    QVERIFY(model.setData(model.index(0, 0), 1110, DayModel::EndRole(TimeSpinner::Uit1)));
    QCOMPARE(TableTimes(Probe(m_window).Table()[1]), (Times{420, 1110, 1110, 1140}));
    QCOMPARE(Row(1).TbxAan2->text(), QStringLiteral("18 : 30"));
    QVERIFY(model.setData(model.index(0, 0), 1120, DayModel::EndRole(TimeSpinner::Uit1)));
    // The same time again changes nothing; nor a role that is no time.
    QVERIFY(!model.setData(model.index(0, 0), 1120, DayModel::EndRole(TimeSpinner::Uit1)));
    QVERIFY(!model.setData(model.index(0, 0), 300, Qt::EditRole));
    // A row in another mode draws no bars to drag.
    QVERIFY(!(model.flags(model.index(3, 0)) & Qt::ItemIsEditable));
    QVERIFY(!model.setData(model.index(3, 0), 300, DayModel::EndRole(TimeSpinner::Aan1)));
    QCOMPARE(TableTimes(Probe(m_window).Table()[4]), (Times{0, 0, 0, 0}));
    // The drag is one step.
    QCOMPARE(Probe(m_window).History()->count(), steps + 1);
    m_window->Undo();
    QCOMPARE(TableTimes(Probe(m_window).Table()[1]), (Times{420, 480, 1080, 1140}));
}

void DagoverzichtTest::copyOneRowOntoThreeOthers()
{
    Overview();
    Select(List(), 1, 1);
    Key(&List(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("I 1 Drie: timer 07:00-08:00 18:00-19:00"));

    const int steps = Probe(m_window).History()->count();
    Select(List(), 5, 5);
    Key(&List(), Qt::Key_Down, Qt::ShiftModifier);
    Key(&List(), Qt::Key_Down, Qt::ShiftModifier);
    QCOMPARE(List().SelectionFirst(), 5);
    QCOMPARE(List().SelectionLast(), 7);
    Key(&List(), Qt::Key_V, Qt::ControlModifier);
    for (int i = 5; i <= 7; ++i) {
        QCOMPARE(TableTimes(Probe(m_window).Table()[i]), (Times{420, 480, 1080, 1140}));
        QCOMPARE(Probe(m_window).Table()[i].ChanMode, ModeTimer);
        QVERIFY(Row(i).OptTimer->isChecked());
        QCOMPARE(BoxTexts(Row(i)), Shown({420, 480, 1080, 1140}));
    }
    QCOMPARE(Row(5).TbxName->text(), QStringLiteral("Omschrijving"));
    QCOMPARE(TableTimes(Probe(m_window).Table()[8]), (Times{0, 0, 0, 0}));
    QCOMPARE(Probe(m_window).History()->count(), steps + 1);
    m_window->Undo();
    for (int i = 5; i <= 7; ++i) {
        QCOMPARE(TableTimes(Probe(m_window).Table()[i]), (Times{0, 0, 0, 0}));
        QCOMPARE(Probe(m_window).Table()[i].ChanMode, ModeAan);
    }
}

void DagoverzichtTest::severalLinesFillTheRowsBelow()
{
    FrmDagoverzicht &overview = Overview();
    Select(List(), 1, 4);
    overview.Copy();
    QCOMPARE(QApplication::clipboard()->text().split(u'\n').size(), 4);
    Select(List(), 10, 10);
    overview.Paste();
    for (int i = 1; i <= 4; ++i) {
        QCOMPARE(TableTimes(Probe(m_window).Table()[9 + i]), TableTimes(Probe(m_window).Table()[i]));
        QCOMPARE(Probe(m_window).Table()[9 + i].ChanMode, Probe(m_window).Table()[i].ChanMode);
    }
    QVERIFY(Row(13).OptLicht->isChecked());
    QCOMPARE(TableTimes(Probe(m_window).Table()[14]), (Times{0, 0, 0, 0}));
}

void DagoverzichtTest::pasteThatDoesNotReadChangesNothing_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("row");
    const QString line = QStringLiteral("I 1 Drie: timer 07:00-08:00 18:00-19:00\n");
    QTest::newRow("not a schedule") << QStringLiteral("hello") << 5;
    QTest::newRow("one line of two does not read") << line + QStringLiteral("I 2: timer 07:00") << 5;
    QTest::newRow("out of order") << QStringLiteral("timer 09:00-08:00 18:00-19:00") << 5;
    QTest::newRow("more lines than rows below") << line + line + line << 15;
    QTest::newRow("blank") << QStringLiteral(" \t\n") << 5;
}

void DagoverzichtTest::pasteThatDoesNotReadChangesNothing()
{
    QFETCH(QString, text);
    QFETCH(int, row);
    Overview();
    const std::array<Chan, 3> before{
        Probe(m_window).Table()[14], Probe(m_window).Table()[15], Probe(m_window).Table()[16]};
    const int steps = Probe(m_window).History()->count();
    QApplication::clipboard()->setText(text);
    Select(List(), row, row);
    Key(&List(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(Probe(m_window).History()->count(), steps);
    // Told in the schedule window's line, as the overview has none, and at
    // the list in the overview, where the user looks.
    QVERIFY(m_window->findChild<RefusalLine *>()->text().endsWith(QStringLiteral("; nothing was pasted")));
    auto *balloon = Probe(m_window).Overview()->findChild<RefusalBalloon *>();
    QVERIFY(balloon && balloon->isVisible());
    QCOMPARE(balloon->text(), m_window->findChild<RefusalLine *>()->text());
    QVERIFY(Probe(m_window).Overview()->rect().contains(balloon->geometry()));
    QCOMPARE(Probe(m_window).Table()[5], (Chan{0, 0, 0, 0, ModeAan}));
    QVERIFY((std::array<Chan, 3>{Probe(m_window).Table()[14], Probe(m_window).Table()[15], Probe(m_window).Table()[16]})
        == before);
}

void DagoverzichtTest::pasteIntoATimeBoxSetsTheRowsTimes()
{
    QApplication::clipboard()->setText(QStringLiteral("I 1 Drie: always off 05:00-06:00 21:00-22:00"));
    TimeBox *box = Row(2).TbxUit1;
    box->setFocus();
    Key(box, Qt::Key_V, Qt::ControlModifier);
    // The times only: the row's mode stays.
    QCOMPARE(TableTimes(Probe(m_window).Table()[2]), (Times{300, 360, 1260, 1320}));
    QCOMPARE(BoxTexts(Row(2)), Shown({300, 360, 1260, 1320}));
    QCOMPARE(Probe(m_window).Table()[2].ChanMode, ModeTimer);
    m_window->Undo();
    QCOMPARE(TableTimes(Probe(m_window).Table()[2]), (Times{390, 450, 1020, 1410}));

    // A time is pasted as text, as ever.
    QApplication::clipboard()->setText(QStringLiteral("09:15"));
    box->selectAll();
    Key(box, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(box->text(), QStringLiteral("09:15"));
}

void DagoverzichtTest::linesPastedIntoATimeBox()
{
    // From row 15's box two lines fill rows 15 and 16; three do not fit.
    const QString line = QStringLiteral("I 1 Drie: timer 05:00-06:00 21:00-22:00\n");
    TimeBox *box = Row(15).TbxAan1;
    box->setFocus();
    QApplication::clipboard()->setText(line + line + line);
    Key(box, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(TableTimes(Probe(m_window).Table()[15]), (Times{0, 0, 0, 0}));
    QVERIFY(m_window->findChild<RefusalLine *>()->text().endsWith(QStringLiteral("; nothing was pasted")));
    QApplication::clipboard()->setText(line + line);
    Key(box, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(TableTimes(Probe(m_window).Table()[15]), (Times{300, 360, 1260, 1320}));
    QCOMPARE(TableTimes(Probe(m_window).Table()[16]), (Times{300, 360, 1260, 1320}));

    // Blank text is no schedule: the box takes it as it takes any text.
    const int steps = Probe(m_window).History()->count();
    QApplication::clipboard()->setText(QStringLiteral("  "));
    box->selectAll();
    Key(box, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(box->text(), QStringLiteral("  "));
    QVERIFY(m_window->findChild<RefusalLine *>()->text().isEmpty());
    QCOMPARE(Probe(m_window).History()->count(), steps);
}

void DagoverzichtTest::modeTypedAloneKeepsTheTimes()
{
    const Times times = TableTimes(Probe(m_window).Table()[2]);
    const int steps = Probe(m_window).History()->count();
    QApplication::clipboard()->setText(QStringLiteral("always off\n"));
    Overview();
    Select(List(), 2, 2);
    Key(&List(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(Probe(m_window).Table()[2].ChanMode, ModeUit);
    QVERIFY(Row(2).OptUit->isChecked());
    QCOMPARE(TableTimes(Probe(m_window).Table()[2]), times);
    QCOMPARE(Probe(m_window).History()->count(), steps + 1);

    // A time box has no mode to take: the text is no time there.
    TimeBox *box = Row(2).TbxAan1;
    box->setFocus();
    box->selectAll();
    Key(box, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(TableTimes(Probe(m_window).Table()[2]), times);
    QCOMPARE(Probe(m_window).History()->count(), steps + 1);
}

void DagoverzichtTest::enterGoesToTheRow()
{
    Overview();
    Select(List(), 6, 6);
    Key(&List(), Qt::Key_Return);
    QTRY_COMPARE(QApplication::activeWindow(), m_window.get());
    QCOMPARE(QApplication::focusWidget(), Row(6).TbxAan1);
    // Its time selected, so that what is typed replaces it.
    QTest::keyClicks(Row(6).TbxAan1, QStringLiteral("0915"));
    QTest::keyClick(Row(6).TbxAan1, Qt::Key_Return);
    QCOMPARE(Probe(m_window).Table()[6].Aan1, 555);

    Overview();
    // As a window system gives it: a click, a press, its double click, the release.
    QWidget *rows = List().viewport();
    const QPoint at(8, RowRect(9).center().y());
    QTest::mouseClick(rows, Qt::LeftButton, Qt::NoModifier, at);
    QTest::mousePress(rows, Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseDClick(rows, Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseRelease(rows, Qt::LeftButton, Qt::NoModifier, at);
    QTRY_COMPARE(QApplication::activeWindow(), m_window.get());
    QCOMPARE(QApplication::focusWidget(), Row(9).TbxAan1);
}

void DagoverzichtTest::arrowsMoveAndSelect()
{
    Overview();
    QCOMPARE(QApplication::focusWidget(), &List());
    const auto current = [this] { return List().currentIndex().row() + 1; };
    QCOMPARE(current(), 1);
    Key(&List(), Qt::Key_Down);
    QCOMPARE(current(), 2);
    // A page is a group of four switches.
    Key(&List(), Qt::Key_PageDown);
    QCOMPARE(current(), 6);
    Key(&List(), Qt::Key_PageUp);
    QCOMPARE(current(), 2);
    Key(&List(), Qt::Key_End);
    QCOMPARE(current(), 16);
    Key(&List(), Qt::Key_Up, Qt::ShiftModifier);
    QCOMPARE(current(), 15);
    QCOMPARE(List().SelectionFirst(), 15);
    QCOMPARE(List().SelectionLast(), 16);
    // Past the last row, it stays there.
    Key(&List(), Qt::Key_Down);
    Key(&List(), Qt::Key_Down);
    QCOMPARE(current(), 16);
    QCOMPARE(List().SelectionFirst(), 16);
    QCOMPARE(List().SelectionLast(), 16);
}

void DagoverzichtTest::pageKeysMoveByAGroup_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("to");
    QTest::newRow("down a group") << 5 << int(Qt::Key_PageDown) << 9;
    QTest::newRow("down to the last row") << 12 << int(Qt::Key_PageDown) << 16;
    QTest::newRow("down, held at the last row") << 14 << int(Qt::Key_PageDown) << 16;
    QTest::newRow("up to the first row") << 5 << int(Qt::Key_PageUp) << 1;
    QTest::newRow("up, held at the first row") << 3 << int(Qt::Key_PageUp) << 1;
}

void DagoverzichtTest::pageKeysMoveByAGroup()
{
    QFETCH(int, from);
    QFETCH(int, key);
    QFETCH(int, to);
    Overview();
    Select(List(), from, from);
    Key(&List(), key);
    QCOMPARE(List().currentIndex().row() + 1, to);
    QCOMPARE(List().SelectionFirst(), to);
}

void DagoverzichtTest::everyKeyHasAnAnswer()
{
    FrmDagoverzicht &overview = Overview();
    const auto told = [&overview] {
        const QList<Notice *> notices = overview.findChildren<Notice *>(QString(), Qt::FindDirectChildrenOnly);
        return notices.isEmpty() ? QString() : notices.last()->accessibleName();
    };
    // Tab: nowhere to go, and why.
    Key(&List(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), &List());
    QVERIFY(told().startsWith(QStringLiteral("The overview has only its list")));
    // A selection shrunk back to one row is told as one grown is.
    Key(&List(), Qt::Key_Down, Qt::ShiftModifier);
    QCOMPARE(told(), QStringLiteral("I 1 to I 2 selected"));
    Key(&List(), Qt::Key_Up, Qt::ShiftModifier);
    QCOMPARE(told(), QStringLiteral("I 1 selected"));
    // A pasted line with a time that is none names that time, by the line's number.
    QApplication::clipboard()->setText(QStringLiteral("I 1 Porch: timer 25:00-08:00 18:00-19:00"));
    Key(&List(), Qt::Key_V, Qt::ControlModifier);
    QVERIFY2(m_window->findChild<RefusalLine *>()->text().contains(
                 QStringLiteral("(line 1: \"25:00\" is no time of day, in \"25:00-08:00\")")),
        qPrintable(m_window->findChild<RefusalLine *>()->text()));
}

void DagoverzichtTest::clicksSelectAndShow()
{
    Overview();
    QWidget *rows = List().viewport();
    const auto click = [&](int i, Qt::KeyboardModifiers modifiers) {
        QTest::mouseClick(rows, Qt::LeftButton, modifiers, QPoint(8, RowRect(i).center().y()));
    };
    click(3, Qt::NoModifier);
    click(6, Qt::ShiftModifier);
    QCOMPARE(List().SelectionFirst(), 3);
    QCOMPARE(List().SelectionLast(), 6);
    // Each row shows whether it is selected, in its background by the label.
    const QImage image = rows->grab().toImage();
    const QRgb plain = image.pixel(2, RowRect(1).center().y());
    for (int i = 1; i <= ChanCount; ++i)
        QCOMPARE(image.pixel(2, RowRect(i).center().y()) != plain, i >= 3 && i <= 6);
    click(8, Qt::NoModifier);
    QCOMPARE(List().SelectionFirst(), 8);
    QCOMPARE(List().SelectionLast(), 8);
}

void DagoverzichtTest::noRepaintBetweenMinutes()
{
    FrmDagoverzicht &overview = Overview();
    QVERIFY(QTest::qWaitForWindowExposed(&overview));
    PaintWatch watch(&overview);
    for (int second = 1; second < 60; ++second) {
        m_now = {12, 0, second};
        m_window->Tick();
    }
    QCOMPARE(watch.Painted(), QSet<QObject *>());
    m_now = {12, 1, 0};
    m_window->Tick();
    QTRY_VERIFY(watch.Painted().contains(List().viewport()));
}

void DagoverzichtTest::everyRowIsToldOfTheMinute()
{
    Overview();
    QSignalSpy told(List().model(), &QAbstractItemModel::dataChanged);
    m_now = {12, 1, 0};
    m_window->Tick();
    // Every row's text tells the minute: the views and a reader hear of all sixteen.
    QSet<int> rows;
    for (const QList<QVariant> &change : told)
        for (int row = change[0].toModelIndex().row(); row <= change[1].toModelIndex().row(); ++row)
            rows << row + 1;
    QCOMPARE(rows.size(), ChanCount);
    // Nothing for a tick in the same minute.
    told.clear();
    m_now = {12, 1, 30};
    m_window->Tick();
    QCOMPARE(told.size(), 0);
}

void DagoverzichtTest::controllerLine()
{
    FakeController controller;
    QTemporaryDir dir;
    QVERIFY(IniFixture::Write(dir.path(), ScheduleFile));
    FrmOrvik window([this] { return m_now; }, IniFile(dir.path()), LoopbackEndpoints(controller.Port()));
    QCOMPARE(window.Load(), QString());
    for (QTimer *timer : window.findChildren<QTimer *>(Qt::FindDirectChildrenOnly))
        timer->stop();
    FrmTcpClient &link = *window.LinkWindow();
    window.Tick();
    QCOMPARE(link.LblController->text(), QStringLiteral("The controller has not answered yet"));

    QTest::mouseClick(link.ButtConnectByLan, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT((link.ShowStatus(), link.Connected()), 5000);
    m_now = {14, 3, 12};
    window.Tick();
    QTRY_VERIFY(!controller.received.isEmpty());
    controller.Answer("OK");
    const QString answered = QStringLiteral("Controller answered at 14:03");
    QTRY_COMPARE(link.LblController->text(), answered);
    window.ShowOverview();
    QCOMPARE(Probe(window).Overview()->LblController->text(), answered);

    // An edit afterwards: the controller holds an older schedule, and the
    // link that stands sends the new one.
    window.Row(3).OptUit->click();
    window.Tick();
    QCOMPARE(link.LblController->text(), answered + QStringLiteral(". Changed since: sending"));
    link.ButtDisconnect_Click();
    window.Tick();
    const QString changed = answered + QStringLiteral(". Changed since: connect to send");
    QCOMPARE(link.LblController->text(), changed);
    QCOMPARE(Probe(window).Overview()->LblController->text(), changed);
    // Put back as it was, the controller has it again.
    window.Undo();
    window.Tick();
    QCOMPARE(link.LblController->text(), answered);
}

void DagoverzichtTest::placedBeside_data()
{
    QTest::addColumn<QRect>("schedule");
    QTest::addColumn<QRect>("link");
    QTest::addColumn<QRect>("place");
    // On a screen of 1920 x 1080, a window of 900 x 500 that can shrink to 600 x 400.
    const QRect link(0, 0, 670, 130);
    QTest::newRow("to the right of the schedule window")
        << QRect(0, 140, 850, 700) << link << QRect(850, 140, 900, 500);
    QTest::newRow("below the link window, where the right has no room")
        << QRect(1000, 0, 850, 700) << link << QRect(0, 130, 900, 500);
    QTest::newRow("made smaller, to the left of a schedule window in the middle")
        << QRect(660, 140, 850, 700) << QRect(660, 0, 670, 130) << QRect(0, 140, 660, 500);
    QTest::newRow("to the left of a schedule window, by it, where the room there is wider")
        << QRect(1000, 140, 850, 700) << QRect(1000, 0, 670, 130) << QRect(100, 140, 900, 500);
    QTest::newRow("not above a window where it would run off the screen, but beside the other")
        << QRect(1200, 600, 600, 400) << QRect(0, 0, 670, 130) << QRect(670, 0, 900, 500);
    QTest::newRow("nowhere free: the lower right, in front")
        << QRect(200, 100, 1500, 900) << QRect(0, 0, 200, 1000) << QRect(1020, 580, 900, 500);
}

void DagoverzichtTest::placedBeside()
{
    QFETCH(QRect, schedule);
    QFETCH(QRect, link);
    QFETCH(QRect, place);
    QCOMPARE(PlaceBeside(QRect(0, 0, 1920, 1080), {schedule, link}, QSize(900, 500), QSize(600, 400)), place);
}

QTEST_MAIN(DagoverzichtTest)
#include "dagoverzicht_test.moc"
