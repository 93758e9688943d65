// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/spinner.h"

#include <QSignalSpy>
#include <QStyleOptionSlider>
#include <QTest>
#include <QWheelEvent>

namespace {

enum class Input {
    UpKey,
    DownKey,
    PageUpKey,
    PageDownKey,
    HomeKey,
    EndKey,
    UpperArrow,
    LowerArrow,
    WheelUp,
    WheelDown,
    CtrlWheelUp,
    CtrlWheelDown
};

// Asks the style where the arrow is, as its place and size differ between styles. The option has
// to mirror the spinner's size, range and position, because the style computes the rectangle from
// these.
void Click(Spinner &spinner, QStyle::SubControl arrow)
{
    QStyleOptionSlider option;
    option.initFrom(&spinner);
    option.orientation = Qt::Vertical;
    option.minimum = spinner.minimum();
    option.maximum = spinner.maximum();
    option.sliderPosition = spinner.sliderPosition();
    // The scroll bar's own value(), not Value(): the style needs the number the bar itself works
    // with.
    option.sliderValue = spinner.value();
    option.singleStep = spinner.singleStep();
    option.pageStep = spinner.pageStep();
    const QRect rect = spinner.style()->subControlRect(QStyle::CC_ScrollBar, &option, arrow, &spinner);
    // A style that draws no such arrow gives an empty rectangle, whose centre would be a click on
    // something else.
    QVERIFY(!rect.isEmpty());
    QTest::mouseClick(&spinner, Qt::LeftButton, {}, rect.center());
}

// Sends one wheel event straight to the spinner's centre. sendEvent() delivers it before
// returning, so the caller can check the value at once.
void Wheel(Spinner &spinner, int delta, Qt::KeyboardModifiers modifiers = {})
{
    const QPointF centre = QRectF(spinner.rect()).center();
    QWheelEvent event(
        centre, spinner.mapToGlobal(centre), {}, {0, delta}, Qt::NoButton, modifiers, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(&spinner, &event);
}

void Apply(Spinner &spinner, Input input)
{
    switch (input) {
    case Input::UpKey:
        return QTest::keyClick(&spinner, Qt::Key_Up);
    case Input::DownKey:
        return QTest::keyClick(&spinner, Qt::Key_Down);
    case Input::PageUpKey:
        return QTest::keyClick(&spinner, Qt::Key_PageUp);
    case Input::PageDownKey:
        return QTest::keyClick(&spinner, Qt::Key_PageDown);
    case Input::HomeKey:
        return QTest::keyClick(&spinner, Qt::Key_Home);
    case Input::EndKey:
        return QTest::keyClick(&spinner, Qt::Key_End);
    case Input::UpperArrow:
        // SubLine is the upper arrow. On a plain vertical scroll bar it lowers the value; here the
        // table expects it to raise Value(), from 600 to 601.
        return Click(spinner, QStyle::SC_ScrollBarSubLine);
    case Input::LowerArrow:
        return Click(spinner, QStyle::SC_ScrollBarAddLine);
    case Input::WheelUp:
        return Wheel(spinner, QWheelEvent::DefaultDeltasPerStep);
    case Input::WheelDown:
        return Wheel(spinner, -QWheelEvent::DefaultDeltasPerStep);
    case Input::CtrlWheelUp:
        return Wheel(spinner, QWheelEvent::DefaultDeltasPerStep, Qt::ControlModifier);
    case Input::CtrlWheelDown:
        return Wheel(spinner, -QWheelEvent::DefaultDeltasPerStep, Qt::ControlModifier);
    }
}

} // namespace

class SpinnerTest : public QObject
{
    Q_OBJECT

private slots:
    void createdUnset();
    void userInput_data();
    void userInput();
    void changedOnlyOnChange();
};

void SpinnerTest::createdUnset()
{
    Spinner spinner(1439, 60, nullptr);
    // -1 stands for unset and is the low end until SetLowEnd() raises it, so -5 is held at -1 and
    // 2000 at the high end, 1439.
    QCOMPARE(spinner.Value(), -1);
    spinner.SetValue(-5);
    QCOMPARE(spinner.Value(), -1);
    spinner.SetValue(2000);
    QCOMPARE(spinner.Value(), 1439);
}

void SpinnerTest::userInput_data()
{
    // high: 1439 for a time spinner, whose page is an hour; 100 for a light
    // spinner, whose page is 10.
    QTest::addColumn<int>("high");
    QTest::addColumn<int>("start");
    QTest::addColumn<Input>("input");
    QTest::addColumn<int>("end");
    QTest::newRow("Up key raises a minute") << 1439 << 600 << Input::UpKey << 601;
    QTest::newRow("Down key lowers a minute") << 1439 << 600 << Input::DownKey << 599;
    QTest::newRow("upper arrow raises") << 1439 << 600 << Input::UpperArrow << 601;
    QTest::newRow("lower arrow lowers") << 1439 << 600 << Input::LowerArrow << 599;
    QTest::newRow("a wheel notch up is one step") << 1439 << 600 << Input::WheelUp << 601;
    QTest::newRow("a wheel notch down is one step") << 1439 << 600 << Input::WheelDown << 599;
    QTest::newRow("stops at the top") << 1439 << 1439 << Input::UpperArrow << 1439;
    // Depends on userInput() having set the low end to 0; with the initial low end of -1 there
    // would still be a step down to take.
    QTest::newRow("stops at 0 once loaded") << 1439 << 0 << Input::DownKey << 0;
    QTest::newRow("Page Up raises an hour") << 1439 << 600 << Input::PageUpKey << 660;
    QTest::newRow("Page Down lowers an hour") << 1439 << 600 << Input::PageDownKey << 540;
    // 1410 + 60 is 1470, held at 1439: a step that does not fit is cut short, not refused.
    QTest::newRow("Page Up stops at 23:59") << 1439 << 1410 << Input::PageUpKey << 1439;
    QTest::newRow("Page Down stops at 00:00") << 1439 << 30 << Input::PageDownKey << 0;
    QTest::newRow("Home goes to 00:00") << 1439 << 600 << Input::HomeKey << 0;
    QTest::newRow("End goes to 23:59") << 1439 << 600 << Input::EndKey << 1439;
    // Ctrl makes a notch ten steps, not a page, which would be 60 here.
    QTest::newRow("Ctrl and a wheel notch up, ten minutes") << 1439 << 600 << Input::CtrlWheelUp << 610;
    QTest::newRow("Ctrl and a wheel notch down, ten minutes") << 1439 << 600 << Input::CtrlWheelDown << 590;
    // 1435 + 10 is 1445, held at 1439.
    QTest::newRow("Ctrl and the wheel stop at the top") << 1439 << 1435 << Input::CtrlWheelUp << 1439;
    QTest::newRow("Ctrl and the wheel stop at 0") << 1439 << 5 << Input::CtrlWheelDown << 0;
    QTest::newRow("light: Page Up raises ten") << 100 << 50 << Input::PageUpKey << 60;
    QTest::newRow("light: Page Down lowers ten") << 100 << 50 << Input::PageDownKey << 40;
    QTest::newRow("light: Page Up stops at 100") << 100 << 95 << Input::PageUpKey << 100;
    QTest::newRow("light: Page Down stops at 0") << 100 << 5 << Input::PageDownKey << 0;
    QTest::newRow("light: Home goes to 0") << 100 << 50 << Input::HomeKey << 0;
    QTest::newRow("light: End goes to 100") << 100 << 50 << Input::EndKey << 100;
    // Ten steps and a page come to the same for a light spinner, so this gives 60 just as Page Up
    // does.
    QTest::newRow("light: Ctrl and the wheel, ten") << 100 << 50 << Input::CtrlWheelUp << 60;
}

void SpinnerTest::userInput()
{
    QFETCH(int, high);
    QFETCH(int, start);
    QFETCH(Input, input);
    QFETCH(int, end);

    QWidget window;
    // The page follows from high, so a new row in the table needs 1439 or a maximum whose page is
    // 10.
    auto *spinner = new Spinner(high, high == 1439 ? 60 : 10, &window);
    spinner->setGeometry(0, 0, 17, 25);
    window.show();
    // Only an active window can give a child the keyboard focus that hasFocus() checks below.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // Keys reach a spinner the user has clicked.
    QTest::mouseClick(spinner, Qt::LeftButton, {}, QPoint(8, 12));
    QVERIFY(spinner->hasFocus());
    // Set after the click, since a click on the trough can itself move the value by a page.
    spinner->SetValue(start);
    spinner->SetLowEnd(0);

    // Each input is one change of value, so the push rules run once for it.
    QSignalSpy changed(spinner, &Spinner::Changed);
    Apply(*spinner, input);
    QCOMPARE(spinner->Value(), end);
    // Ctrl with the wheel must give one signal for its ten minutes, not ten. Where the value was
    // already at its end, none may come.
    QCOMPARE(changed.count(), start == end ? 0 : 1);
}

void SpinnerTest::changedOnlyOnChange()
{
    Spinner spinner(100, 10, nullptr);
    QSignalSpy changed(&spinner, &Spinner::Changed);
    spinner.SetValue(30);
    spinner.SetValue(30);
    // The first call moves the value from -1 to 30; the second changes nothing and stays silent.
    QCOMPARE(changed.count(), 1);
    // The signal carries the new value as Value() gives it.
    QCOMPARE(changed.first().first().toInt(), 30);

    // Raising the low end does not move a value that is already above it.
    spinner.SetLowEnd(0);
    QCOMPARE(changed.count(), 1);
}

QTEST_MAIN(SpinnerTest)
#include "spinner_test.moc"
