// SPDX-License-Identifier: GPL-3.0-or-later
// Times typed into a row's boxes of the real window, and the keys that step them.
#include "schedule/rowline.h"
#include "schedule/scriptlines.h"
#include "ui/chanrow.h"
#include "ui/daylist.h"
#include "ui/frmdagoverzicht.h"
#include "ui/frmorvik.h"
#include "ui/spinner.h"
#include "ui/timebox.h"
#include "widgets/help.h"
#include "widgets/lineeditaccessible.h"
#include "widgets/notice.h"
#include "widgets/refusalballoon.h"
#include "widgets/refusalline.h"

#include "support/inifixture.h"
#include "support/loopback.h"
#include "support/rowtimes.h"
#include "support/shownwindow.h"
#include "support/windowprobe.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMimeData>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

using namespace RowTimes;

namespace {

// Row 3 at 07:00, 08:00, 18:00, 19:00.
const QByteArray Row3 = "\"Hall\",420,480,1080,1140,0,30,70";

// The controls that got the focus, in order, as a reader is told of them.
class FocusWatch : public QObject
{
public:
    explicit FocusWatch(const QList<QWidget *> &watched)
    {
        for (QWidget *widget : watched)
            widget->installEventFilter(this);
    }
    QList<QObject *> Focused;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::FocusIn)
            Focused << watched;
        return false;
    }
};

} // namespace

class TimeBoxTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void typed_data();
    void typed();
    void pushFromNeighbourDropsTheEdit();
    void keysStepTheSpinner_data();
    void keysStepTheSpinner();
    void popupKeepsTheEdit();
    void lightSpinnersPageByTen();
    void tabChainHoldsWhatCanChange();
    void closeSavesTheEdit_data();
    void closeSavesTheEdit();
    void typedThroughAccessibility();
    void wheelOverABoxTurnsItsSpinner();
    void wheelScrollsAWindowThatScrolls();
    void tabLandsOnTheCheckedMode();
    void tabLandsOnTheChosenMode_data();
    void tabLandsOnTheChosenMode();
    void refusalIsExplained();
    void refusalShownAtTheBox();
    void enterSelectsTheTimeAgain_data();
    void enterSelectsTheTimeAgain();
    void refusedKeyIsExplained_data();
    void refusedKeyIsExplained();
    void clickBackIntoAWindowSelectsTheTime();
    void refusedPastesAreShown_data();
    void refusedPastesAreShown();
    void descriptionRefusesEveryWayIn_data();
    void descriptionRefusesEveryWayIn();
    void everyKeyHasAnAnswer();
    void helpAfterAPause();
    void aKeyEndsTheWaitForAPause_data();
    void aKeyEndsTheWaitForAPause();
    void tabbingOnSaysNoHelp_data();
    void tabbingOnSaysNoHelp();

private:
    // The time box of row 3 that index names: 0 on-1 to 3 off-2.
    TimeBox *Box(int index) const;
    ChanRow &Row() const;
    // How often the window said help, since the test began; each box's pause
    // made short, so that a test waits a moment for it, not the whole pause.
    int TimesSaid(const QString &help) const;
    void ShortenHelpPauses() const;

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<FrmOrvik> m_window;
};

void TimeBoxTest::initTestCase()
{
    // As the program gives every text box its interface.
    QAccessible::installFactory([](const QString &, QObject *object) -> QAccessibleInterface * {
        auto *edit = qobject_cast<QLineEdit *>(object);
        return edit ? new LineEditAccessible(edit) : nullptr;
    });
}

void TimeBoxTest::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_window = ShownWindow(m_dir->path(), IniFixture::Text({{3, Row3}}));
    QVERIFY(m_window);
}

void TimeBoxTest::cleanup()
{
    m_window.reset();
}

TimeBox *TimeBoxTest::Box(int index) const
{
    TimeBox *const boxes[] = {Row().TbxAan1, Row().TbxUit1, Row().TbxAan2, Row().TbxUit2};
    return boxes[index];
}

ChanRow &TimeBoxTest::Row() const
{
    return m_window->Row(3);
}

int TimeBoxTest::TimesSaid(const QString &help) const
{
    const QList<Notice *> notices = m_window->findChildren<Notice *>(QString(), Qt::FindDirectChildrenOnly);
    return int(std::count_if(
        notices.begin(), notices.end(), [&help](const Notice *notice) { return notice->accessibleName() == help; }));
}

void TimeBoxTest::ShortenHelpPauses() const
{
    for (int i = 0; i < 4; ++i) {
        auto *pause = Box(i)->findChild<QTimer *>(QString(), Qt::FindDirectChildrenOnly);
        QVERIFY(pause);
        QCOMPARE(pause->intervalAsDuration(), TimeBox::HelpPause);
        pause->setInterval(std::chrono::milliseconds(20));
    }
}

void TimeBoxTest::typed_data()
{
    // box: 0 on-1, 1 off-1, 2 on-2, 3 off-2; keys: what is typed after the
    // box's text is selected whole, \n for Enter, \t for Tab, \x1b for
    // Escape; times: the row after it was applied.
    QTest::addColumn<int>("box");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<Times>("times");
    const Times unchanged{420, 480, 1080, 1140};
    const auto enter = [](const QString &text) { return text + QChar('\n'); };
    QTest::newRow("H:MM") << 1 << enter("8:30") << Times{420, 510, 1080, 1140};
    QTest::newRow("HH:MM") << 1 << enter("08:30") << Times{420, 510, 1080, 1140};
    QTest::newRow("the box's own form") << 1 << enter("08 : 30") << Times{420, 510, 1080, 1140};
    QTest::newRow("a dot") << 1 << enter("8.30") << Times{420, 510, 1080, 1140};
    QTest::newRow("three digits") << 1 << enter("830") << Times{420, 510, 1080, 1140};
    QTest::newRow("four digits") << 1 << enter("0830") << Times{420, 510, 1080, 1140};
    QTest::newRow("spaces around") << 1 << enter("  8:30 ") << Times{420, 510, 1080, 1140};
    QTest::newRow("applied by Tab") << 1 << QStringLiteral("830\t") << Times{420, 510, 1080, 1140};
    QTest::newRow("the time it had, shown in its form") << 1 << enter("800") << unchanged;
    // The pushes, as the arrows would make them.
    QTest::newRow("off-1 past on-2 pushes on-2") << 1 << enter("18:01") << Times{420, 1081, 1081, 1140};
    QTest::newRow("off-2 below all pulls them down") << 3 << enter("6:40") << Times{400, 400, 400, 400};
    QTest::newRow("on-1 at 23:59 pushes all") << 0 << enter("2359") << Times{1439, 1439, 1439, 1439};
    QTest::newRow("on-1 to off-1's time pushes nothing") << 0 << enter("8:00") << Times{480, 480, 1080, 1140};
    // Not a time: the box's last time back, nothing changed.
    QTest::newRow("hour 25") << 1 << enter("25:00") << unchanged;
    QTest::newRow("minute 60") << 1 << enter("7:60") << unchanged;
    QTest::newRow("one minute digit") << 1 << enter("12:3") << unchanged;
    QTest::newRow("empty") << 1 << enter("") << unchanged;
    QTest::newRow("Escape mid-edit") << 1 << QStringLiteral("9:1\x1b") << unchanged;
    // Refused as typed: the letters never reach the box.
    QTest::newRow("letters are kept out") << 1 << enter("8a:3b0") << Times{420, 510, 1080, 1140};
}

void TimeBoxTest::typed()
{
    QFETCH(int, box);
    QFETCH(QString, keys);
    QFETCH(Times, times);
    TimeBox *edit = Box(box);
    QTest::mouseClick(edit, Qt::LeftButton);
    QVERIFY(edit->hasFocus());
    edit->selectAll();
    for (const QChar c : keys) {
        if (c == '\n')
            QTest::keyClick(edit, Qt::Key_Return);
        else if (c == '\t')
            QTest::keyClick(m_window.get(), Qt::Key_Tab);
        else if (c == '\x1b')
            QTest::keyClick(edit, Qt::Key_Escape);
        else
            QTest::keyClicks(edit, QString(c));
    }
    QCOMPARE(SpinnerTimes(Row()), times);
    QCOMPARE(TableTimes(Probe(m_window).Table()[3]), times);
    QCOMPARE(BoxTexts(Row()), Shown(times));
    QVERIFY(!edit->Edited());
}

void TimeBoxTest::pushFromNeighbourDropsTheEdit()
{
    // An unfinished edit in on-2 while off-1 is raised past it.
    QTest::mouseClick(Row().TbxAan2, Qt::LeftButton);
    Row().TbxAan2->selectAll();
    QTest::keyClicks(Row().TbxAan2, QStringLiteral("21:1"));
    Row().ScrUit1->SetValue(1090);
    QCOMPARE(Row().TbxAan2->text(), QStringLiteral("18 : 10"));
    QVERIFY(!Row().TbxAan2->Edited());
    QCOMPARE(SpinnerTimes(Row()), (Times{420, 1090, 1090, 1140}));
}

void TimeBoxTest::keysStepTheSpinner_data()
{
    // onSpinner: pressed on the box's spinner, else in the box.
    QTest::addColumn<bool>("onSpinner");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<Times>("times");
    const int none = Qt::NoModifier;
    const int keypad = Qt::KeypadModifier;
    const Times up{420, 481, 1080, 1140};
    const Times down{420, 479, 1080, 1140};
    const Times pageUp{420, 540, 1080, 1140};
    const Times pageDown{420, 420, 1080, 1140};
    const Times home{0, 0, 1080, 1140};
    const Times end{420, 1439, 1439, 1439};
    for (const bool onSpinner : {false, true}) {
        const QString where = onSpinner ? QStringLiteral("on the spinner: ") : QStringLiteral("in the box: ");
        const auto row = [&where, onSpinner](const char *name) {
            return &(QTest::newRow(qPrintable(where + QLatin1String(name))) << onSpinner);
        };
        *row("Up") << int(Qt::Key_Up) << none << up;
        *row("Down") << int(Qt::Key_Down) << none << down;
        *row("Page Up, an hour") << int(Qt::Key_PageUp) << none << pageUp;
        *row("Page Down, an hour") << int(Qt::Key_PageDown) << none << pageDown;
        *row("Home, to 00:00, pulls on-1 down") << int(Qt::Key_Home) << none << home;
        *row("End, to 23:59, pushes the rest up") << int(Qt::Key_End) << none << end;
        // NumLock off: the keypad's keys are the same keys.
        *row("keypad Up") << int(Qt::Key_Up) << keypad << up;
        *row("keypad Down") << int(Qt::Key_Down) << keypad << down;
        *row("keypad Page Up") << int(Qt::Key_PageUp) << keypad << pageUp;
        *row("keypad Page Down") << int(Qt::Key_PageDown) << keypad << pageDown;
        *row("keypad Home") << int(Qt::Key_Home) << keypad << home;
        *row("keypad End") << int(Qt::Key_End) << keypad << end;
    }
    // On the spinner Home and End go to its own ends whatever else is held,
    // never to the scroll bar's, which hold the value negated.
    QTest::newRow("on the spinner: Ctrl+Home") << true << int(Qt::Key_Home) << int(Qt::ControlModifier) << home;
    QTest::newRow("on the spinner: Shift+End") << true << int(Qt::Key_End) << int(Qt::ShiftModifier) << end;
    // In the box Shift+Home selects, as in any text box, and steps nothing.
    QTest::newRow("in the box: Shift+Home")
        << false << int(Qt::Key_Home) << int(Qt::ShiftModifier) << Times{420, 480, 1080, 1140};
}

void TimeBoxTest::keysStepTheSpinner()
{
    QFETCH(bool, onSpinner);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(Times, times);
    QWidget *target = onSpinner ? static_cast<QWidget *>(Row().ScrUit1) : Row().TbxUit1;
    QTest::mouseClick(target, Qt::LeftButton, {}, onSpinner ? QPoint(2, Row().ScrUit1->height() / 2) : QPoint());
    // The click on the spinner's trough moved it a page; start again from the file's times.
    Row().ScrUit1->SetValue(480);
    QTest::keyClick(target, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(SpinnerTimes(Row()), times);
    QCOMPARE(BoxTexts(Row()), Shown(times));
    QVERIFY(target->hasFocus());
}

void TimeBoxTest::popupKeepsTheEdit()
{
    // A context menu takes the focus for a moment: the typed time waits for the edit's end.
    QTest::mouseClick(Row().TbxUit1, Qt::LeftButton);
    Row().TbxUit1->selectAll();
    QTest::keyClicks(Row().TbxUit1, QStringLiteral("18:01"));
    QFocusEvent popup(QEvent::FocusOut, Qt::PopupFocusReason);
    QApplication::sendEvent(Row().TbxUit1, &popup);
    QCOMPARE(SpinnerTimes(Row()), (Times{420, 480, 1080, 1140}));
    QCOMPARE(Row().TbxUit1->text(), QStringLiteral("18:01"));
    QFocusEvent left(QEvent::FocusOut, Qt::MouseFocusReason);
    QApplication::sendEvent(Row().TbxUit1, &left);
    QCOMPARE(SpinnerTimes(Row()), (Times{420, 1081, 1081, 1140}));
}

void TimeBoxTest::lightSpinnersPageByTen()
{
    // Row 3's light-on threshold is 30.
    Row().ScrLichtAan->setFocus();
    QTest::keyClick(Row().ScrLichtAan, Qt::Key_PageUp);
    QCOMPARE(Row().ScrLichtAan->Value(), 40);
    QTest::keyClick(Row().ScrLichtAan, Qt::Key_PageDown, Qt::KeypadModifier);
    QCOMPARE(Row().ScrLichtAan->Value(), 30);
}

void TimeBoxTest::tabChainHoldsWhatCanChange()
{
    // From row 3's description, Tab visits its four time boxes, the mode
    // group and the "Nu Aan" box, then row 4's description.
    Row().TbxName->setFocus();
    QList<QWidget *> visited;
    for (int i = 0; i < 7; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << QApplication::focusWidget();
    }
    const QList<QWidget *> expected{Row().TbxAan1, Row().TbxUit1, Row().TbxAan2, Row().TbxUit2, Row().OptTimer,
        Row().CbxChanOn, m_window->Row(4).TbxName};
    QCOMPARE(visited, expected);
}

void TimeBoxTest::closeSavesTheEdit_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QByteArray>("saved");
    QTest::newRow("a time is saved applied, pushes and all")
        << "18:01" << QByteArray("\"Hall\",420,1081,1081,1140,0,30,70");
    QTest::newRow("a text that is no time is dropped") << "25:00" << Row3;
}

void TimeBoxTest::closeSavesTheEdit()
{
    QFETCH(QString, typed);
    QFETCH(QByteArray, saved);
    QTest::mouseClick(Row().TbxUit1, Qt::LeftButton);
    Row().TbxUit1->selectAll();
    QTest::keyClicks(Row().TbxUit1, typed);
    // As the close box, a signal or the session's end closes it, with the box still being edited.
    m_window->close();
    QCOMPARE(IniFixture::Read(m_dir->path()), IniFixture::Text({{3, saved}}));
}

void TimeBoxTest::typedThroughAccessibility()
{
    QAccessibleInterface *box = QAccessible::queryAccessibleInterface(Row().TbxUit1);
    QVERIFY(box);
    QCOMPARE(box->role(), QAccessible::EditableText);
    QCOMPARE(box->text(QAccessible::Name), QStringLiteral("I 3 first off-time"));
    QCOMPARE(box->text(QAccessible::Value), QStringLiteral("08 : 00"));
    // A screen reader's "set text" is a finished edit: applied at once.
    Row().TbxUit1->setFocus();
    box->setText(QAccessible::Value, QStringLiteral("18:01"));
    QCOMPARE(SpinnerTimes(Row()), (Times{420, 1081, 1081, 1140}));
    QCOMPARE(box->text(QAccessible::Value), QStringLiteral("18 : 01"));
    // A text that is no time is refused: the box keeps its time.
    for (const QString &refused : {QStringLiteral("25:00"), QStringLiteral("hello")}) {
        box->setText(QAccessible::Value, refused);
        QCOMPARE(box->text(QAccessible::Value), QStringLiteral("18 : 01"));
        QCOMPARE(SpinnerTimes(Row()), (Times{420, 1081, 1081, 1140}));
    }
    // AT-SPI's "set text contents" is a replace of the whole text: the same.
    box->editableTextInterface()->replaceText(0, box->textInterface()->characterCount(), QStringLiteral("18:45"));
    QCOMPARE(SpinnerTimes(Row()), (Times{420, 1125, 1125, 1140}));
    QCOMPARE(box->text(QAccessible::Value), QStringLiteral("18 : 45"));
}

void TimeBoxTest::wheelOverABoxTurnsItsSpinner()
{
    // Over the box, without the focus, as over its spinner's arrows.
    const auto turn = [](QWidget *over, Qt::KeyboardModifiers modifiers) {
        const QPointF at = over->rect().center();
        QWheelEvent wheel(at, over->mapToGlobal(at), {}, {0, 120}, Qt::NoButton, modifiers, Qt::NoScrollPhase, false);
        QApplication::sendEvent(over, &wheel);
    };
    Row().TbxName->setFocus();
    turn(Row().TbxUit1, Qt::NoModifier);
    QCOMPARE(SpinnerTimes(Row()), (Times{420, 481, 1080, 1140}));
    turn(Row().TbxUit1, Qt::ControlModifier);
    QCOMPARE(SpinnerTimes(Row()), (Times{420, 491, 1080, 1140}));
    QCOMPARE(Row().TbxUit1->text(), QStringLiteral("08 : 11"));
    turn(Row().TbxLichtAan, Qt::NoModifier);
    QCOMPARE(Row().ScrLichtAan->Value(), 31);
    QVERIFY(Row().TbxName->hasFocus());
}

void TimeBoxTest::wheelScrollsAWindowThatScrolls()
{
    // A screen too small for the window, as 1920 x 1080 at scale 2.
    m_window->FitInto(QSize(960, 500));
    auto *area = m_window->findChild<QScrollArea *>();
    QVERIFY(area);
    const auto turn = [](QWidget *over) {
        const QPointF at = over->rect().center();
        QWheelEvent wheel(at, over->mapToGlobal(at), {}, {0, -120}, Qt::NoButton, {}, Qt::NoScrollPhase, false);
        QApplication::sendEvent(over, &wheel);
    };
    Row().TbxName->setFocus();
    for (QWidget *over : {static_cast<QWidget *>(Row().TbxUit1), static_cast<QWidget *>(Row().TbxLichtAan)}) {
        const int scrolled = area->verticalScrollBar()->value();
        turn(over);
        QVERIFY(area->verticalScrollBar()->value() > scrolled);
    }
    QCOMPARE(SpinnerTimes(Row()), (Times{420, 480, 1080, 1140}));
    QCOMPARE(Row().ScrLichtAan->Value(), 30);
    // The box being edited steps.
    Row().TbxUit1->setFocus();
    turn(Row().TbxUit1);
    QCOMPARE(SpinnerTimes(Row()), (Times{420, 479, 1080, 1140}));
}

void TimeBoxTest::tabLandsOnTheCheckedMode()
{
    Row().OptUit->setChecked(true);
    Row().TbxUit2->setFocus();
    QTest::keyClick(Row().TbxUit2, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), Row().OptUit);
    QTest::keyClick(Row().OptUit, Qt::Key_Left);
    QCOMPARE(QApplication::focusWidget(), Row().OptAan);
    QVERIFY(Row().OptAan->isChecked());
    QCOMPARE(Probe(m_window).Table()[3].ChanMode, ModeAan);
    QTest::keyClick(Row().OptAan, Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), Row().TbxUit2);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), Row().OptAan);
    // Tab leaves the group from the mode it landed on, either way in.
    QTest::keyClick(Row().OptAan, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), Row().CbxChanOn);
    QTest::keyClick(Row().CbxChanOn, Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), Row().OptAan);
    QTest::keyClick(Row().OptAan, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), Row().CbxChanOn);
}

void TimeBoxTest::tabLandsOnTheChosenMode_data()
{
    // How row 3 came to mode, after the focus stood on another mode's
    // button: Qt's own Tab stop in a group is the button focused last.
    QTest::addColumn<QString>("way");
    QTest::addColumn<int>("mode");
    for (const char *way : {"load", "click", "apply", "paste", "undo", "redo"})
        for (const int mode : {ModeTimer, ModeAan, ModeUit, ModeLicht, 7})
            if (QByteArray(way) != "click" || mode != 7)
                QTest::addRow("%s, mode %d", way, mode) << QString::fromLatin1(way) << mode;
}

void TimeBoxTest::tabLandsOnTheChosenMode()
{
    QFETCH(QString, way);
    QFETCH(int, mode);
    const int other = mode == ModeUit ? ModeAan : ModeUit;
    const auto button = [this](int m) {
        QRadioButton *const buttons[] = {Row().OptTimer, Row().OptAan, Row().OptUit, Row().OptLicht};
        return m >= 0 && m < 4 ? buttons[m] : nullptr;
    };
    const QString line = QString::fromStdString(RowLine("I 3", "Hall", [mode] {
        Chan chan{};
        chan.ChanMode = mode;
        return chan;
    }()));
    const auto apply = [&] { m_window->ApplySchedules({{3, *ReadRowLine(line.toStdString())}}); };
    if (way == "load") {
        m_window = ShownWindow(
            m_dir->path(), IniFixture::Text({{3, "\"Hall\",0,0,0,0," + QByteArray::number(mode) + ",30,70"}}));
        QVERIFY(m_window);
    } else {
        QTest::mouseClick(button(other), Qt::LeftButton);
        if (way == "click") {
            QTest::mouseClick(button(mode), Qt::LeftButton);
        } else if (way == "apply") {
            apply();
        } else if (way == "paste") {
            QApplication::clipboard()->setText(line);
            m_window->ShowOverview();
            QVERIFY(QTest::qWaitFor([this] { return QApplication::activeWindow() == Probe(m_window).Overview(); }));
            DayList &list = Probe(Probe(m_window).Overview()).List();
            Select(list, 3, 3);
            QTest::keyClick(&list, Qt::Key_V, Qt::ControlModifier);
            QTest::keyClick(&list, Qt::Key_Escape);
            m_window->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
        } else if (way == "undo") {
            apply();
            QTest::mouseClick(button(other), Qt::LeftButton);
            m_window->Undo();
        } else if (way == "redo") {
            apply();
            m_window->Undo();
            button(other)->setFocus();
            m_window->Redo();
        }
    }
    QCOMPARE(Probe(m_window).Table()[3].ChanMode, mode);
    QRadioButton *stop = button(mode) ? button(mode) : Row().OptTimer;
    Row().TbxUit2->setFocus(Qt::TabFocusReason);
    // No other mode on the way: a reader hears the first focus it is told of.
    FocusWatch watch({Row().OptTimer, Row().OptAan, Row().OptUit, Row().OptLicht});
    QTest::keyClick(Row().TbxUit2, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), stop);
    QCOMPARE(watch.Focused, QList<QObject *>{stop});
    QTest::keyClick(stop, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), Row().CbxChanOn);
    QTest::keyClick(Row().CbxChanOn, Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), stop);
    // With none of the four chosen, the first one says so and why.
    QCOMPARE(
        stop->accessibleDescription().startsWith(QStringLiteral("None of the four modes is chosen")), !button(mode));
    // The arrows go one button on, choosing it.
    QTest::keyClick(stop, Qt::Key_Down);
    QRadioButton *next = button(mode) ? button((mode + 1) % 4) : Row().OptAan;
    QCOMPARE(QApplication::focusWidget(), next);
    QVERIFY(next->isChecked());
    QCOMPARE(Probe(m_window).Table()[3].ChanMode, button(mode) ? (mode + 1) % 4 : ModeAan);
    QVERIFY(!next->accessibleDescription().startsWith(QStringLiteral("None")));
    QVERIFY(!Row().OptTimer->accessibleDescription().startsWith(QStringLiteral("None")));
}

void TimeBoxTest::refusalIsExplained()
{
    const QString help = HelpOf(Row().TbxUit1);
    QTest::mouseClick(Row().TbxUit1, Qt::LeftButton);
    QTest::keyClicks(Row().TbxUit1, QStringLiteral("25:00"));
    QTest::keyClick(Row().TbxUit1, Qt::Key_Return);
    QCOMPARE(HelpOf(Row().TbxUit1), QStringLiteral("25:00 is not a time; 08:00 kept"));
    // Shown too, for a machine that makes no sound.
    auto *line = m_window->findChild<RefusalLine *>();
    QVERIFY(line && line->isVisible());
    QCOMPARE(line->text(), QStringLiteral("25:00 is not a time; 08:00 kept"));
    // The next edit.
    Row().TbxUit1->selectAll();
    QTest::keyClick(Row().TbxUit1, Qt::Key_1);
    QCOMPARE(HelpOf(Row().TbxUit1), help);
    QCOMPARE(line->text(), QString());

    // Refused as the focus leaves: the reason goes when it comes back.
    QTest::keyClick(Row().TbxUit1, Qt::Key_Backspace);
    QTest::keyClick(Row().TbxUit1, Qt::Key_Tab);
    QCOMPARE(HelpOf(Row().TbxUit1), QStringLiteral("Nothing is not a time; 08:00 kept"));
    Row().TbxUit1->setFocus(Qt::BacktabFocusReason);
    QCOMPARE(HelpOf(Row().TbxUit1), help);
}

void TimeBoxTest::refusalShownAtTheBox()
{
    // A window half its height, scrolled to the top: its refusal line is out
    // of sight, and the lowest box in sight refuses.
    m_window->resize(m_window->width(), m_window->height() / 2);
    auto *area = m_window->findChild<QScrollArea *>();
    QVERIFY(area);
    QApplication::processEvents();
    area->verticalScrollBar()->setValue(0);
    const auto inSight = [area](const QWidget *widget) {
        return area->viewport()->rect().contains(QRect(widget->mapTo(area->viewport(), QPoint()), widget->size()));
    };
    int lowest = 1;
    while (lowest < 16 && inSight(m_window->Row(lowest + 1).TbxUit1))
        ++lowest;
    QVERIFY(lowest < 16);
    TimeBox *box = m_window->Row(lowest).TbxUit1;
    QTest::mouseClick(box, Qt::LeftButton);
    QTest::keyClicks(box, QStringLiteral("25:00"));
    QTest::keyClick(box, Qt::Key_Return);
    QVERIFY(!inSight(m_window->findChild<RefusalLine *>()));

    auto *balloon = m_window->findChild<RefusalBalloon *>();
    QVERIFY(balloon && balloon->isVisible());
    QVERIFY(balloon->text().endsWith(QStringLiteral(" kept")));
    QVERIFY(m_window->rect().contains(balloon->geometry()));
    // Right under the box, or right over it where the window ends.
    const QRect at(box->mapTo(m_window.get(), QPoint()), box->size());
    QVERIFY(balloon->geometry().top() == at.bottom() + 1 || balloon->geometry().bottom() + 1 == at.top());
    QCOMPARE(balloon->geometry().left(), at.left());
    // The next edit takes it away.
    box->selectAll();
    QTest::keyClick(box, Qt::Key_1);
    QVERIFY(!balloon->isVisible());
}

void TimeBoxTest::enterSelectsTheTimeAgain_data()
{
    // Times typed one after another with Enter, the box never clicked again
    // nor its text selected by hand; the time the box shows at the end and
    // what the refusal line says.
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("refused");
    QTest::newRow("taken, then taken") << QStringList{"2200", "2230"} << "22 : 30" << QString();
    QTest::newRow("taken, then refused") << QStringList{"2200", "2560"} << "22 : 00"
                                         << "2560 is not a time; 22:00 kept";
    QTest::newRow("refused, then taken") << QStringList{"2560", "0915"} << "09 : 15" << QString();
    QTest::newRow("refused twice, said twice") << QStringList{"2560", "2560"} << "08 : 00"
                                               << "2560 is not a time; 08:00 kept";
    QTest::newRow("Enter on the time shown, then taken") << QStringList{"", "1745"} << "17 : 45" << QString();
}

void TimeBoxTest::enterSelectsTheTimeAgain()
{
    QFETCH(QStringList, typed);
    QFETCH(QString, shown);
    QFETCH(QString, refused);
    TimeBox *box = Row().TbxUit1;
    QTest::mouseClick(box, Qt::LeftButton);
    QCOMPARE(box->selectedText(), box->text());
    auto *line = m_window->findChild<RefusalLine *>();
    for (const QString &time : typed) {
        // What is refused is told anew each time, not only while the line is empty.
        line->clear();
        QTest::keyClicks(box, time);
        QTest::keyClick(box, Qt::Key_Return);
        QCOMPARE(box->selectedText(), box->text());
    }
    QCOMPARE(box->text(), shown);
    QCOMPARE(line->text(), refused);
}

void TimeBoxTest::refusedKeyIsExplained_data()
{
    // A key typed at the caret that no time can follow: refused, said, and
    // the edit kept as it was.
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("why");
    QTest::newRow("a fifth digit") << "2230"
                                   << "5"
                                   << "22305 can be no time; 5 not typed";
    QTest::newRow("a letter") << "7"
                              << "x"
                              << "7x can be no time; x not typed";
    QTest::newRow("a second colon") << "7:"
                                    << ":"
                                    << "7:: can be no time; : not typed";
}

void TimeBoxTest::refusedKeyIsExplained()
{
    QFETCH(QString, before);
    QFETCH(QString, key);
    QFETCH(QString, why);
    TimeBox *box = Row().TbxAan1;
    QTest::mouseClick(box, Qt::LeftButton);
    QTest::keyClicks(box, before);
    QTest::keyClicks(box, key);
    QCOMPARE(box->text(), before);
    QCOMPARE(m_window->findChild<RefusalLine *>()->text(), why);
}

void TimeBoxTest::clickBackIntoAWindowSelectsTheTime()
{
    // The box kept the window's focus while another window was active: the
    // click that activates the window again gives the focus no mouse reason.
    TimeBox *box = Row().TbxAan2;
    box->setFocus();
    QFocusEvent out(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    QApplication::sendEvent(box, &out);
    QFocusEvent in(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
    QApplication::sendEvent(box, &in);
    QTest::mouseClick(box, Qt::LeftButton, {}, box->rect().center());
    QCOMPARE(box->selectedText(), box->text());
    QTest::keyClicks(box, QStringLiteral("17:45"));
    QTest::keyClick(box, Qt::Key_Return);
    QCOMPARE(box->text(), QStringLiteral("17 : 45"));
}

void TimeBoxTest::refusedPastesAreShown_data()
{
    QTest::addColumn<QString>("into");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("why");
    QTest::newRow("no time, no line, into a time box")
        << "time"
        << "hello"
        << "hello is neither a time nor a schedule line; nothing was pasted";
    QTest::newRow("more lines than rows below") << "time" << QString("timer 07:00-08:00 18:00-19:00\n").repeated(15)
                                                << "15 schedule lines do not fit from row I 3 down; nothing was pasted";
    QTest::newRow("a double quote into a description")
        << "description"
        << "say \"hi\""
        << "A description cannot hold a double quote, which ends it in Timers.Ini; nothing was pasted";
    QTest::newRow("two lines into a description") << "description"
                                                  << "one\ntwo"
                                                  << "A description is one line; nothing was pasted";
    QTest::newRow("too long for a description")
        << "description" << QString(300'000, u'x') << "300000 characters do not fit: the descriptions have room for ";
}

void TimeBoxTest::refusedPastesAreShown()
{
    QFETCH(QString, into);
    QFETCH(QString, pasted);
    QFETCH(QString, why);
    QLineEdit *box = into == "time" ? static_cast<QLineEdit *>(Row().TbxAan1) : Row().TbxName;
    box->setFocus();
    box->selectAll();
    const QString before = box->text();
    QApplication::clipboard()->setText(pasted);
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(box->text(), before);
    const QString shown = m_window->findChild<RefusalLine *>()->text();
    QVERIFY2(shown.startsWith(why), qPrintable(shown));
}

void TimeBoxTest::descriptionRefusesEveryWayIn_data()
{
    QTest::addColumn<QString>("way");
    QTest::addColumn<QString>("incoming");
    QTest::addColumn<QString>("why");
    const QString quote = QStringLiteral("A description cannot hold a double quote, which ends it in Timers.Ini");
    const QString line = QStringLiteral("A description is one line");
    // A middle click pastes only where the system has a selection, as an X
    // display does; the offscreen platform has none.
    std::vector<const char *> ways{"drop", "menu paste"};
    if (QApplication::clipboard()->supportsSelection())
        ways.push_back("middle click");
    for (const char *way : ways) {
        QTest::addRow("a double quote by %s", way) << way << "say \"hi\"" << quote;
        QTest::addRow("a line break by %s", way) << way << "one\ntwo" << line;
    }
}

void TimeBoxTest::descriptionRefusesEveryWayIn()
{
    QFETCH(QString, way);
    QFETCH(QString, incoming);
    QFETCH(QString, why);
    QLineEdit *box = Row().TbxName;
    box->setFocus();
    const QString before = box->text();
    const int steps = Probe(m_window).History()->count();
    if (way == "drop") {
        QMimeData data;
        data.setText(incoming);
        QDropEvent drop(box->rect().center(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        // Straight to the box: an application hands on only a drop whose drag it saw come.
        static_cast<QObject *>(box)->event(&drop);
    } else if (way == "middle click") {
        QApplication::clipboard()->setText(incoming, QClipboard::Selection);
        QTest::mouseClick(box, Qt::MiddleButton, {}, box->rect().center());
    } else {
        QApplication::clipboard()->setText(incoming);
        QContextMenuEvent menuAsked(
            QContextMenuEvent::Keyboard, box->rect().center(), box->mapToGlobal(box->rect().center()));
        QApplication::sendEvent(box, &menuAsked);
        QMenu *menu = nullptr;
        QTRY_VERIFY((menu = box->findChild<QMenu *>()));
        QAction *paste = nullptr;
        for (QAction *action : menu->actions())
            if (action->text().startsWith(QStringLiteral("&Paste")))
                paste = action;
        QVERIFY(paste);
        paste->trigger();
        menu->close();
    }
    QCOMPARE(box->text(), before);
    QCOMPARE(m_window->findChild<RefusalLine *>()->text(), why + QStringLiteral("; nothing was pasted"));
    QCOMPARE(Probe(m_window).History()->count(), steps);
}

void TimeBoxTest::everyKeyHasAnAnswer()
{
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    const auto told = [this] {
        const QList<Notice *> notices = m_window->findChildren<Notice *>(QString(), Qt::FindDirectChildrenOnly);
        return notices.isEmpty() ? QString() : notices.last()->accessibleName();
    };
    // Ctrl+Z in a time box being typed into: what it kept.
    TimeBox *box = Row().TbxUit1;
    QTest::mouseClick(box, Qt::LeftButton);
    QTest::keyClicks(box, QStringLiteral("93"));
    QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(box->text(), QStringLiteral("08 : 00"));
    QCOMPARE(told(), QStringLiteral("Kept 08:00"));
    // In a description, its own undo: what the box holds now.
    QLineEdit *name = Row().TbxName;
    name->setFocus();
    name->end(false);
    QTest::keyClicks(name, QStringLiteral("!"));
    QTest::keyClick(name, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(name->text(), QStringLiteral("Hall"));
    QCOMPARE(told(), QStringLiteral("Typing undone: Hall"));
    // A double quote typed: refused, and why, not dropped in silence.
    QTest::keyClicks(name, QStringLiteral("\""));
    QCOMPARE(name->text(), QStringLiteral("Hall"));
    QCOMPARE(m_window->findChild<RefusalLine *>()->text(),
        QStringLiteral("A description cannot hold a double quote, which ends it in Timers.Ini; nothing was typed"));
    // "Nu Aan" is read as read-only: no key changes it, and Space says so.
    const bool on = Row().CbxChanOn->isChecked();
    Row().CbxChanOn->setFocus(Qt::TabFocusReason);
    QTest::keyClick(Row().CbxChanOn, Qt::Key_Space);
    QCOMPARE(Row().CbxChanOn->isChecked(), on);
    QCOMPARE(told(), QStringLiteral("I 3 on now only shows what the schedule says; no key changes it"));
    QTest::mouseClick(Row().CbxChanOn, Qt::LeftButton);
    QCOMPARE(Row().CbxChanOn->isChecked(), !on);
}

void TimeBoxTest::helpAfterAPause()
{
    // Tab onto a box: a reader reads its name and time, and no help, which
    // the tooltip still shows; after a pause the help is said once, and is
    // the box's description from then on, also once the focus has gone.
    ShortenHelpPauses();
    TimeBox *box = Box(1);
    const QString help = HelpOf(box);
    QVERIFY(!help.isEmpty());
    QAccessibleInterface *read = QAccessible::queryAccessibleInterface(box);
    QCOMPARE(read->text(QAccessible::Description), help);
    Box(0)->setFocus();
    QTest::keyClick(Box(0), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), box);
    QCOMPARE(read->text(QAccessible::Name), QStringLiteral("I 3 first off-time"));
    QCOMPARE(read->text(QAccessible::Value), QStringLiteral("08 : 00"));
    QCOMPARE(read->text(QAccessible::Description), QString());
    QCOMPARE(HelpOf(box), help);
    QTRY_COMPARE(TimesSaid(help), 1);
    QCOMPARE(read->text(QAccessible::Description), help);
    QTest::qWait(100);
    QCOMPARE(TimesSaid(help), 1);
    QTest::keyClick(box, Qt::Key_Tab);
    QCOMPARE(read->text(QAccessible::Description), help);
}

void TimeBoxTest::aKeyEndsTheWaitForAPause_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    // Only offered, as Qt offers a key to the box before a screen reader
    // takes it for itself: its where-am-I.
    QTest::addColumn<bool>("offeredOnly");
    QTest::newRow("a key of the box") << int(Qt::Key_Right) << Qt::KeyboardModifiers() << false;
    QTest::newRow("a key of the window: its undo")
        << int(Qt::Key_Z) << Qt::KeyboardModifiers(Qt::ControlModifier) << false;
    QTest::newRow("where-am-I") << int(Qt::Key_Enter) << Qt::KeyboardModifiers(Qt::KeypadModifier) << true;
}

void TimeBoxTest::aKeyEndsTheWaitForAPause()
{
    // One at work is not read the help; it is the box's description at once.
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(bool, offeredOnly);
    ShortenHelpPauses();
    TimeBox *box = Box(0);
    const QString help = HelpOf(box);
    box->setFocus(Qt::TabFocusReason);
    QAccessibleInterface *read = QAccessible::queryAccessibleInterface(box);
    QCOMPARE(read->text(QAccessible::Description), QString());
    if (offeredOnly) {
        QKeyEvent offered(QEvent::ShortcutOverride, key, modifiers);
        QApplication::sendEvent(box, &offered);
    } else {
        QTest::keyClick(box, Qt::Key(key), modifiers);
    }
    QCOMPARE(QApplication::focusWidget(), box);
    QCOMPARE(read->text(QAccessible::Description), help);
    QTest::qWait(100);
    QCOMPARE(TimesSaid(help), 0);
}

void TimeBoxTest::tabbingOnSaysNoHelp_data()
{
    QTest::addColumn<bool>("back");
    QTest::newRow("Tab on") << false;
    QTest::newRow("Shift+Tab back, Shift pressed first") << true;
}

void TimeBoxTest::tabbingOnSaysNoHelp()
{
    // Through a row's boxes: each read without its help, which stays held
    // back for a reader that lags behind the keys; the last one's is said
    // after its pause.
    QFETCH(bool, back);
    ShortenHelpPauses();
    const int first = back ? 3 : 0;
    const int step = back ? -1 : 1;
    Box(first)->setFocus(Qt::TabFocusReason);
    for (int i = first + step; i >= 0 && i < 4; i += step) {
        if (back) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Shift);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        } else {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QCOMPARE(QApplication::focusWidget(), Box(i));
        QCOMPARE(QAccessible::queryAccessibleInterface(Box(i))->text(QAccessible::Description), QString());
    }
    const int last = 3 - first;
    QTRY_COMPARE(TimesSaid(HelpOf(Box(last))), 1);
    for (int i = 0; i < 4; ++i) {
        if (i == last)
            continue;
        QCOMPARE(TimesSaid(HelpOf(Box(i))), 0);
        QCOMPARE(QAccessible::queryAccessibleInterface(Box(i))->text(QAccessible::Description), QString());
    }
}

QTEST_MAIN(TimeBoxTest)
#include "timebox_test.moc"
