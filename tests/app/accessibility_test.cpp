// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/accessibility.h"
#include "link/frmtcpclient.h"
#include "link/linksocket.h"
#include "settings/inifile.h"
#include "ui/chanrow.h"
#include "ui/daylist.h"
#include "ui/frmdagoverzicht.h"
#include "ui/frmorvik.h"
#include "ui/spinner.h"
#include "ui/timebox.h"
#include "widgets/notice.h"

#include "support/fakecontroller.h"
#include "support/heapbytes.h"
#include "support/inifixture.h"
#include "support/loopback.h"
#include "support/windowprobe.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <limits>
#include <thread>

namespace {

// Fails the whole test when a request does not come back: a hung request
// would otherwise hang the test.
class Watchdog
{
public:
    Watchdog()
        : m_thread([this] {
            for (int tenths = 0; !m_done; ++tenths) {
                if (tenths == 100) {
                    std::fprintf(stderr, "FAIL: an accessibility request did not come back in 10 s\n");
                    std::_Exit(1);
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
            }
        })
    { }
    ~Watchdog()
    {
        m_done = true;
        m_thread.join();
    }

private:
    std::atomic<bool> m_done = false;
    std::thread m_thread;
};

// What a screen reader is told at once, while alive: each notice as it
// shows, which a reader speaks (the end-to-end test with Orca hears it).
class Heard : public QObject
{
public:
    Heard() { QCoreApplication::instance()->installEventFilter(this); }
    // What was said since the last call.
    QStringList Said() { return std::exchange(m_said, {}); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // A reader speaks a notice of the active window only.
        if (event->type() == QEvent::Show)
            if (auto *notice = qobject_cast<Notice *>(watched))
                m_said << (notice->window() == QApplication::activeWindow() ? QString() : QStringLiteral("elsewhere: "))
                        + notice->accessibleName();
        return false;
    }

private:
    QStringList m_said;
};

// A loaded window over the starter records in dir that dials port, shown,
// its link window active; null where the link window did not become so.
std::unique_ptr<FrmOrvik> LinkWindowActive(const QTemporaryDir &dir, int port)
{
    if (!IniFixture::Write(dir.path(), IniFixture::Text()))
        return nullptr;
    auto window = std::make_unique<FrmOrvik>(
        [] {
            return ClockTime{12, 0, 0};
        },
        IniFile(dir.path()), LoopbackEndpoints(port));
    if (!window->Load().isEmpty())
        return nullptr;
    window->show();
    FrmTcpClient *link = window->LinkWindow();
    link->activateWindow();
    return QTest::qWaitFor([link] { return QApplication::activeWindow() == link; }) ? std::move(window) : nullptr;
}

} // namespace

class AccessibilityTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void everyTextRequestIsAnswered_data();
    void everyTextRequestIsAnswered();
    void textAroundAnOffset_data();
    void textAroundAnOffset();
    void readOnlyBoxesTakeNoText();
    void everyControlIsNamedAndExplained();
    void readersEditsAsTyped();
    void charactersStandWhereDrawn();
    void hugeInsertIsRefusedCheaply();
    void spinnerTakesAnyValue();
    void spokenAtOnce();
    void linkSpokenAtOnce();
    void automaticSendSpokenOnce();
    void linkErrorSpokenWithItsReason();
    void noticesInARowKeepTheirWords();
    void overviewReadsAsAList();

private:
    QLineEdit *Box(const QString &which) const;

    QTemporaryDir m_dir;
    std::unique_ptr<FrmOrvik> m_window;
};

void AccessibilityTest::initTestCase()
{
    InstallAccessibility();
    // Qt answers only while some assistive technology is said to listen.
    QAccessible::setActive(true);
}

void AccessibilityTest::init()
{
    QVERIFY(IniFixture::Write(m_dir.path(),
        IniFixture::Text(
            {{1, "\"Drie\",390,480,1080,1380,0,30,70"}, {2, "\"Porch lamp. Garden, back!\",0,0,0,0,1,0,0"}})));
    m_window = std::make_unique<FrmOrvik>(
        [] {
            return ClockTime{12, 0, 0};
        },
        IniFile(m_dir.path()), LoopbackEndpoints());
    QVERIFY(m_window->Load().isEmpty());
}

void AccessibilityTest::cleanup()
{
    m_window.reset();
}

QLineEdit *AccessibilityTest::Box(const QString &which) const
{
    if (which == "description")
        return m_window->Row(1).TbxName;
    if (which == "long description")
        return m_window->Row(2).TbxName;
    if (which == "time")
        return m_window->Row(1).TbxAan1;
    if (which == "empty description") {
        m_window->Row(3).TbxName->clear();
        return m_window->Row(3).TbxName;
    }
    // The clock's box, and the link window's error box.
    const auto boxes = (which == "clock" ? static_cast<QWidget *>(m_window.get()) : m_window->LinkWindow())
                           ->findChildren<QLineEdit *>(Qt::FindDirectChildrenOnly);
    return boxes.isEmpty() ? nullptr : boxes.constFirst();
}

void AccessibilityTest::everyTextRequestIsAnswered_data()
{
    QTest::addColumn<QString>("box");
    for (const char *box : {"description", "long description", "empty description", "time", "clock", "link window"})
        QTest::newRow(box) << box;
}

void AccessibilityTest::everyTextRequestIsAnswered()
{
    QFETCH(QString, box);
    QLineEdit *edit = Box(box);
    QVERIFY(edit);
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(edit);
    QVERIFY(accessible);
    QAccessibleTextInterface *text = accessible->textInterface();
    QVERIFY(text);
    const int length = text->characterCount();
    QCOMPARE(length, edit->text().size());

    const Watchdog watchdog;
    for (const QAccessible::TextBoundaryType boundary :
        {QAccessible::CharBoundary, QAccessible::WordBoundary, QAccessible::SentenceBoundary,
            QAccessible::ParagraphBoundary, QAccessible::LineBoundary, QAccessible::NoBoundary}) {
        for (int caret : {0, length}) {
            edit->setCursorPosition(caret);
            for (int offset = -2; offset <= length + 1; ++offset) {
                for (const auto ask : {&QAccessibleTextInterface::textBeforeOffset,
                         &QAccessibleTextInterface::textAtOffset, &QAccessibleTextInterface::textAfterOffset}) {
                    int start = -3;
                    int end = -3;
                    const QString part = (text->*ask)(offset, boundary, &start, &end);
                    // What is answered is where it is said to be.
                    const QString where = QStringLiteral("%1 at %2, boundary %3: [%4, %5) \"%6\"")
                                              .arg(box)
                                              .arg(offset)
                                              .arg(int(boundary))
                                              .arg(start)
                                              .arg(end)
                                              .arg(part);
                    QVERIFY2(part.isEmpty() || (start >= 0 && start <= end && end <= length), qPrintable(where));
                    QVERIFY2(part.isEmpty() || part == edit->text().mid(start, end - start), qPrintable(where));
                }
            }
        }
    }
    // The selection and the caret.
    if (length > 1) {
        edit->setSelection(1, 1);
        int start = -3;
        int end = -3;
        text->selection(0, &start, &end);
        QCOMPARE(text->selectionCount(), 1);
        QCOMPARE(std::make_pair(start, end), std::make_pair(1, 2));
    }
    text->setCursorPosition(length);
    QCOMPARE(text->cursorPosition(), length);
}

void AccessibilityTest::textAroundAnOffset_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("boundary");
    QTest::addColumn<int>("offset");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("at");
    QTest::addColumn<QString>("after");
    // "Drie"; "06 : 30"; the end of a text is where the caret stands after typing.
    const int word = QAccessible::WordBoundary;
    QTest::newRow("a word's end, at the text's end") << "description" << word << 4 << "Drie"
                                                     << ""
                                                     << "";
    QTest::newRow("a word's start") << "description" << word << 0 << ""
                                    << "Drie"
                                    << "";
    QTest::newRow("the time's last word, at its end") << "time" << word << 7 << "30"
                                                      << ""
                                                      << "";
    QTest::newRow("the time's middle") << "time" << word << 3 << " "
                                       << ":"
                                       << " ";
    QTest::newRow("the line at the end is the whole text") << "time" << int(QAccessible::LineBoundary) << 7 << ""
                                                           << "06 : 30"
                                                           << "";
    QTest::newRow("the line at the start") << "description" << int(QAccessible::LineBoundary) << 0 << ""
                                           << "Drie"
                                           << "";
    QTest::newRow("the last character") << "description" << int(QAccessible::CharBoundary) << 3 << "i"
                                        << "e"
                                        << "";
    QTest::newRow("past the last character") << "description" << int(QAccessible::CharBoundary) << 4 << "e"
                                             << ""
                                             << "";
    QTest::newRow("at the caret, -2") << "description" << int(QAccessible::CharBoundary) << -2 << "e"
                                      << ""
                                      << "";
    QTest::newRow("a sentence") << "long description" << int(QAccessible::SentenceBoundary) << 13 << "Porch lamp. "
                                << "Garden, back!"
                                << "";
}

void AccessibilityTest::textAroundAnOffset()
{
    QFETCH(QString, box);
    QFETCH(int, boundary);
    QFETCH(int, offset);
    QFETCH(QString, before);
    QFETCH(QString, at);
    QFETCH(QString, after);
    QAccessibleTextInterface *text = QAccessible::queryAccessibleInterface(Box(box))->textInterface();
    const auto type = QAccessible::TextBoundaryType(boundary);
    int start = 0;
    int end = 0;
    const Watchdog watchdog;
    QCOMPARE(text->textBeforeOffset(offset, type, &start, &end), before);
    QCOMPARE(text->textAtOffset(offset, type, &start, &end), at);
    QCOMPARE(text->textAfterOffset(offset, type, &start, &end), after);
}

void AccessibilityTest::readOnlyBoxesTakeNoText()
{
    QLineEdit *clock = Box(QStringLiteral("clock"));
    const QString shown = clock->text();
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(clock);
    QVERIFY(accessible->state().readOnly);
    QVERIFY(!accessible->state().editable);
    accessible->setText(QAccessible::Value, QStringLiteral("hello"));
    if (QAccessibleEditableTextInterface *editable = accessible->editableTextInterface())
        editable->insertText(0, QStringLiteral("hello"));
    QCOMPARE(clock->text(), shown);

    QAccessibleInterface *description = QAccessible::queryAccessibleInterface(Box(QStringLiteral("description")));
    QVERIFY(description->state().editable);
    QCOMPARE(description->text(QAccessible::Value), QStringLiteral("Drie"));

    // The error box, named by its label; emptied, a reader finds the
    // label's word once, not again as the box's name.
    QLineEdit *error = m_window->LinkWindow()->TbxError;
    QAccessibleInterface *errorBox = QAccessible::queryAccessibleInterface(error);
    QCOMPARE(errorBox->text(QAccessible::Name), QStringLiteral("Error"));
    const auto labels = errorBox->relations(QAccessible::Label);
    QCOMPARE(labels.size(), 1);
    QCOMPARE(labels.first().first->text(QAccessible::Name), QStringLiteral("Error"));
    error->clear();
    QCOMPARE(errorBox->text(QAccessible::Name), QString());
    QVERIFY(!errorBox->relations(QAccessible::Label).isEmpty());

    // "Nu Aan" shows the schedule: read, not set.
    QCheckBox *now = m_window->Row(1).CbxChanOn;
    QAccessibleInterface *nowBox = QAccessible::queryAccessibleInterface(now);
    QCOMPARE(nowBox->role(), QAccessible::CheckBox);
    QVERIFY(nowBox->state().readOnly && nowBox->state().checkable);
    QCOMPARE(nowBox->state().checked, now->isChecked());
    now->setChecked(!now->isChecked());
    QCOMPARE(nowBox->state().checked, now->isChecked());
    QVERIFY(!nowBox->actionInterface() || nowBox->actionInterface()->actionNames().isEmpty());
}

void AccessibilityTest::readersEditsAsTyped()
{
    QAccessibleInterface *description = QAccessible::queryAccessibleInterface(Box(QStringLiteral("description")));
    // An empty range deletes nothing; a range, its characters.
    description->editableTextInterface()->deleteText(2, 2);
    QCOMPARE(description->text(QAccessible::Value), QStringLiteral("Drie"));
    description->editableTextInterface()->deleteText(1, 3);
    QCOMPARE(description->text(QAccessible::Value), QStringLiteral("De"));

    // A time that is none leaves the box and the row as they were; a time
    // set whole is the finished edit.
    QLineEdit *time = Box(QStringLiteral("time"));
    QAccessibleInterface *box = QAccessible::queryAccessibleInterface(time);
    box->setText(QAccessible::Value, QStringLiteral("25:00"));
    QCOMPARE(time->text(), QStringLiteral("06 : 30"));
    QCOMPARE(Probe(m_window).Table()[1].Aan1, 390);
    box->setText(QAccessible::Value, QStringLiteral("18:45"));
    QCOMPARE(time->text(), QStringLiteral("18 : 45"));
    QCOMPARE(Probe(m_window).Table()[1].Aan1, 1125);
}

void AccessibilityTest::charactersStandWhereDrawn()
{
    // Each character's box, where the line edit draws it: from the left, or
    // ending at the right for a right-aligned box.
    QWidget window;
    auto *edit = new QLineEdit(QStringLiteral("Closed"), &window);
    edit->setGeometry(10, 10, 200, 24);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QAccessibleTextInterface *text = QAccessible::queryAccessibleInterface(edit)->textInterface();
    const QRect box = edit->rect().translated(edit->mapToGlobal(QPoint()));
    for (const Qt::Alignment alignment : {Qt::AlignLeft, Qt::AlignRight}) {
        edit->setAlignment(alignment);
        const QRect first = text->characterRect(0);
        const QRect last = text->characterRect(5);
        QVERIFY(box.contains(first) && box.contains(last));
        QVERIFY(first.right() < last.left());
        // Within a few pixels of the side it is aligned to.
        if (alignment == Qt::AlignLeft)
            QVERIFY2(first.left() - box.left() < 10, qPrintable(QString::number(first.left() - box.left())));
        else
            QVERIFY2(box.right() - last.right() < 10, qPrintable(QString::number(box.right() - last.right())));
        QCOMPARE(text->offsetAtPoint(last.center()), 5);
    }
}

void AccessibilityTest::hugeInsertIsRefusedCheaply()
{
    QLineEdit *box = Box(QStringLiteral("description"));
    QAccessibleEditableTextInterface *editable = QAccessible::queryAccessibleInterface(box)->editableTextInterface();
    const QString huge(4'000'000, u'x');
    const std::size_t heap = HeapBytes();
    editable->insertText(2, huge);
    editable->replaceText(0, 4, huge);
    QCOMPARE(box->text(), QStringLiteral("Drie"));
    QVERIFY2(std::ptrdiff_t(HeapBytes() - heap) < 20 * 1024 * 1024, qPrintable(QString::number(HeapBytes() - heap)));
    editable->insertText(4, QStringLiteral(" lamps"));
    QCOMPARE(box->text(), QStringLiteral("Drie lamps"));
}

void AccessibilityTest::spinnerTakesAnyValue()
{
    // Negated for the scroll bar below it, the lowest int overflowed.
    QAccessibleInterface *spinner = QAccessible::queryAccessibleInterface(m_window->Row(1).ScrAan1);
    QAccessibleValueInterface *value = spinner->valueInterface();
    const struct
    {
        int set;
        int shown;
    } cases[] = {{std::numeric_limits<int>::min(), 0}, {std::numeric_limits<int>::max(), 1439}, {615, 615}};
    for (const auto &c : cases) {
        value->setCurrentValue(c.set);
        QCOMPARE(value->currentValue().toInt(), c.shown);
    }
}

void AccessibilityTest::everyControlIsNamedAndExplained()
{
    // What a screen reader reads of each control of the three windows: a
    // name, and the help in English that its tooltip shows.
    m_window->ShowOverview();
    int controls = 0;
    QStringList unexplained;
    for (QWidget *window : {static_cast<QWidget *>(m_window.get()), static_cast<QWidget *>(m_window->LinkWindow()),
             static_cast<QWidget *>(Probe(m_window).Overview())}) {
        QAccessibleInterface *whole = QAccessible::queryAccessibleInterface(window);
        QCOMPARE(whole->role(), QAccessible::Window);
        QVERIFY(!whole->text(QAccessible::Name).isEmpty());
        for (QWidget *control : window->findChildren<QWidget *>()) {
            // What never shows is not read: the list's scroll bars.
            if (!control->isVisibleTo(window))
                continue;
            if (!qobject_cast<QLineEdit *>(control) && !qobject_cast<QAbstractButton *>(control)
                && !qobject_cast<QAbstractSlider *>(control) && !qobject_cast<QLabel *>(control)
                && !qobject_cast<QAbstractItemView *>(control))
                continue;
            QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(control);
            QVERIFY(accessible);
            const QString what
                = QStringLiteral("%1 \"%2\"")
                      .arg(QLatin1String(control->metaObject()->className()), accessible->text(QAccessible::Name));
            if (accessible->text(QAccessible::Name).isEmpty() || accessible->text(QAccessible::Description).isEmpty())
                unexplained << what;
            ++controls;
        }
    }
    QCOMPARE(unexplained, QStringList());
    // 16 rows of 18, the window's own, the link window's, the overview's.
    QVERIFY2(controls > 16 * 18 + 16, qPrintable(QString::number(controls)));
    QAccessibleInterface *list = QAccessible::queryAccessibleInterface(&Probe(Probe(m_window).Overview()).List());
    QCOMPARE(list->role(), QAccessible::List);
    QCOMPARE(list->childCount(), 16);
    QAccessibleInterface *day = list->child(0);
    QCOMPARE(day->role(), QAccessible::ListItem);
    QVERIFY2(day->text(QAccessible::Name).startsWith(QStringLiteral("I 1 Drie: on 06:30 to 08:00")),
        qPrintable(day->text(QAccessible::Name)));
}

void AccessibilityTest::spokenAtOnce()
{
    m_window->show();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    Heard heard;
    TimeBox *on1 = m_window->Row(1).TbxAan1;
    on1->setFocus();
    // A typed time, with what it pushed; a step; a refusal, why; an undo.
    on1->selectAll();
    QTest::keyClicks(on1, QStringLiteral("18:30"));
    QTest::keyClick(on1, Qt::Key_Return);
    QCOMPARE(heard.Said(), QStringList{"I 1 first on-time 18:30, first off-time 18:30, second on-time 18:30"});
    QTest::keyClick(on1, Qt::Key_Up);
    QCOMPARE(heard.Said(), QStringList{"I 1 first on-time 18:31, first off-time 18:31, second on-time 18:31"});
    on1->selectAll();
    QTest::keyClicks(on1, QStringLiteral("25:00"));
    QTest::keyClick(on1, Qt::Key_Return);
    QCOMPARE(heard.Said(), QStringList{"25:00 is not a time; 18:31 kept"});
    QCOMPARE(QAccessible::queryAccessibleInterface(on1)->text(QAccessible::Description),
        QStringLiteral("25:00 is not a time; 18:31 kept"));
    m_window->Undo();
    QCOMPARE(heard.Said(), QStringList{"Undone: I 1 first on-time 18:30, first off-time 18:30, second on-time 18:30"});
    m_window->Redo();
    QCOMPARE(heard.Said(), QStringList{"Redone: I 1 first on-time 18:31, first off-time 18:31, second on-time 18:31"});
    // What a reader tells itself is not said again: a mode chosen, a description.
    m_window->Row(2).OptUit->click();
    m_window->Row(2).TbxName->setText(QStringLiteral("Vier"));
    emit m_window->Row(2).TbxName->editingFinished();
    QCOMPARE(heard.Said(), QStringList());
    // Undone, they are: the reader did not see them go.
    m_window->Undo();
    m_window->Undo();
    QCOMPARE(
        heard.Said(), (QStringList{"Undone: I 2 description Porch lamp. Garden, back!", "Undone: I 2 mode always on"}));
}

void AccessibilityTest::linkSpokenAtOnce()
{
    FakeController controller;
    QTemporaryDir dir;
    const auto shown = LinkWindowActive(dir, controller.Port());
    QVERIFY(shown);
    FrmOrvik &window = *shown;
    FrmTcpClient &link = *window.LinkWindow();
    Heard heard;
    // Before a connect, the polls' states are not told.
    link.ShowStatus();
    QCOMPARE(heard.Said(), QStringList());
    QTest::mouseClick(link.ButtConnectByLan, Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), link.ButtDisconnect);
    QTRY_VERIFY_WITH_TIMEOUT((link.ShowStatus(), link.Connected()), 5000);
    QVERIFY(heard.Said().endsWith(QStringLiteral("Link Connected")));
    link.ShowStatus();
    QCOMPARE(heard.Said(), QStringList());
    // Each answer once, not each of a run of the same.
    const QSignalSpy answered(link.TcpClient, &LinkSocket::DataArrival);
    for (int answers = 1; answers <= 2; ++answers) {
        window.Tick();
        QTRY_VERIFY(controller.Peer());
        controller.Answer("OK");
        QTRY_COMPARE(answered.count(), answers);
    }
    // The answer, and the line it changed, once.
    QCOMPARE(heard.Said(), (QStringList{"Controller answered: OK", "Controller answered at 12:00"}));
    // The controller's line, as it comes to differ from what it answered, and back.
    window.Row(2).OptUit->setChecked(true);
    window.Tick();
    QVERIFY(heard.Said().contains(QStringLiteral("Controller answered at 12:00. Changed since: sending")));
    window.Row(2).OptAan->setChecked(true);
    window.Tick();
    QVERIFY(heard.Said().contains(QStringLiteral("Controller answered at 12:00")));
    window.Tick();
    QCOMPARE(heard.Said(), QStringList());
    // Told in whichever window is active: here the schedule window, whose
    // children hold the link window's notice.
    window.activateWindow();
    QVERIFY(QTest::qWaitFor([&window] { return QApplication::activeWindow() == &window; }));
    window.Row(2).OptUit->setChecked(true);
    window.Tick();
    QVERIFY(heard.Said().contains(QStringLiteral("Controller answered at 12:00. Changed since: sending")));
    link.ButtDisconnect_Click();
    link.ShowStatus();
    QCOMPARE(heard.Said(), QStringList{"Link Closed"});
    window.Tick();
    QCOMPARE(heard.Said(), QStringList{"Controller answered at 12:00. Changed since: connect to send"});
}

void AccessibilityTest::automaticSendSpokenOnce()
{
    QTemporaryDir dir;
    const auto shown = LinkWindowActive(dir, ClosedPort());
    QVERIFY(shown);
    FrmOrvik &window = *shown;
    FrmTcpClient &link = *window.LinkWindow();
    for (QTimer *timer : window.findChildren<QTimer *>(Qt::FindDirectChildrenOnly))
        timer->stop();
    QVERIFY(!link.CbxSendAutomatically->accessibleDescription().isEmpty());
    link.CbxSendAutomatically->click();
    Heard heard;
    QStringList said;
    for (int second = 0; second < 30; ++second) {
        window.Tick();
        QTest::qWait(20);
        link.ShowStatus();
        said << heard.Said();
    }
    QCOMPARE(said.count(QStringLiteral("The changes were not sent; trying again in 1 minute")), 1);
    QCOMPARE(said.count(QStringLiteral("Link Error: 10061Connection refused. Disconnect before a new connect")), 1);
}

void AccessibilityTest::noticesInARowKeepTheirWords()
{
    // A link's state and the controller's answer come at once: a reader
    // that reads the first after the second came must still find its words.
    m_window->show();
    m_window->activateWindow();
    QVERIFY(QTest::qWaitFor([this] { return QApplication::activeWindow() == m_window.get(); }));
    QStringList said;
    for (const QString &message : {QStringLiteral("one"), QStringLiteral("two"), QStringLiteral("three"),
             QStringLiteral("Link Connected"), QStringLiteral("Controller answered: OK")})
        Notice::Announce(message);
    for (const Notice *notice : m_window->findChildren<Notice *>(QString(), Qt::FindDirectChildrenOnly))
        said << notice->accessibleName();
    // The latest and the two before; older ones go.
    QCOMPARE(said, (QStringList{"three", "Link Connected", "Controller answered: OK"}));
}

void AccessibilityTest::linkErrorSpokenWithItsReason()
{
    QTemporaryDir dir;
    const auto window = LinkWindowActive(dir, ClosedPort());
    QVERIFY(window);
    FrmTcpClient &link = *window->LinkWindow();
    Heard heard;
    QTest::mouseClick(link.ButtConnectByLan, Qt::LeftButton);
    QTRY_COMPARE((link.ShowStatus(), link.TbxClientState->text()), QStringLiteral("Error"));
    // In one notice: a second would replace the first before a reader spoke it.
    // With what comes first: the connect buttons stay off until Disconnect.
    QCOMPARE(
        heard.Said().last(), QStringLiteral("Link Error: 10061Connection refused. Disconnect before a new connect"));
}

void AccessibilityTest::overviewReadsAsAList()
{
    // Sixteen rows of sixteen, selected as Shift and an arrow select them,
    // the help once on the list rather than on every row, and a copy told.
    m_window->ShowOverview();
    FrmDagoverzicht &overview = *Probe(m_window).Overview();
    QTRY_COMPARE(QApplication::activeWindow(), &overview);
    DayList &list = Probe(overview).List();
    QCOMPARE(QApplication::focusWidget(), &list);
    QAccessibleInterface *rows = QAccessible::queryAccessibleInterface(&list);
    QCOMPARE(rows->role(), QAccessible::List);
    QCOMPARE(rows->childCount(), 16);
    QVERIFY(!rows->text(QAccessible::Description).isEmpty());
    QVERIFY(rows->child(1)->text(QAccessible::Description).isEmpty());
    const auto selected = [rows] {
        QList<int> found;
        for (int i = 0; i < rows->childCount(); ++i)
            if (rows->child(i)->state().selected)
                found << i + 1;
        return found;
    };
    QCOMPARE(selected(), QList<int>{1});
    Heard heard;
    QTest::keyClick(&list, Qt::Key_Down, Qt::ShiftModifier);
    QTest::keyClick(&list, Qt::Key_Down, Qt::ShiftModifier);
    QCOMPARE(selected(), (QList<int>{1, 2, 3}));
    QVERIFY(rows->child(2)->state().focused);
    QCOMPARE(heard.Said(), (QStringList{"I 1 to I 2 selected", "I 1 to I 3 selected"}));
    // Pasting a row's schedule onto the rows after it keeps them sixteen.
    QTest::keyClick(&list, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(heard.Said(), QStringList{"I 1 to I 3 copied"});
    // A plain move selects one row, which the reader reads as it comes to it.
    QTest::keyClick(&list, Qt::Key_Down);
    QCOMPARE(heard.Said(), QStringList());
    QTest::keyClick(&list, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(rows->childCount(), 16);
    QVERIFY(heard.Said().join(QString()).startsWith(QStringLiteral("I 4 ")));
    QTest::keyClick(&list, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(heard.Said(), QStringList{"I 4 copied"});
    // Shown again, the window says nothing of before.
    overview.close();
    m_window->ShowOverview();
    QTRY_COMPARE(QApplication::activeWindow(), &overview);
    QCoreApplication::processEvents();
    QCOMPARE(heard.Said(), QStringList());
}

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
