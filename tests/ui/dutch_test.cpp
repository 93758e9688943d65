// SPDX-License-Identifier: GPL-3.0-or-later
// The windows under a Dutch locale, as the program installs its
// translations: help, refusals, notices and the closing question in Dutch;
// the windows' own labels, captions, buttons and states as in English.
#include "link/controllerstate.h"
#include "link/frmtcpclient.h"
#include "settings/inifile.h"
#include "settings/statefile.h"
#include "settings/translations.h"
#include "ui/chanrow.h"
#include "ui/daylist.h"
#include "ui/frmdagoverzicht.h"
#include "ui/frmorvik.h"
#include "ui/rowstate.h"
#include "ui/spinner.h"
#include "ui/timebox.h"
#include "widgets/help.h"
#include "widgets/notice.h"
#include "widgets/refusalline.h"

#include "support/fakecontroller.h"
#include "support/inifixture.h"
#include "support/loopback.h"
#include "support/shownwindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

#include <memory>

namespace {

// What a window shows as its own: its caption and every label, button and
// box text but the controller's line, which is the program's.
QStringList OwnTexts(const QWidget *window, const QLabel *line = nullptr)
{
    // The caption goes first, then labels, buttons and boxes in the order Qt's object tree gives
    // them. Two windows built the same way therefore give lists that can be compared entry by
    // entry.
    QStringList texts{window->windowTitle()};
    for (const QLabel *label : window->findChildren<QLabel *>())
        if (label != line)
            texts << label->text();
    for (const QAbstractButton *button : window->findChildren<QAbstractButton *>())
        texts << button->text();
    for (const QLineEdit *box : window->findChildren<QLineEdit *>())
        texts << box->text();
    return texts;
}

// Every help text of a window's controls.
QStringList Helps(const QWidget *window)
{
    // A widget without help keeps its entry too, so the list's length is the number of child
    // widgets and does not depend on the language.
    QStringList helps;
    for (const QWidget *widget : window->findChildren<QWidget *>())
        helps << HelpOf(widget);
    return helps;
}

// Looks only at direct children, so a notice deeper in the tree, such as one inside a child
// window, is not taken for this window's own. With no notice the result is a null string, which
// fails a comparison with real text instead of crashing.
QString LastNotice(const QWidget *window)
{
    const QList<Notice *> told = window->findChildren<Notice *>(QString(), Qt::FindDirectChildrenOnly);
    return told.isEmpty() ? QString() : told.last()->accessibleName();
}

} // namespace

// The translators are installed once for the whole run, while each test gets a new folder and a
// new window. A test that replaces the window or takes the translators out must leave things fit
// for the next one.
class DutchTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void helpInDutch();
    void refusalInDutch();
    void noticeInDutch();
    void closingQuestionInDutch();
    void spokenNamesInDutch();
    void ownTextsAsInEnglish();

private:
    // Declared before the window, so the window is destroyed first and its folder is still there
    // while it goes.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<FrmOrvik> m_window;
};

void DutchTest::initTestCase()
{
    // ctest runs this under LANG=nl_NL.UTF-8.
    InstallTranslations();
    // A failure here stops the run before any test. Under another locale the Dutch comparisons
    // would otherwise fail one by one without showing the cause.
    QVERIFY(!QCoreApplication::instance()->findChildren<QTranslator *>().isEmpty());
}

void DutchTest::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    // Times are minutes after midnight: 420 is 07:00, 480 is 08:00, 1080 is 18:00 and 1140 is
    // 19:00. The tests below rely on these values and on the name Hall.
    m_window = ShownWindow(m_dir->path(), IniFixture::Text({{3, "\"Hall\",420,480,1080,1140,0,30,70"}}));
    QVERIFY(m_window);
}

void DutchTest::cleanup()
{
    m_window.reset();
}

void DutchTest::helpInDutch()
{
    // Only the text up to the first full stop is compared.
    QCOMPARE(HelpOf(m_window->Row(3).TbxAan1).section(u'.', 0, 0),
        QStringLiteral("Venster 1 zet de schakelaar elke dag op dit tijdstip aan"));
    QVERIFY(HelpOf(m_window->LinkWindow()->ButtDisconnect)
                .startsWith(QStringLiteral("Sluit de verbinding met de controller en maakt het vak Error leeg")));
}

void DutchTest::refusalInDutch()
{
    TimeBox *box = m_window->Row(3).TbxUit1;
    QTest::mouseClick(box, Qt::LeftButton);
    // There is no hour 25, so Return must refuse the entry. The refusal names the time that stays,
    // 08:00, which is the 480 from the fixture's row.
    QTest::keyClicks(box, QStringLiteral("25:00"));
    QTest::keyClick(box, Qt::Key_Return);
    QCOMPARE(HelpOf(box), QStringLiteral("25:00 is geen tijd; 08:00 blijft staan"));
    QCOMPARE(m_window->findChild<RefusalLine *>()->text(), QStringLiteral("25:00 is geen tijd; 08:00 blijft staan"));
}

void DutchTest::noticeInDutch()
{
    FrmTcpClient *link = m_window->LinkWindow();
    link->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(link));
    // close() returns false when the window declines to close, which is what leads to the notice.
    QVERIFY(!link->close());
    // Told in the window that is active, whichever of the two.
    QCOMPARE(LastNotice(QApplication::activeWindow()),
        QStringLiteral("Het verbindingsvenster sluit samen met het programma: sluit het "
                       "Timers-venster om het te beëindigen"));
}

void DutchTest::closingQuestionInDutch()
{
    // The fixture's window has to go first: this test needs one with its own clock, endpoints and
    // state file, in the same folder.
    m_window.reset();
    FakeController controller;
    const StateFile state(m_dir->filePath(QStringLiteral("state/timers/folder")), m_dir->path());
    // The stored answer dates from 20 December 2026, 09:15:00, four days before the fixed clock
    // given to the window below.
    const ControllerState answered{"0001000100000000 ", {9, 15, 0, 2026, 12, 20}, false, false, {}};
    QCOMPARE(state.Write(WriteControllerState(answered, m_dir->path().toStdString())), std::nullopt);
    m_window = std::make_unique<FrmOrvik>(
        [] {
            return ClockTime{14, 3, 5, 2026, 12, 24};
        },
        IniFile(m_dir->path()), LoopbackEndpoints(controller.Port()), state);
    QVERIFY(m_window->Load().isEmpty());
    m_window->show();
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    // Changes the row's mode without sending it, so that closing has something to ask about.
    m_window->Row(3).OptUit->click();
    m_window->MakeMessage();
    m_window->close();
    // Looked up straight after close(), so the question has to be open by then without close()
    // waiting for an answer.
    auto *question = m_window->findChild<QMessageBox *>();
    QVERIFY(question && question->isVisible());
    QCOMPARE(question->windowTitle(), QStringLiteral("Timers"));
    QCOMPARE(question->text(), QStringLiteral("De laatste wijzigingen zijn nog niet naar de controller gestuurd."));
    QStringList buttons;
    for (const QAbstractButton *button : question->buttons())
        buttons << button->text();
    // Button order differs between platforms. Sorted, the ampersand comes before the letters,
    // which gives the order expected below.
    buttons.sort();
    // Qt's own button in Qt's own Dutch.
    QCOMPARE(buttons, QStringList({"&Sturen en sluiten", "Annuleren", "Sluiten &zonder sturen"}));
    // Activation arrives through the event loop, so this waits before sending the key. Escape then
    // cancels, and the main window must stay open.
    QTRY_COMPARE(QApplication::activeWindow(), question);
    QTest::keyClick(question, Qt::Key_Escape);
    QVERIFY(m_window->isVisible());
}

// What a reader hears of the program's own: the controls' names, a row's
// change with its mode's word, the controller's line and the overview's rows.
void DutchTest::spokenNamesInDutch()
{
    ChanRow &row = m_window->Row(3);
    QCOMPARE(row.TbxAan1->accessibleName(), QStringLiteral("I 3 Aan-1"));
    QCOMPARE(row.ScrUit2->accessibleName(), QStringLiteral("I 3 pijltjes bij Uit-2"));
    QCOMPARE(row.OptAan->accessibleName(), QStringLiteral("I 3 stand Aan, 2 van 4"));
    QCOMPARE(row.CbxChanOn->accessibleName(), QStringLiteral("I 3 Nu Aan"));
    const RowState before{row.Schedule(), row.TbxName->text()};
    RowState after = before;
    after.Fields.ChanMode = ModeUit;
    // 390 minutes, so 06:30 in place of 07:00. Only the fields that differ are spoken, the time
    // before the mode.
    after.Fields.Aan1 = 6 * 60 + 30;
    QCOMPARE(row.Changes(before, after), QStringLiteral("I 3 Aan-1 06:30, stand Uit"));
    // No mode has this number, so the number itself is spoken in place of a word.
    after.Fields.ChanMode = 7;
    QCOMPARE(row.Changes(before, after), QStringLiteral("I 3 Aan-1 06:30, stand 7"));
    QCOMPARE(m_window->LinkWindow()->LblController->text(), QStringLiteral("De controller heeft nog niet geantwoord"));
    m_window->ShowOverview();
    // Whichever minute the overview's clock stands at, before 07:00 or at noon.
    const QString day = m_window->Overview()->List().model()->index(2, 0).data(Qt::AccessibleTextRole).toString();
    QVERIFY2(
        day.startsWith(QStringLiteral("I 3 Hall: aan van 07:00 tot 08:00 en van 18:00 tot 19:00; nu uit; aan om ")),
        qPrintable(day));
}

void DutchTest::ownTextsAsInEnglish()
{
    const QLabel *line = m_window->LinkWindow()->LblController;
    const QStringList dutch = OwnTexts(m_window.get(), line) + OwnTexts(m_window->LinkWindow(), line);
    const QStringList dutchHelps = Helps(m_window.get());
    m_window.reset();
    const QList<QTranslator *> translators = QCoreApplication::instance()->findChildren<QTranslator *>();
    // Removing a translator does not delete it. It stays a child of the application and can be
    // installed again below.
    for (QTranslator *translator : translators)
        QCoreApplication::removeTranslator(translator);
    m_window = ShownWindow(m_dir->path(), IniFixture::Text({{3, "\"Hall\",420,480,1080,1140,0,30,70"}}));
    QVERIFY(m_window);
    // The earlier label went with its window, so the pointer has to be fetched anew.
    line = m_window->LinkWindow()->LblController;
    const QStringList english = OwnTexts(m_window.get(), line) + OwnTexts(m_window->LinkWindow(), line);
    const QStringList englishHelps = Helps(m_window.get());
    // Put back before the comparisons, because a failing one leaves the function at once and would
    // leave later tests without Dutch.
    for (QTranslator *translator : translators)
        QCoreApplication::installTranslator(translator);
    QCOMPARE(dutch, english);
    // Two known labels show that the lists hold real window texts and are not equal merely for
    // being nearly empty.
    QVERIFY(english.contains(QStringLiteral("Licht nivo")));
    QVERIFY(english.contains(QStringLiteral("Connect by LAN")));
    // And the help is not: the comparison held translated windows.
    QCOMPARE(dutchHelps.size(), englishHelps.size());
    QVERIFY(dutchHelps != englishHelps);
}

QTEST_MAIN(DutchTest)
#include "dutch_test.moc"
