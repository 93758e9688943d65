// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/caretrest.h"

#include "support/paintwatch.h"

#include <QApplication>
#include <QLineEdit>
#include <QStyleHints>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>

#include <chrono>

namespace {

// An idle time a test can wait for, longer than a blink of the caret.
constexpr std::chrono::milliseconds Idle(300);
// The desktop's blink time here: a toggle every 100 ms.
constexpr int FlashTime = 200;

} // namespace

class CaretRestTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void restsAfterIdleTime();
    void activityWakes_data();
    void activityWakes();
    void activityPutsOffTheRest();
    void desktopWithoutBlinkIsLeftSo();

private:
    std::unique_ptr<QWidget> m_window;
    QLineEdit *m_box = nullptr;
    int m_desktopFlashTime = 0;
};

void CaretRestTest::init()
{
    m_desktopFlashTime = QGuiApplication::styleHints()->cursorFlashTime();
    QGuiApplication::styleHints()->setCursorFlashTime(FlashTime);
    m_window = std::make_unique<QWidget>();
    m_box = new QLineEdit(QStringLiteral("Porch lamp"), m_window.get());
    m_window->show();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    m_box->setFocus();
}

void CaretRestTest::cleanup()
{
    m_window.reset();
    QGuiApplication::styleHints()->setCursorFlashTime(m_desktopFlashTime);
}

void CaretRestTest::restsAfterIdleTime()
{
    const CaretRest rest(Idle);
    QVERIFY(!rest.Resting());
    QTRY_VERIFY_WITH_TIMEOUT(rest.Resting(), 5000);
    QCOMPARE(QGuiApplication::styleHints()->cursorFlashTime(), 0);

    // The caret no longer blinks: over a whole blink the box does not paint.
    PaintWatch watch(m_window.get());
    QTest::qWait(FlashTime);
    QCOMPARE(watch.Painted(), QSet<QObject *>());
}

void CaretRestTest::activityWakes_data()
{
    QTest::addColumn<QString>("what");
    for (const char *what : {"a key", "a click", "a wheel turn"})
        QTest::newRow(what) << what;
}

namespace {

void Act(QWidget *on, const QString &what)
{
    if (what == "a key") {
        QTest::keyClick(on, Qt::Key_End);
    } else if (what == "a click") {
        QTest::mouseClick(on, Qt::LeftButton);
    } else {
        const QPoint at = on->rect().center();
        QWheelEvent wheel(
            at, on->mapToGlobal(at), {}, {0, 120}, Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(on, &wheel);
    }
}

} // namespace

void CaretRestTest::activityWakes()
{
    QFETCH(QString, what);
    const CaretRest rest(Idle);
    QTRY_VERIFY_WITH_TIMEOUT(rest.Resting(), 5000);
    Act(m_box, what);
    QVERIFY(!rest.Resting());
    // The desktop's own blink time is back, and the caret blinks again.
    QCOMPARE(QGuiApplication::styleHints()->cursorFlashTime(), FlashTime);
    PaintWatch watch(m_window.get());
    QTest::qWait(FlashTime);
    QVERIFY(watch.Painted().contains(m_box));
    // And it rests again after the idle time.
    QTRY_VERIFY_WITH_TIMEOUT(rest.Resting(), 5000);
}

void CaretRestTest::activityPutsOffTheRest()
{
    // Keys closer together than the idle time keep it blinking: each starts the time again.
    const CaretRest rest(std::chrono::milliseconds(400));
    for (int i = 0; i < 6; ++i) {
        QTest::qWait(100);
        Act(m_box, QStringLiteral("a key"));
        QVERIFY(!rest.Resting());
    }
    QTRY_VERIFY_WITH_TIMEOUT(rest.Resting(), 5000);
}

void CaretRestTest::desktopWithoutBlinkIsLeftSo()
{
    QGuiApplication::styleHints()->setCursorFlashTime(0);
    const CaretRest rest(Idle);
    QTest::qWait(200);
    QTest::keyClick(m_box, Qt::Key_End);
    QCOMPARE(QGuiApplication::styleHints()->cursorFlashTime(), 0);
    QTest::qWait(200);
    QCOMPARE(QGuiApplication::styleHints()->cursorFlashTime(), 0);
}

QTEST_MAIN(CaretRestTest)
#include "caretrest_test.moc"
