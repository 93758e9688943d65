// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/caretrest.h"

#include "support/paintwatch.h"

#include <QApplication>
#include <QLineEdit>
#include <QStyleHints>
#include <QTest>
#include <QTimer>

class CaretRestTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void restsAfterIdleTime();
    void keyOrClickWakes_data();
    void keyOrClickWakes();
    void desktopWithoutBlinkIsLeftSo();

private:
    std::unique_ptr<QWidget> m_window;
    QLineEdit *m_box = nullptr;
    int m_desktopFlashTime = 0;
};

void CaretRestTest::init()
{
    m_desktopFlashTime = QGuiApplication::styleHints()->cursorFlashTime();
    QVERIFY(m_desktopFlashTime > 0);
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
    CaretRest rest;
    // The idle time runs from the start, and is driven here by hand.
    auto *idle = rest.findChild<QTimer *>();
    QVERIFY(idle && idle->isActive());
    QCOMPARE(idle->interval(), CaretRest::IdleTime);
    rest.Rest();
    QVERIFY(rest.Resting());
    QCOMPARE(QGuiApplication::styleHints()->cursorFlashTime(), 0);

    // The caret no longer blinks: over a whole blink the box does not paint.
    PaintWatch watch(m_window.get());
    QTest::qWait(m_desktopFlashTime);
    QCOMPARE(watch.Painted(), QSet<QObject *>());
}

void CaretRestTest::keyOrClickWakes_data()
{
    QTest::addColumn<bool>("click");
    QTest::newRow("a key") << false;
    QTest::newRow("a click") << true;
}

void CaretRestTest::keyOrClickWakes()
{
    QFETCH(bool, click);
    CaretRest rest;
    rest.Rest();
    if (click)
        QTest::mouseClick(m_box, Qt::LeftButton);
    else
        QTest::keyClick(m_box, Qt::Key_End);
    QVERIFY(!rest.Resting());
    QCOMPARE(QGuiApplication::styleHints()->cursorFlashTime(), m_desktopFlashTime);
    // And the idle time starts again.
    QVERIFY(rest.findChild<QTimer *>()->isActive());

    PaintWatch watch(m_window.get());
    QTest::qWait(m_desktopFlashTime);
    QVERIFY(watch.Painted().contains(m_box));
}

void CaretRestTest::desktopWithoutBlinkIsLeftSo()
{
    QGuiApplication::styleHints()->setCursorFlashTime(0);
    CaretRest rest;
    rest.Rest();
    QTest::keyClick(m_box, Qt::Key_End);
    QCOMPARE(QGuiApplication::styleHints()->cursorFlashTime(), 0);
}

QTEST_MAIN(CaretRestTest)
#include "caretrest_test.moc"
