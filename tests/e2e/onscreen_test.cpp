// SPDX-License-Identifier: GPL-3.0-or-later
// The program's windows on a real screen under a window manager, at the
// scale the test is run with: every control that takes the focus is
// scrolled into sight, on the screen and under no other window of the
// program, and the help shows over a window that is not active.
#include "link/frmtcpclient.h"
#include "settings/inifile.h"
#include "ui/chanrow.h"
#include "ui/frmorvik.h"
#include "ui/timebox.h"

#include "support/loopback.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>

#include <memory>
#include <utility>

class OnScreenTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void windowsApart();
    void focusedControlInSight();
    void helpOverInactiveWindow();
    void cleanupTestCase();

private:
    QRect OnScreen(const QWidget *widget) const;

    QTemporaryDir m_dir;
    std::unique_ptr<FrmOrvik> m_window;
};

void OnScreenTest::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY(QFile::copy(QStringLiteral(TIMERS_STARTER), m_dir.filePath(QStringLiteral("Timers.Ini"))));
    m_window = std::make_unique<FrmOrvik>(
        [] {
            return ClockTime{12, 0, 0};
        },
        IniFile(m_dir.path()), LoopbackEndpoints());
    QCOMPARE(m_window->Load(), QString());
    // As the program starts it: no larger than the screen's room, less a frame and a title bar.
    const QStyle *style = m_window->style();
    const int frame = style->pixelMetric(QStyle::PM_DefaultFrameWidth) * 2;
    m_window->FitInto(m_window->screen()->availableGeometry().size()
        - QSize(frame, frame + style->pixelMetric(QStyle::PM_TitleBarHeight)));
    m_window->show();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
}

QRect OnScreenTest::OnScreen(const QWidget *widget) const
{
    return QRect(widget->mapToGlobal(QPoint()), widget->size());
}

void OnScreenTest::windowsApart()
{
    const QRect screen = m_window->screen()->availableGeometry();
    FrmTcpClient *link = m_window->LinkWindow();
    QVERIFY(link->isVisible());
    // Placed once the window manager has framed both.
    QTRY_VERIFY(!link->frameGeometry().intersects(m_window->frameGeometry()));
    QVERIFY2(screen.contains(m_window->frameGeometry()),
        qPrintable(QStringLiteral("%1,%2 %3x%4")
                       .arg(m_window->frameGeometry().x())
                       .arg(m_window->frameGeometry().y())
                       .arg(m_window->frameGeometry().width())
                       .arg(m_window->frameGeometry().height())));
    QVERIFY(screen.contains(link->frameGeometry()));
    // Every screen here is wide enough for the window's content and a scroll
    // bar beside it: shortened to make room for the link window, it scrolls
    // up and down only.
    if (const auto *area = m_window->findChild<QScrollArea *>())
        QTRY_VERIFY(!area->horizontalScrollBar()->isVisible());
}

void OnScreenTest::focusedControlInSight()
{
    const QRect screen = m_window->screen()->geometry();
    QWidget *first = m_window->Row(1).TbxName;
    first->setFocus(Qt::TabFocusReason);
    QTRY_COMPARE(QApplication::focusWidget(), first);
    QSet<QWidget *> seen;
    do {
        QWidget *focused = QApplication::focusWidget();
        QVERIFY(focused);
        const QString name = focused->accessibleName().isEmpty()
            ? QString::fromLatin1(focused->metaObject()->className())
            : focused->accessibleName();
        // Whole within what the window shows of its content, on the screen,
        // and clear of the link window.
        const auto *area = m_window->findChild<QScrollArea *>();
        const QWidget *view = area ? area->viewport() : m_window.get();
        QTRY_VERIFY2(OnScreen(view).contains(OnScreen(focused)), qPrintable(name));
        QVERIFY2(screen.contains(OnScreen(focused)), qPrintable(name));
        QVERIFY2(!m_window->LinkWindow()->frameGeometry().intersects(OnScreen(focused)), qPrintable(name));
        seen.insert(focused);
        QTest::keyClick(focused, Qt::Key_Tab);
    } while (QApplication::focusWidget() != first && seen.size() < 1000);
    // Every row's description and last time box came by.
    for (int i = 1; i <= 16; ++i) {
        QVERIFY(seen.contains(m_window->Row(i).TbxName));
        QVERIFY(seen.contains(m_window->Row(i).TbxUit2));
    }
}

void OnScreenTest::helpOverInactiveWindow()
{
    // Each window's help while the other is active.
    FrmTcpClient *link = m_window->LinkWindow();
    QAbstractButton *button = nullptr;
    for (QAbstractButton *each : link->findChildren<QAbstractButton *>())
        if (each->text().contains(QLatin1String("LAN")))
            button = each;
    QVERIFY(button);
    QLineEdit *description = m_window->Row(1).TbxName;
    for (auto [active, over] :
        {std::pair<QWidget *, QWidget *>{m_window.get(), button}, std::pair<QWidget *, QWidget *>{link, description}}) {
        QToolTip::hideText();
        active->activateWindow();
        QTRY_VERIFY(active->isActiveWindow());
        // A move into the control, then one within it, as a hand moves.
        QTest::mouseMove(over, over->rect().center() - QPoint(2, 2));
        QTest::mouseMove(over, over->rect().center());
        QTRY_VERIFY2(QToolTip::isVisible(), qPrintable(over->accessibleName()));
        QVERIFY(active->isActiveWindow());
    }
}

void OnScreenTest::cleanupTestCase()
{
    m_window.reset();
}

QTEST_MAIN(OnScreenTest)
#include "onscreen_test.moc"
