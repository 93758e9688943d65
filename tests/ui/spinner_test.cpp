// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/spinner.h"

#include <QSignalSpy>
#include <QStyleOptionSlider>
#include <QTest>
#include <QWheelEvent>

namespace {

enum class Input { UpKey, DownKey, PageUpKey, UpperArrow, LowerArrow, WheelUp, WheelDown };

void Click(Spinner &spinner, QStyle::SubControl arrow)
{
    QStyleOptionSlider option;
    option.initFrom(&spinner);
    option.orientation = Qt::Vertical;
    option.minimum = spinner.minimum();
    option.maximum = spinner.maximum();
    option.sliderPosition = spinner.sliderPosition();
    option.sliderValue = spinner.value();
    option.singleStep = spinner.singleStep();
    option.pageStep = spinner.pageStep();
    const QRect rect = spinner.style()->subControlRect(QStyle::CC_ScrollBar, &option, arrow, &spinner);
    QVERIFY(!rect.isEmpty());
    QTest::mouseClick(&spinner, Qt::LeftButton, {}, rect.center());
}

void Wheel(Spinner &spinner, int delta)
{
    const QPointF centre = QRectF(spinner.rect()).center();
    QWheelEvent event(centre, spinner.mapToGlobal(centre), {}, {0, delta}, Qt::NoButton, {}, Qt::NoScrollPhase, false);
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
    case Input::UpperArrow:
        return Click(spinner, QStyle::SC_ScrollBarSubLine);
    case Input::LowerArrow:
        return Click(spinner, QStyle::SC_ScrollBarAddLine);
    case Input::WheelUp:
        return Wheel(spinner, QWheelEvent::DefaultDeltasPerStep);
    case Input::WheelDown:
        return Wheel(spinner, -QWheelEvent::DefaultDeltasPerStep);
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
    Spinner spinner(1439, nullptr);
    QCOMPARE(spinner.Value(), -1);
    spinner.SetValue(-5);
    QCOMPARE(spinner.Value(), -1);
    spinner.SetValue(2000);
    QCOMPARE(spinner.Value(), 1439);
}

void SpinnerTest::userInput_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<Input>("input");
    QTest::addColumn<int>("end");
    QTest::newRow("Up key raises a minute") << 600 << Input::UpKey << 601;
    QTest::newRow("Down key lowers a minute") << 600 << Input::DownKey << 599;
    QTest::newRow("Page Up is one step too") << 600 << Input::PageUpKey << 601;
    QTest::newRow("upper arrow raises") << 600 << Input::UpperArrow << 601;
    QTest::newRow("lower arrow lowers") << 600 << Input::LowerArrow << 599;
    QTest::newRow("a wheel notch up is one step") << 600 << Input::WheelUp << 601;
    QTest::newRow("a wheel notch down is one step") << 600 << Input::WheelDown << 599;
    QTest::newRow("stops at the top") << 1439 << Input::UpperArrow << 1439;
    QTest::newRow("stops at 0 once loaded") << 0 << Input::DownKey << 0;
}

void SpinnerTest::userInput()
{
    QFETCH(int, start);
    QFETCH(Input, input);
    QFETCH(int, end);

    QWidget window;
    auto *spinner = new Spinner(1439, &window);
    spinner->setGeometry(0, 0, 17, 25);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // Keys reach a spinner the user has clicked.
    QTest::mouseClick(spinner, Qt::LeftButton, {}, QPoint(8, 12));
    QVERIFY(spinner->hasFocus());
    spinner->SetValue(start);
    spinner->SetLowEnd(0);

    QSignalSpy changed(spinner, &Spinner::Changed);
    Apply(*spinner, input);
    QCOMPARE(spinner->Value(), end);
    QCOMPARE(changed.count(), start == end ? 0 : 1);
}

void SpinnerTest::changedOnlyOnChange()
{
    Spinner spinner(100, nullptr);
    QSignalSpy changed(&spinner, &Spinner::Changed);
    spinner.SetValue(30);
    spinner.SetValue(30);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.first().first().toInt(), 30);

    // Raising the low end does not move a value that is already above it.
    spinner.SetLowEnd(0);
    QCOMPARE(changed.count(), 1);
}

QTEST_MAIN(SpinnerTest)
#include "spinner_test.moc"
