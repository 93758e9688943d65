// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/frmtcpclient.h"
#include "link/schedulemessage.h"
#include "schedule/scriptlines.h"
#include "settings/inifile.h"
#include "ui/chanrow.h"
#include "ui/frmorvik.h"
#include "ui/spinner.h"
#include "ui/timebox.h"
#include "widgets/twips.h"

#include "support/inifixture.h"
#include "support/loopback.h"
#include "support/paintwatch.h"
#include "support/windowprobe.h"

#include <QApplication>
#include <QCheckBox>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStyleHints>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocumentFragment>
#include <QToolTip>

#include <memory>

namespace {

// The tooltip shown when the pointer rests on control.
// The text of the tooltip shown over control, as it reads.
QString TipOf(const QWidget *control)
{
    // A tip still showing from an earlier control would otherwise be read as this one's.
    QToolTip::hideText();
    const QPoint at = control->rect().center();
    QHelpEvent asked(QEvent::ToolTip, at, control->mapToGlobal(at));
    // sendEvent delivers at once, so the tip is there on the next line. It takes a non-const
    // object, hence the cast.
    QApplication::sendEvent(const_cast<QWidget *>(control), &asked);
    // The tip may hold markup, which is taken out so that it can be compared with a plain
    // description.
    return QTextDocumentFragment::fromHtml(QToolTip::text()).toPlainText();
}

// Finds a control as a screen reader would: by its accessible name.
template <typename Widget> Widget *Find(QWidget *window, const QString &name)
{
    QList<Widget *> found;
    for (Widget *child : window->findChildren<Widget *>())
        if (child->accessibleName() == name)
            found << child;
    // Null for no match and also for more than one, so two controls that share a name fail the
    // test that looks for them.
    return found.size() == 1 ? found.first() : nullptr;
}

} // namespace

// Each test and each data row gets its own window, loaded from the fixture's default file, shown,
// and with its clock at 07:30:05. Tests move m_now and call Tick themselves to choose the moment
// that is judged.
class FrmOrvikTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void startUp();
    void nothingClipped();
    void textsShowWhole();
    void oneLinePartsTwoRows();
    void rowFrames_data();
    void rowFrames();
    void rowControls_data();
    void rowControls();
    void headersExplainTheirColumns();
    void fitsTheScreen_data();
    void fitsTheScreen();
    void smallerWindowScrolls();
    void channelHeaderFitsLargerFont();
    void rowLabels_data();
    void rowLabels();
    void modeButtons_data();
    void modeButtons();
    void clickingSelectedModeKeepsMode();
    void pastedModeWithoutButtonChecksNone();
    void tickShowsClock_data();
    void tickShowsClock();
    void tickRepaintsOnlyWhatChanged_data();
    void tickRepaintsOnlyWhatChanged();
    void blinkRepaintsTheBoxAlone_data();
    void blinkRepaintsTheBoxAlone();
    void tickSetsChanOnByMode();
    void lightModeKeepsUserClick();
    void timerFollowsSpinnerEdits();
    void tickDuringCascade();
    void tickRebuildsMessage();
    void lightSpinnersTouchNothing();
    void upDateLicht();
    void closeIsNeverRefused();

private:
    // The window's clock function reads this member at each call, so a new value counts from the
    // next tick.
    ClockTime m_now;
    // One folder serves all the tests. It is declared before m_window and so is destroyed after
    // it.
    QTemporaryDir m_dir;
    std::unique_ptr<FrmOrvik> m_window;
};

void FrmOrvikTest::init()
{
    m_now = {7, 30, 5};
    // Written anew each time, since the window of an earlier test may have saved over it when it
    // closed.
    QVERIFY(IniFixture::Write(m_dir.path(), IniFixture::Text()));
    m_window = std::make_unique<FrmOrvik>([this] { return m_now; }, IniFile(m_dir.path()), LoopbackEndpoints());
    QVERIFY(m_window->Load().isEmpty());
    m_window->show();
    // The tests that click, grab or watch painting need a window that is really on the screen.
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void FrmOrvikTest::cleanup()
{
    m_window.reset();
}

// The state after a load and before the first tick: the mode is always on, but the on-now boxes
// are still clear, and the clock and light boxes hold their initial words.
void FrmOrvikTest::startUp()
{
    QCOMPARE(m_window->windowTitle(), QStringLiteral("Timers"));
    for (int i = 1; i <= ChanCount; ++i) {
        QCOMPARE(Probe(m_window).Table()[i].ChanMode, ModeAan);
        QVERIFY(m_window->Row(i).OptAan->isChecked());
        QVERIFY(!m_window->Row(i).OptTimer->isChecked());
        QVERIFY(!m_window->Row(i).CbxChanOn->isChecked());
        QCOMPARE(m_window->Row(i).TbxName->text(), QStringLiteral("Omschrijving"));
        QCOMPARE(m_window->Row(i).ScrAan1->Value(), 0);
        // A time of -1, which the file may hold for unset, is below what a spinner can show.
        QCOMPARE(m_window->Row(i).ScrAan1->LowEnd(), 0);
        QCOMPARE(m_window->Row(i).TbxAan1->text(), QStringLiteral("00 : 00"));
    }
    QCOMPARE(Find<QLineEdit>(m_window.get(), "Current time")->text(), QStringLiteral("Tijd"));
    QCOMPARE(Find<QLineEdit>(m_window.get(), "Light level")->text(), QStringLiteral("Licht"));
}

void FrmOrvikTest::nothingClipped()
{
    const QRect client = m_window->rect();
    for (const QWidget *child : m_window->findChildren<QWidget *>()) {
        // A child's position counts from its own parent, so it is mapped to the window before it
        // is compared; this covers controls inside the rows as well.
        const QRect inWindow(child->mapTo(m_window.get(), QPoint(0, 0)), child->size());
        QVERIFY2(client.contains(inWindow), qPrintable(child->accessibleName() + " " + child->objectName()));
    }
    QVERIFY(m_window->Row(16).geometry().bottom() < Find<QLineEdit>(m_window.get(), "Current time")->y());
}

void FrmOrvikTest::textsShowWhole()
{
    // At every scale the desktop may have (ctest runs this at 1 to 2): each
    // label's text and each box's fixed text in its box, with room to spare.
    QStringList cut;
    for (const QWidget *window :
        {static_cast<QWidget *>(m_window.get()), static_cast<QWidget *>(m_window->LinkWindow())}) {
        // A label's size hint is the room its text needs in the current font, so a wider hint than
        // the label means cut text.
        for (const QLabel *label : window->findChildren<QLabel *>())
            if (label->sizeHint().width() > label->width())
                cut << label->text();
        for (const QLineEdit *box : window->findChildren<QLineEdit *>()) {
            // The clock's widest time, and what the others show.
            const QString text = box == Find<QLineEdit>(m_window.get(), "Current time") ? "00:00:00" : box->text();
            // Inside the frame a line edit pads its text by 2 pixels a side
            // and by its text margins; a pixel a side is left clear.
            const QMargins margins = box->textMargins();
            const int frame = box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, box);
            // With a frame of 2 pixels and no text margins, a box 50 pixels wide leaves 50 - 4 - 4
            // - 2 = 40 for its text.
            const qreal room = box->width() - 2 * frame - 4 - margins.left() - margins.right() - 2;
            // Boxes the user can edit are left out, because their text may be longer than the box
            // and scrolls inside it.
            if (QFontMetricsF(box->font()).horizontalAdvance(text) > room && box->isReadOnly())
                cut << box->accessibleName() + ": " + text;
        }
    }
    // All cut texts are gathered first, so one failure names every one of them.
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral(" | "))));
}

void FrmOrvikTest::oneLinePartsTwoRows()
{
    // Where two rows meet, one border shows, as over the first row: each
    // later row stands over the one above and hides its lower border.
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    QWidget *frame = m_window->Row(1).parentWidget();
    const QImage image = frame->grab().toImage();
    // In the gap between the description and the first time, from a little
    // above to a little below y: how many lines cross it, in the image's
    // own pixels, which a scaled screen makes smaller than the window's.
    const qreal ratio = image.devicePixelRatio();
    // The description ends at 840 + 2895 = 3735 twips and the first time box starts at 3840, so a
    // column at 3790 crosses nothing but the rows' borders.
    const int x = int((m_window->Row(1).x() + Twips(3790)) * ratio);
    // The row's middle, in the same column, gives the plain background that the borders are told
    // from.
    const QRgb ground = image.pixel(x, int(m_window->Row(1).geometry().center().y() * ratio));
    const auto lines = [&](int y) {
        int crossed = 0;
        bool on = false;
        for (int at = std::max(0, int((y - 5) * ratio)); at <= std::min(image.height() - 1, int((y + 5) * ratio));
             ++at) {
            const bool line = std::abs(qGray(image.pixel(x, at)) - qGray(ground)) > 24;
            // Only the step from background to line counts, so a border several pixels thick is
            // still one line.
            crossed += line && !on;
            on = line;
        }
        return crossed;
    };
    const int single = lines(m_window->Row(1).y());
    // Without this, an image in which no border can be seen would pass, with zero lines
    // everywhere.
    QVERIFY(single >= 1);
    for (int i = 2; i <= ChanCount; ++i)
        QCOMPARE(lines(m_window->Row(i).y()), single);
}

// Rows lie 550 twips apart: row 9 is at 350 + 8 * 550 = 4750. They are 600 high, so each one
// overlaps the next by 50.
void FrmOrvikTest::rowFrames_data()
{
    QTest::addColumn<int>("i");
    QTest::addColumn<int>("topTwips");
    QTest::newRow("row 1") << 1 << 350;
    QTest::newRow("row 2") << 2 << 900;
    QTest::newRow("row 9") << 9 << 4750;
    QTest::newRow("row 16") << 16 << 8600;
}

void FrmOrvikTest::rowFrames()
{
    QFETCH(int, i);
    QFETCH(int, topTwips);
    QCOMPARE(m_window->Row(i).geometry(), TwipsRect(120, topTwips, 12375, 600));
    QVERIFY(m_window->Row(i).isVisible());
}

// The rectangles are in twips and count from the row's own corner; QRect only carries the four
// numbers until the test converts them.
void FrmOrvikTest::rowControls_data()
{
    QTest::addColumn<QString>("what");
    QTest::addColumn<QRect>("twips");
    QTest::newRow("description") << "description" << QRect(840, 200, 2895, 285);
    QTest::newRow("on-1 box") << "first on-time" << QRect(3840, 200, 735, 285);
    QTest::newRow("on-1 spinner") << "first on-time spinner" << QRect(4560, 150, 255, 375);
    QTest::newRow("off-1 box") << "first off-time" << QRect(4920, 200, 735, 285);
    QTest::newRow("off-1 spinner") << "first off-time spinner" << QRect(5640, 150, 255, 375);
    QTest::newRow("on-2 box") << "second on-time" << QRect(6000, 200, 735, 285);
    QTest::newRow("on-2 spinner") << "second on-time spinner" << QRect(6720, 150, 255, 375);
    QTest::newRow("off-2 box") << "second off-time" << QRect(7080, 200, 735, 285);
    QTest::newRow("off-2 spinner") << "second off-time spinner" << QRect(7800, 150, 255, 375);
    QTest::newRow("timer button") << "mode timer, 1 of 4" << QRect(8160, 200, 375, 255);
    QTest::newRow("on button") << "mode always on, 2 of 4" << QRect(8520, 200, 255, 255);
    QTest::newRow("off button") << "mode always off, 3 of 4" << QRect(8880, 200, 255, 255);
    QTest::newRow("light button") << "mode light, 4 of 4" << QRect(9240, 200, 255, 255);
    QTest::newRow("light-on box") << "light-on threshold" << QRect(9720, 200, 615, 285);
    QTest::newRow("light-on spinner") << "light-on threshold spinner" << QRect(10320, 150, 255, 375);
    QTest::newRow("light-off box") << "light-off threshold" << QRect(10680, 200, 615, 285);
    QTest::newRow("light-off spinner") << "light-off threshold spinner" << QRect(11400, 150, 255, 375);
    QTest::newRow("on-now box") << "on now" << QRect(11880, 150, 255, 255);
}

void FrmOrvikTest::rowControls()
{
    QFETCH(QString, what);
    QFETCH(QRect, twips);
    // Every row has one control by that name, at the same place inside its
    // frame; the name starts with the row's label as the screen shows it,
    // and the control explains itself in English.
    const struct
    {
        int i;
        // Labels go by groups of four: row 7 is the third of the second group, "II 3", and row 16
        // the last of the fourth, "IV 4".
        const char *label;
    } rows[] = {{1, "I 1"}, {7, "II 3"}, {16, "IV 4"}};
    for (const auto &row : rows) {
        // The full name is label and control together, such as "II 3 first on-time". Searching for
        // a plain QWidget finds it whatever its kind.
        const QWidget *control
            = Find<QWidget>(m_window.get(), QStringLiteral("%1 %2").arg(QLatin1String(row.label), what));
        QVERIFY(control);
        QCOMPARE(control->parentWidget(), &m_window->Row(row.i));
        QCOMPARE(m_window->Row(row.i).accessibleName(), QLatin1String(row.label));
        QCOMPARE(control->geometry(), TwipsRect(twips.x(), twips.y(), twips.width(), twips.height()));
        QVERIFY(!control->accessibleDescription().isEmpty());
        QCOMPARE(TipOf(control), control->accessibleDescription());
    }
}

void FrmOrvikTest::headersExplainTheirColumns()
{
    // The Dutch headers stay as they are; each says in English what its column means.
    QList<QLabel *> headers;
    // Direct children leave out the labels inside the rows, and the height picks the headers from
    // the rest.
    for (QLabel *label : m_window->findChildren<QLabel *>(Qt::FindDirectChildrenOnly))
        if (label->y() == Twips(120))
            headers << label;
    // The count keeps the loop below from passing because it found no headers.
    QCOMPARE(headers.size(), 13);
    for (const QLabel *header : headers) {
        QVERIFY2(!header->accessibleDescription().isEmpty(), qPrintable(header->text()));
        QCOMPARE(TipOf(header), header->accessibleDescription());
    }
    // Finds a header by its left edge. An empty string, where no header stands there, fails the
    // checks that follow.
    const auto helpAt = [&headers](int left) {
        for (const QLabel *header : headers)
            if (header->x() == Twips(left))
                return header->accessibleDescription();
        return QString();
    };
    QVERIFY(helpAt(3960).startsWith("Window 1 switches on at this time"));
    QVERIFY(helpAt(10440).contains("not saved"));
    QVERIFY(helpAt(11880).startsWith("Whether the schedule has the switch on now"));
    // The rows' controls share their column's help.
    QCOMPARE(m_window->Row(5).TbxAan1->accessibleDescription(), helpAt(3960));
}

// At scale 2 a screen of 1920 x 1200 has 960 x 600 such pixels, and a little less once its panels
// are taken off. The width is enough, but the height falls short of the design, and so the window
// scrolls.
void FrmOrvikTest::fitsTheScreen_data()
{
    // The room the screen has, in pixels at scale 1.
    QTest::addColumn<QSize>("available");
    QTest::addColumn<bool>("scrolls");
    QTest::newRow("room to spare: nothing changes") << QSize(1920, 1080) << false;
    QTest::newRow("just the design size") << QSize(835, 680) << false;
    QTest::newRow("scale 2 on 1920 x 1200") << QSize(960, 580) << true;
    QTest::newRow("1366 x 768 at scale 1.5") << QSize(910, 480) << true;
}

void FrmOrvikTest::fitsTheScreen()
{
    QFETCH(QSize, available);
    QFETCH(bool, scrolls);
    // Taken before FitInto, as the measure of a window that had no need to change.
    const QSize design = m_window->size();
    const QPoint clockAt = Find<QLineEdit>(m_window.get(), "Current time")->mapTo(m_window.get(), QPoint());
    m_window->FitInto(available);
    QVERIFY(m_window->width() <= available.width() && m_window->height() <= available.height());
    if (!scrolls)
        QCOMPARE(m_window->size(), design);
    auto *area = m_window->findChild<QScrollArea *>();
    // The scroll area exists only when the window does not fit; with room to spare the controls
    // keep their places without one.
    QCOMPARE(area != nullptr, scrolls);
    if (!scrolls) {
        QCOMPARE(Find<QLineEdit>(m_window.get(), "Current time")->mapTo(m_window.get(), QPoint()), clockAt);
        return;
    }
    // Everything is still there, in its place; scrolled to the bottom, the
    // last row and the boxes below it show whole.
    QApplication::processEvents();
    QCOMPARE(area->geometry(), m_window->rect());
    area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
    for (QWidget *last : {static_cast<QWidget *>(&m_window->Row(16)),
             static_cast<QWidget *>(Find<QLineEdit>(m_window.get(), "Light level"))}) {
        QVERIFY(last->isVisible());
        // isVisible stays true for a widget that is scrolled out of sight, so the place after
        // scrolling is checked against the window too.
        const QRect shown(last->mapTo(m_window.get(), QPoint()), last->size());
        QVERIFY2(m_window->rect().contains(shown), qPrintable(last->accessibleName()));
    }
    // The geometry counts from the parent, which scrolls as a whole, so the row has not moved
    // inside it.
    QCOMPARE(m_window->Row(16).geometry(), TwipsRect(120, 8600, 12375, 600));
}

void FrmOrvikTest::smallerWindowScrolls()
{
    // Made smaller by the user, as a window manager resizes it.
    QVERIFY(!m_window->findChild<QScrollArea *>());
    // Half the size in both directions, and no call to FitInto: the resize alone has to bring in
    // the scroll area.
    m_window->resize(m_window->width() / 2, m_window->height() / 2);
    auto *area = m_window->findChild<QScrollArea *>();
    QVERIFY(area);
    QCOMPARE(area->geometry(), m_window->rect());
    QCOMPARE(m_window->Row(16).geometry(), TwipsRect(120, 8600, 12375, 600));
    QApplication::processEvents();
    // The bar gets its range when the pending layout events have run, hence the processing just
    // before.
    QVERIFY(area->verticalScrollBar()->maximum() > 0);
    QVERIFY(m_window->Row(16).isVisible());
}

void FrmOrvikTest::channelHeaderFitsLargerFont()
{
    // A 14-point desktop font, larger than the design's.
    const QFont desktop = QApplication::font();
    QFont large = desktop;
    large.setPointSizeF(14);
    QApplication::setFont(large);
    // The window takes its fonts while it is built, so the large font has to be in place by now.
    FrmOrvik window([] { return ClockTime{}; }, IniFile(m_dir.path()), LoopbackEndpoints());
    // Put back before the first check, because a failing QVERIFY returns at once and would leave
    // the large font to the later tests.
    QApplication::setFont(desktop);
    QLabel *channel = nullptr;
    for (QLabel *label : window.findChildren<QLabel *>())
        if (label->text() == QLatin1String("Channel"))
            channel = label;
    QVERIFY(channel);
    // Whole, over the descriptions' column, short of the next header.
    QCOMPARE(channel->font().family(), large.family());
    QCOMPARE(channel->font().pointSizeF(), 14.0);
    QVERIFY(channel->sizeHint().width() <= channel->width());
    QVERIFY(channel->geometry().right() < Twips(3960));
}

// The group is (row - 1) / 4 and the number within it (row - 1) % 4 + 1: row 13 gives 3 and 1, the
// first of the fourth group. The spaces in front set the shorter numerals to the right.
void FrmOrvikTest::rowLabels_data()
{
    QTest::addColumn<int>("i");
    QTest::addColumn<QString>("caption");
    QTest::newRow("row 1") << 1 << "  I   1";
    QTest::newRow("row 4") << 4 << "  I   4";
    QTest::newRow("row 5") << 5 << " II   1";
    QTest::newRow("row 9") << 9 << "III   1";
    QTest::newRow("row 13") << 13 << "IV   1";
    QTest::newRow("row 16") << 16 << "IV   4";
}

void FrmOrvikTest::rowLabels()
{
    QFETCH(int, i);
    QFETCH(QString, caption);
    QCOMPARE(m_window->Row(i).LblChan->text(), caption);
    QCOMPARE(m_window->Row(i).LblChan->geometry(), TwipsRect(120, 200, 615, 255));
}

// The on button is not among the cases, as it is checked from the start and a click on it changes
// nothing.
void FrmOrvikTest::modeButtons_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("mode");
    QTest::newRow("timer") << 0 << ModeTimer;
    QTest::newRow("off") << 2 << ModeUit;
    QTest::newRow("light") << 3 << ModeLicht;
}

void FrmOrvikTest::modeButtons()
{
    QFETCH(int, button);
    QFETCH(int, mode);
    ChanRow &row = m_window->Row(3);
    // In the order of the mode numbers, so an index serves both to pick the button to click and to
    // check the four.
    QRadioButton *const buttons[] = {row.OptTimer, row.OptAan, row.OptUit, row.OptLicht};

    QTest::mouseClick(buttons[button], Qt::LeftButton);

    for (int b = 0; b < 4; ++b)
        QCOMPARE(buttons[b]->isChecked(), b == button);
    QCOMPARE(Probe(m_window).Table()[3].ChanMode, mode);
    // The buttons exclude one another within their own row, so a click in row 3 must leave the
    // other rows always on.
    for (int i = 1; i <= ChanCount; ++i) {
        if (i == 3)
            continue;
        QVERIFY(m_window->Row(i).OptAan->isChecked());
        QCOMPARE(Probe(m_window).Table()[i].ChanMode, ModeAan);
    }
}

void FrmOrvikTest::clickingSelectedModeKeepsMode()
{
    // A mode the buttons cannot show, as a hand-edited file may give.
    Probe(m_window).Load(5, Chan{0, 0, 0, 0, 7});
    QTest::mouseClick(m_window->Row(5).OptAan, Qt::LeftButton);
    QVERIFY(m_window->Row(5).OptAan->isChecked());
    // The click changed no button, so no mode was stored and the 7 is still there. Storing the
    // mode on each click would have made it 1.
    QCOMPARE(Probe(m_window).Table()[5].ChanMode, 7);
}

void FrmOrvikTest::pastedModeWithoutButtonChecksNone()
{
    ChanRow &row = m_window->Row(5);
    QTest::mouseClick(row.OptTimer, Qt::LeftButton);
    // Unlike the load, which leaves the on button checked for such a mode, applying a pasted line
    // clears all four.
    m_window->ApplySchedules({{5, *ReadRowLine("mode 7")}});
    for (const QRadioButton *button : {row.OptTimer, row.OptAan, row.OptUit, row.OptLicht})
        QVERIFY(!button->isChecked());
    QCOMPARE(Probe(m_window).Table()[5].ChanMode, 7);

    QTest::mouseClick(row.OptTimer, Qt::LeftButton);
    QVERIFY(row.OptTimer->isChecked());
    QCOMPARE(Probe(m_window).Table()[5].ChanMode, ModeTimer);
    // Still one choice of four.
    QTest::mouseClick(row.OptUit, Qt::LeftButton);
    QVERIFY(!row.OptTimer->isChecked());
    m_window->Undo();
    // The first undo takes back the click on off, the second the click on the timer. That leaves
    // the pasted mode, again without a checked button.
    m_window->Undo();
    QVERIFY(!row.OptTimer->isChecked());
    QCOMPARE(Probe(m_window).Table()[5].ChanMode, 7);
}

// TijdNu is the minute of the day: 7 * 60 + 30 = 450, and 23 * 60 + 59 = 1439. The seconds are
// shown but do not count in it.
void FrmOrvikTest::tickShowsClock_data()
{
    QTest::addColumn<ClockTime>("now");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("tijdNu");
    QTest::newRow("morning") << ClockTime{7, 30, 5} << "07:30:05" << 450;
    QTest::newRow("midnight") << ClockTime{0, 0, 0} << "00:00:00" << 0;
    QTest::newRow("last minute") << ClockTime{23, 59, 59} << "23:59:59" << 1439;
}

void FrmOrvikTest::tickShowsClock()
{
    QFETCH(ClockTime, now);
    QFETCH(QString, text);
    QFETCH(int, tijdNu);
    m_now = now;
    m_window->Tick();
    QCOMPARE(Find<QLineEdit>(m_window.get(), "Current time")->text(), text);
    QCOMPARE(m_window->TijdNu(), tijdNu);
}

// The long description stands in the same row as the channel that switches and would be costly to
// paint each second if a tick touched it.
void FrmOrvikTest::tickRepaintsOnlyWhatChanged_data()
{
    QTest::addColumn<int>("descriptionLength");
    QTest::addColumn<bool>("switches");
    QTest::newRow("the clock alone") << 0 << false;
    QTest::newRow("beside a description of 100,000 characters") << 100000 << false;
    QTest::newRow("and a channel that goes on") << 0 << true;
}

void FrmOrvikTest::tickRepaintsOnlyWhatChanged()
{
    QFETCH(int, descriptionLength);
    QFETCH(bool, switches);
    ChanRow &row = m_window->Row(3);
    if (descriptionLength > 0)
        row.TbxName->setText(QString(descriptionLength, QLatin1Char('d')));
    // Channel 3 goes on at 07:30.
    Probe(m_window).Load(3, Chan{450, 480, 1080, 1140});
    row.OptTimer->setChecked(true);
    // With a switch, the first tick is at minute 449 and the second at 450, where the channel goes
    // on. Without one, both are at minute 450, the box is on already and only the seconds differ.
    m_now = switches ? ClockTime{7, 29, 59} : ClockTime{7, 30, 5};
    // This tick brings the window up to date before the watch starts, so that only the second
    // tick's painting is seen.
    m_window->Tick();

    PaintWatch watch(m_window.get());
    m_now = switches ? ClockTime{7, 30, 0} : ClockTime{7, 30, 6};
    m_window->Tick();
    // Nothing that has not changed, nor anything behind the clock box, is painted again.
    QSet<QObject *> changed{Find<QLineEdit>(m_window.get(), "Current time")};
    if (switches)
        // A check box is not opaque: the row behind it, which fills its background, paints with it.
        changed << row.CbxChanOn << &row;
    // The sets must be equal, so a clock that fails to repaint is caught as well as a widget that
    // repaints too much.
    QCOMPARE(watch.Painted(), changed);
}

void FrmOrvikTest::blinkRepaintsTheBoxAlone_data()
{
    QTest::addColumn<bool>("timeBox");
    QTest::newRow("a description") << false;
    QTest::newRow("a time box") << true;
}

void FrmOrvikTest::blinkRepaintsTheBoxAlone()
{
    QFETCH(bool, timeBox);
    // The caret blinks only in the active window's focused box, so both are waited for or checked
    // first.
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    // The two boxes have different types, and the cast gives the conditional a common one.
    QLineEdit *box = timeBox ? static_cast<QLineEdit *>(m_window->Row(3).TbxAan1) : m_window->Row(3).TbxName;
    box->setFocus();
    QVERIFY(box->hasFocus());
    // What the focus, the activation and a first tick repaint comes first;
    // the ticks meanwhile then show the same time and the same boxes.
    m_window->Tick();
    QTest::qWait(100);
    PaintWatch watch(m_window.get());
    // Long enough for the caret to go out and come back.
    QTest::qWait(QGuiApplication::styleHints()->cursorFlashTime());
    QSet<QObject *> painted;
    // Painting in other windows is left out, since only this window's widgets are judged.
    for (QObject *widget : watch.Painted())
        if (static_cast<QWidget *>(widget)->window() == m_window.get())
            painted << widget;
    // The tick may rewrite the clock meanwhile; it paints alone, as above.
    painted.remove(Find<QLineEdit>(m_window.get(), "Current time"));
    QCOMPARE(painted, QSet<QObject *>{box});
}

void FrmOrvikTest::tickSetsChanOnByMode()
{
    // Channels 1-4 on a timer at 07:00-08:00 and 18:00-19:00, 5 always on,
    // 6 always off, 7 in light mode, 8 in a mode the program does not know.
    for (int i = 1; i <= 4; ++i) {
        Probe(m_window).Load(i, Chan{420, 480, 1080, 1140});
        m_window->Row(i).OptTimer->setChecked(true);
    }
    m_window->Row(6).OptUit->setChecked(true);
    m_window->Row(7).OptLicht->setChecked(true);
    Probe(m_window).Load(8, Chan{0, 0, 0, 0, 7});
    m_window->Row(7).CbxChanOn->setChecked(true);
    // Channels 5 and 6 start out opposite to what their modes ask, so the tick has to correct
    // them. Channel 7 is checked by hand and has to stay so.
    m_window->Row(5).CbxChanOn->setChecked(false);
    m_window->Row(6).CbxChanOn->setChecked(true);

    // A window includes its on-time and excludes its off-time: at 07:00:00, minute 420, the
    // channel is on; at 07:59:59, minute 479, still on; at 08:00:00, minute 480, off.
    const struct
    {
        ClockTime now;
        bool timerOn;
    } moments[] = {{{6, 59, 59}, false}, {{7, 0, 0}, true}, {{7, 59, 59}, true}, {{8, 0, 0}, false},
        {{18, 30, 0}, true}, {{23, 59, 0}, false}};
    for (const auto &moment : moments) {
        m_now = moment.now;
        m_window->Tick();
        for (int i = 1; i <= 4; ++i)
            QCOMPARE(m_window->Row(i).CbxChanOn->isChecked(), moment.timerOn);
        QVERIFY(m_window->Row(5).CbxChanOn->isChecked());
        QVERIFY(!m_window->Row(6).CbxChanOn->isChecked());
        QVERIFY(m_window->Row(7).CbxChanOn->isChecked());
        QVERIFY(!m_window->Row(8).CbxChanOn->isChecked());
    }
}

// A tick sets the box of an always-on channel each time but leaves that of a light-mode channel
// alone. A click therefore lasts in row 9 and is undone by the next tick in row 10.
void FrmOrvikTest::lightModeKeepsUserClick()
{
    ChanRow &light = m_window->Row(9);
    ChanRow &on = m_window->Row(10);
    QTest::mouseClick(light.OptLicht, Qt::LeftButton);
    m_window->Tick();
    QVERIFY(!light.CbxChanOn->isChecked());

    QTest::mouseClick(light.CbxChanOn, Qt::LeftButton);
    QTest::mouseClick(on.CbxChanOn, Qt::LeftButton);
    QVERIFY(light.CbxChanOn->isChecked());
    QVERIFY(!on.CbxChanOn->isChecked());

    m_window->Tick();
    QVERIFY(light.CbxChanOn->isChecked());
    QVERIFY(on.CbxChanOn->isChecked());
}

namespace {

// Sets a row's times as the settings load does: from the last to the first.
void LoadTimes(ChanRow &row, int aan1, int uit1, int aan2, int uit2)
{
    // From a row of zeros, with the times in order, no step pushes another this way. With times
    // out of order the one set last, on-1, wins.
    row.ScrUit2->SetValue(uit2);
    row.ScrAan2->SetValue(aan2);
    row.ScrUit1->SetValue(uit1);
    row.ScrAan1->SetValue(aan1);
}

} // namespace

void FrmOrvikTest::timerFollowsSpinnerEdits()
{
    ChanRow &row = m_window->Row(3);
    QTest::mouseClick(row.OptTimer, Qt::LeftButton);
    LoadTimes(row, 420, 480, 1080, 1140);
    QCOMPARE(row.TbxUit1->text(), QStringLiteral("08 : 00"));

    // Minute 480 is the off-time itself, so the channel is off. One minute more, 481, takes the
    // current minute into window 1.
    m_now = {8, 0, 30};
    m_window->Tick();
    QVERIFY(!row.CbxChanOn->isChecked());

    // The user stretches window 1 by a minute with the keyboard.
    row.ScrUit1->setFocus();
    QTest::keyClick(row.ScrUit1, Qt::Key_Up);
    QCOMPARE(row.TbxUit1->text(), QStringLiteral("08 : 01"));
    QCOMPARE(Probe(m_window).Table()[3].Uit1, 481);
    m_window->Tick();
    QVERIFY(row.CbxChanOn->isChecked());

    // And moves window 2's start back past the current time.
    m_now = {17, 59, 0};
    m_window->Tick();
    QVERIFY(!row.CbxChanOn->isChecked());
    row.ScrAan2->setFocus();
    QTest::keyClick(row.ScrAan2, Qt::Key_Down);
    QCOMPARE(row.TbxAan2->text(), QStringLiteral("17 : 59"));
    m_window->Tick();
    QVERIFY(row.CbxChanOn->isChecked());
}

// Off-2 drops from 1140 to 400, below the other three times, so the push runs back through the
// whole row and all four end at 400.
void FrmOrvikTest::tickDuringCascade()
{
    ChanRow &row = m_window->Row(3);
    row.OptTimer->setChecked(true);
    LoadTimes(row, 420, 480, 1080, 1140);
    m_now = {18, 20, 0};
    m_window->Tick();
    QVERIFY(row.CbxChanOn->isChecked());

    // A tick that falls due as the cascade starts comes after its end: the
    // message it builds holds the row pushed whole, never a part of it.
    bool ticked = false;
    std::string seen;
    // Queued, the call waits for the event loop and does not run here. Its lambda uses local
    // variables by reference, so the test waits for it further down.
    QMetaObject::invokeMethod(
        m_window.get(),
        [&] {
            m_window->Tick();
            ticked = true;
            seen = m_window->Message();
        },
        Qt::QueuedConnection);
    row.ScrUit2->SetValue(400);
    // SetValue has returned and the tick has still not run, so the push was finished without
    // letting events in between.
    QVERIFY(!ticked);
    QTRY_VERIFY(ticked);
    std::string whole;
    // Built from the finished table, this is what the tick must have seen; a tick in the middle of
    // the push would have mixed old and new times.
    MakeMessage(Probe(m_window).Table(), whole);
    QCOMPARE(seen, whole);

    const Chan done{400, 400, 400, 400, ModeTimer};
    QCOMPARE(Probe(m_window).Table()[3], done);
    QCOMPARE(row.ScrAan1->Value(), 400);
    QCOMPARE(row.TbxAan1->text(), QStringLiteral("06 : 40"));
    QCOMPARE(row.TbxUit2->text(), QStringLiteral("06 : 40"));
    m_window->Tick();
    // At 18:20, minute 1100, the old second window was on. Both windows now start and end at 400
    // and hold no minute at all.
    QVERIFY(!row.CbxChanOn->isChecked());
}

void FrmOrvikTest::tickRebuildsMessage()
{
    // No link stands: the message is rebuilt all the same.
    m_window->Tick();
    // An always-on channel takes one block of 17 characters, so sixteen of them give 16 * 17. The
    // second block, from character 17, is channel 2.
    QCOMPARE(m_window->Message().size(), 16 * 17u);
    QCOMPARE(m_window->Message().substr(17, 17), "0001000299998888 ");

    QTest::mouseClick(m_window->Row(2).OptUit, Qt::LeftButton);
    // The click changes the table at once but the message only at the next tick. There the last
    // two numbers trade places, 99998888 for on and 88889999 for off.
    QCOMPARE(m_window->Message().substr(17, 17), "0001000299998888 ");
    m_window->Tick();
    QCOMPARE(m_window->Message().substr(17, 17), "0001000288889999 ");

    ChanRow &row = m_window->Row(1);
    QTest::mouseClick(row.OptTimer, Qt::LeftButton);
    LoadTimes(row, 420, 510, 1080, 1380);
    m_window->Tick();
    QCOMPARE(m_window->Message().substr(0, 34), "0001000104200510 0001000110801380 ");
    // A timer channel takes two blocks, one for each window, and the other fifteen take one: 17
    // blocks in all.
    QCOMPARE(m_window->Message().size(), 17 * 17u);
}

// Time spinners write to the table and their boxes, but these two write to neither: the boxes keep
// the words "Aan" and "Uit", and the record stays equal to the copy taken first.
void FrmOrvikTest::lightSpinnersTouchNothing()
{
    ChanRow &row = m_window->Row(2);
    const Chan before = Probe(m_window).Table()[2];
    row.ScrLichtAan->SetValue(40);
    row.ScrLichtUit->SetValue(60);
    QCOMPARE(Probe(m_window).Table()[2], before);
    QCOMPARE(row.TbxLichtAan->text(), QStringLiteral("Aan"));
    QCOMPARE(row.TbxLichtUit->text(), QStringLiteral("Uit"));
    QCOMPARE(row.TbxAan1->text(), QStringLiteral("00 : 00"));
}

// The level is shown as the plain number and kept for LichtNivo. It is not held to the 100 at
// which the thresholds end, as 255 shows.
void FrmOrvikTest::upDateLicht()
{
    const QLineEdit *light = Find<QLineEdit>(m_window.get(), "Light level");
    m_window->UpDateLicht(7);
    QCOMPARE(light->text(), QStringLiteral("7"));
    QCOMPARE(m_window->LichtNivo(), 7);
    m_window->UpDateLicht(255);
    QCOMPARE(light->text(), QStringLiteral("255"));
}

void FrmOrvikTest::closeIsNeverRefused()
{
    // close() returns false when a window ignores the request, so the result itself is checked
    // along with the window being gone.
    QVERIFY(m_window->close());
    QVERIFY(!m_window->isVisible());
}

// Supplies main() with a QApplication, which widgets need, and runs the private slots. The moc
// file is included after it because the class is declared in a source file.
QTEST_MAIN(FrmOrvikTest)
#include "frmorvik_test.moc"
