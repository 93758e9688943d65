// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/scheduleform.h"

#include "ui/cachedpanelstyle.h"
#include "ui/columnhelp.h"
#include "widgets/help.h"
#include "widgets/readonlybox.h"
#include "widgets/refusalline.h"
#include "widgets/twips.h"
#include "widgets/windowfont.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleFactory>

#include <cmath>

namespace {

constexpr int HeaderTop = 120;

// Where the rows' descriptions end, in the window.
constexpr int ChanRowDescriptionEnd = 120 + 840 + 2895;

// The window's own outer size leaves no room for a title bar over the bottom
// boxes (they end at 9765), so that is the client area's width, and its height
// keeps the rows' 120 margin below those boxes, and below the refusal line
// under them.
constexpr int ClientWidth = 12525;
constexpr int RefusalTop = 9765 + 60;
constexpr int ClientHeight = RefusalTop + 255 + 120;

} // namespace

void ScheduleForm::SetupUi(QWidget *window, ChanTable &table)
{
    // Before the controls, which take the font as they are made.
    window->setFont(ArialFont(8.25));
    window->setWindowTitle(QStringLiteral("Timers"));
    window->resize(Twips(ClientWidth), Twips(ClientHeight));

    AddClockAndLight(window);
    AddColumnHeads(window, HeaderTop, ChanRowDescriptionEnd, ClientWidth);
    Rows = ScheduleRows(window, table);
    // After the rows, last in the Tab chain.
    ButtDagoverzicht = new QPushButton(QStringLiteral("Dagoverzicht"), window);
    ButtDagoverzicht->setGeometry(TwipsRect(240, 9240, 1575, 525));
    SetHelp(ButtDagoverzicht,
        QCoreApplication::translate("ScheduleForm",
            "Opens the day's overview, Ctrl+D: every switch's day as bars over the "
            "hours, to read at a glance, drag, copy and paste."));
    AddKeys(window);
}

void ScheduleForm::AddKeys(QWidget *window)
{
    const auto add = [window](const QList<QKeySequence> &keys) {
        auto *action = new QAction(window);
        action->setShortcuts(keys);
        action->setShortcutContext(Qt::WindowShortcut);
        window->addAction(action);
        return action;
    };
    ActUndo = add(QKeySequence::keyBindings(QKeySequence::Undo));
    QList<QKeySequence> redoKeys = QKeySequence::keyBindings(QKeySequence::Redo);
    if (!redoKeys.contains(QKeySequence(Qt::CTRL | Qt::Key_Y)))
        redoKeys << QKeySequence(Qt::CTRL | Qt::Key_Y);
    ActRedo = add(redoKeys);
    ActOverview = add({Qt::CTRL | Qt::Key_D});
    ActLink = add({Qt::CTRL | Qt::Key_L});
}

void ScheduleForm::AddClockAndLight(QWidget *window)
{
    const auto addBigBox = [window](const QString &text, int left, int width, const QString &name) {
        QLineEdit *box = ReadOnlyBox(window, text, TwipsRect(left, 9240, width, 525), name, ArialFont(18, true));
        // A line edit pads its text by two pixels a side inside the frame; the
        // clock text needs those pixels to show whole in its box.
        box->setTextMargins(-2, 0, -2, 0);
        // Read-only: the Tab chain holds what can be changed.
        box->setFocusPolicy(Qt::ClickFocus);
        return box;
    };
    TbxCurrentTime
        = addBigBox(QStringLiteral("Tijd"), 3960, 1455, QCoreApplication::translate("ScheduleForm", "Current time"));
    // The widest time keeps a pixel clear of the frame on each side: in the
    // design's box the digits would touch it. The box grows to the right,
    // where nothing stands; a smaller font would cost start-up a font more.
    const int frame = TbxCurrentTime->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, TbxCurrentTime);
    const int clockWidth
        = int(std::ceil(QFontMetricsF(TbxCurrentTime->font()).horizontalAdvance(QStringLiteral("00:00:00"))))
        + 2 * frame + 2;
    if (clockWidth > TbxCurrentTime->width())
        TbxCurrentTime->resize(clockWidth, TbxCurrentTime->height());
    // The one box repainted every second: its frame is copied, not drawn
    // again, and it is opaque, so what stands behind it is not repainted with it.
    auto *panels = new CachedPanelStyle(QStyleFactory::create(QApplication::style()->name()));
    panels->setParent(window);
    TbxCurrentTime->setStyle(panels);
    TbxCurrentTime->setAttribute(Qt::WA_OpaquePaintEvent);
    TbxLicht
        = addBigBox(QStringLiteral("Licht"), 9840, 975, QCoreApplication::translate("ScheduleForm", "Light level"));
    // Why a time or a paste was refused, for a moment.
    (new RefusalLine(window))->setGeometry(TwipsRect(240, RefusalTop, ClientWidth - 480, 255));

    // A label before its box: its word ends where the design's box for it
    // ends, and it has room to spare to the left, so that it shows whole at
    // any scale without being measured.
    const auto addLabel = [window](const QString &text, int left, int width, const QString &help) {
        auto *label = new QLabel(text, window);
        label->setGeometry(TwipsRect(left - width, 9360, 2 * width, 255));
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        SetHelp(label, help);
    };
    const QString clockHelp = QCoreApplication::translate("ScheduleForm", "The time now, by this computer's clock.");
    const QString lightHelp = QCoreApplication::translate("ScheduleForm",
        "The light level now, for light mode; the program measures none "
        "itself.");
    SetHelp(TbxCurrentTime, clockHelp);
    addLabel(QStringLiteral("Tijd Nu"), 3360, 495, clockHelp);
    SetHelp(TbxLicht, lightHelp);
    addLabel(QStringLiteral("Licht nivo"), 9000, 735, lightHelp);
}
