// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/chanrow.h"

#include "schedule/chantable.h"
#include "schedule/modes.h"
#include "schedule/schedule.h"
#include "schedule/timeformats.h"
#include "ui/columnhelp.h"
#include "ui/descriptionbox.h"
#include "ui/rowwords.h"
#include "ui/spinner.h"
#include "ui/timebox.h"
#include "widgets/notice.h"
#include "widgets/readonlybox.h"
#include "widgets/tint.h"
#include "widgets/twips.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTimer>

#include <algorithm>
#include <iterator>
#include <limits>
#include <utility>

namespace {

// Tops inside the row's frame.
constexpr int TextTop = 200;
constexpr int SpinnerTop = 150;
constexpr int TextHeight = 285;
// A time box's spinner stands beside it.
constexpr int TimeBoxWidth = 735;
constexpr int SpinnerOffset = 720;
// Page Up and Page Down: an hour, or a tenth of a light threshold's range.
constexpr int TimePage = 60;
constexpr int LichtPage = 10;
// How long a moved box stays marked, in milliseconds.
constexpr int MarkTime = 1500;

// A mode button's name tells its group and its place in it, which Qt 6.4
// cannot tell a reader otherwise; made once for all 64 buttons.
const QString &ButtonWhat(std::int32_t mode)
{
    static const auto what = [] {
        std::array<QString, ModeNames.size()> names;
        for (std::size_t k = 0; k < names.size(); ++k)
            names[k] = QCoreApplication::translate("ChanRow", "mode %1, %2 of %3")
                           .arg(ModeWords(ModeNames[k].mode))
                           .arg(k + 1)
                           .arg(names.size());
        return names;
    }();
    return what[std::size_t(mode)];
}

} // namespace

ChanRow::ChanRow(int i, const Schedule &schedule, QWidget *parent)
    : QFrame(parent)
    , m_i(i)
    , m_namePrefix(RowPrefix(i))
    , m_schedule(schedule)
{
    setFrameStyle(QFrame::Box | QFrame::Sunken);
    // Rows overlap by 50 twips, a fraction of a pixel that rounds either
    // way; each row, made after the one above, covers that one's lower
    // border, so that one line parts every two rows.
    setAutoFillBackground(true);

    LblChan = new QLabel(this);
    LblChan->setGeometry(TwipsRect(120, TextTop, 615, 255));

    // The description is the user's: the one box that takes edits.
    m_nameBox = new DescriptionBox(TwipsRect(840, TextTop, 2895, TextHeight),
        AccessibleName(RowWord(QT_TRANSLATE_NOOP("ChanRow", "description"))), this);
    TbxName = m_nameBox;
    SetHelp(TbxName, Column::Description);
    // A line edit cuts its text at 32767 characters; a longer description
    // read from the file must be saved whole.
    TbxName->setMaxLength(std::numeric_limits<int>::max());
    TbxName->setText(QStringLiteral("Omschrijving"));
    connect(TbxName, &QLineEdit::textChanged, this, [this](const QString &text) {
        // What Show puts there is the schedule's already.
        if (text.toStdU16String() != m_schedule.Name(m_i))
            emit DescriptionEdited(text);
    });
    AddTime(3840, QStringLiteral("Aan-1"), TimeSpinner::Aan1, Column::Aan1, TbxAan1, ScrAan1);
    AddTime(4920, QStringLiteral("Uit-1"), TimeSpinner::Uit1, Column::Uit1, TbxUit1, ScrUit1);
    AddTime(6000, QStringLiteral("Aan-2"), TimeSpinner::Aan2, Column::Aan2, TbxAan2, ScrAan2);
    AddTime(7080, QStringLiteral("Uit-2"), TimeSpinner::Uit2, Column::Uit2, TbxUit2, ScrUit2);

    for (TimeSpinner spinner : TimeSpinners)
        connect(TimeSpinnerOf(spinner), &Spinner::Changed, this, [this, spinner](int minute) {
            emit TimeChosen(spinner, static_cast<std::int16_t>(minute), TimeSpinnerOf(spinner)->SingleStep());
        });

    OptTimer = AddModeButton(8160, 375, ModeTimer, Column::Timer);
    OptAan = AddModeButton(8520, 255, ModeAan, Column::ModeAan);
    OptUit = AddModeButton(8880, 255, ModeUit, Column::ModeUit);
    OptLicht = AddModeButton(9240, 255, ModeLicht, Column::Licht);

    TbxLichtAan = AddTextBox(9720, 615, QStringLiteral("Aan"),
        RowWord(QT_TRANSLATE_NOOP("ChanRow", "light-on threshold")), Column::LichtAan);
    ScrLichtAan = AddSpinner(10320, LichtHigh, LichtPage,
        RowWord(QT_TRANSLATE_NOOP("ChanRow", "light-on threshold spinner")), Column::LichtAan);
    TbxLichtUit = AddTextBox(10680, 615, QStringLiteral("Uit"),
        RowWord(QT_TRANSLATE_NOOP("ChanRow", "light-off threshold")), Column::LichtUit);
    ScrLichtUit = AddSpinner(11400, LichtHigh, LichtPage,
        RowWord(QT_TRANSLATE_NOOP("ChanRow", "light-off threshold spinner")), Column::LichtUit);
    // The Tab chain holds what can be changed; a click still reaches the rest.
    TbxLichtAan->setFocusPolicy(Qt::ClickFocus);
    TbxLichtUit->setFocusPolicy(Qt::ClickFocus);
    // The wheel over a threshold's box turns its spinner.
    TbxLichtAan->installEventFilter(this);
    TbxLichtUit->installEventFilter(this);

    CbxChanOn = new QCheckBox(this);
    CbxChanOn->setGeometry(TwipsRect(11880, SpinnerTop, 255, 255));
    CbxChanOn->setAccessibleName(AccessibleName(RowWord(QT_TRANSLATE_NOOP("ChanRow", "on now"))));
    SetHelp(CbxChanOn, Column::NuAan);
    CbxChanOn->installEventFilter(this);
}

void ChanRow::SetCaption()
{
    LblChan->setText(QString::fromStdString(ChanLabel(m_i)));
    // A screen reader names the row as the screen shows it: "III 2".
    setAccessibleName(m_namePrefix.trimmed());
    SetHelp(LblChan, Column::Channel);
}

std::array<QRadioButton *, 4> ChanRow::ModeButtons() const
{
    return {OptTimer, OptAan, OptUit, OptLicht};
}

QRadioButton *ChanRow::ModeButton(std::int32_t mode) const
{
    return mode >= ModeTimer && mode <= ModeLicht ? ModeButtons()[std::size_t(mode)] : nullptr;
}

void ChanRow::SetDescriptionRoom(qsizetype room)
{
    m_nameBox->SetRoom(room);
}

void ChanRow::Show(unsigned fields)
{
    const Chan &chan = m_schedule[m_i];
    if (fields & ScheduleField::Name) {
        const QString name = QString::fromStdU16String(m_schedule.Name(m_i));
        if (TbxName->text() != name)
            TbxName->setText(name);
    }
    for (TimeSpinner spinner : TimeSpinners)
        if (fields & ScheduleField::Time(spinner)) {
            const std::int16_t value = TimeField(chan, spinner);
            {
                const QSignalBlocker quiet(TimeSpinnerOf(spinner));
                TimeSpinnerOf(spinner)->SetValue(value);
            }
            TimeBoxOf(spinner)->SetTime(QString::fromStdString(TijdvandeDag(value)));
        }
    if (fields & ScheduleField::Mode)
        ShowMode(fields & ScheduleField::FromFile);
    if (fields & ScheduleField::FromFile) {
        ScrLichtUit->SetValue(chan.LichtUit);
        ScrLichtAan->SetValue(chan.LichtAan);
        for (Spinner *spinner : {ScrAan1, ScrUit1, ScrAan2, ScrUit2, ScrLichtAan, ScrLichtUit}) {
            const QSignalBlocker quiet(spinner);
            spinner->SetLowEnd(0);
        }
    }
}

void ChanRow::ShowMode(bool fromFile)
{
    if (QRadioButton *button = ModeButton(m_schedule[m_i].ChanMode)) {
        button->setChecked(true);
    } else if (!fromFile) {
        // Unlike the load's, a paste's or an undo's mode without a button
        // leaves none checked: one left checked would not take its mode
        // back when clicked. Qt unchecks no auto-exclusive button but one
        // that is, for the moment, not exclusive.
        for (QRadioButton *button : ModeButtons()) {
            button->setAutoExclusive(false);
            button->setChecked(false);
            button->setAutoExclusive(true);
        }
    }
    SetModeStop();
}

void ChanRow::MarkMoved(TimeSpinner spinner)
{
    // The selection's colour, faint on the box's own.
    TimeBox *box = TimeBoxOf(spinner);
    QPalette marked = box->palette();
    marked.setColor(QPalette::Base, Tint(marked.color(QPalette::Base), marked.color(QPalette::Highlight)));
    box->setPalette(marked);
    QTimer::singleShot(MarkTime, box, [box] { box->setPalette(QPalette()); });
}

bool ChanRow::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Wheel && (watched == TbxLichtAan || watched == TbxLichtUit)) {
        QWidget *window = TimeBox::WindowScrollBar(static_cast<QWidget *>(watched));
        QCoreApplication::sendEvent(
            window ? window : static_cast<QWidget *>(watched == TbxLichtAan ? ScrLichtAan : ScrLichtUit), event);
        return true;
    }
    if (watched == CbxChanOn) {
        // A reader is told the box is read-only: no key changes it. A click
        // still does, as ever, until the next second in all but light mode.
        const bool key = event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease;
        const int pressed = key ? static_cast<QKeyEvent *>(event)->key() : 0;
        if (pressed != Qt::Key_Space && pressed != Qt::Key_Select)
            return false;
        if (event->type() == QEvent::KeyPress && !static_cast<QKeyEvent *>(event)->isAutoRepeat())
            Notice::Announce(
                QCoreApplication::translate("ChanRow", "%1 only shows what the schedule says; no key changes it")
                    .arg(CbxChanOn->accessibleName()));
        return true;
    }
    auto *button = qobject_cast<QRadioButton *>(watched);
    if (!button)
        return false;
    // A button that takes the focus makes itself its group's one Tab stop;
    // once the focus has left, the stop is the chosen mode's again.
    if (event->type() == QEvent::FocusOut) {
        SetModeStop();
        return false;
    }
    if (event->type() != QEvent::KeyPress)
        return false;
    const std::array<QRadioButton *, 4> modes = ModeButtons();
    const auto at = std::find(std::begin(modes), std::end(modes), button) - std::begin(modes);
    // The arrows move the choice, and check it, round from the last to the
    // first. Qt's own arrows on auto-exclusive buttons check the next one
    // too, but stop at the ends.
    int step = 0;
    switch (static_cast<QKeyEvent *>(event)->key()) {
    // Tab leaves the group from whichever mode holds the focus, straight to
    // the control past it: a reader told of a mode on the way hears that one.
    case Qt::Key_Tab:
        CbxChanOn->setFocus(Qt::TabFocusReason);
        return true;
    case Qt::Key_Backtab:
        TbxUit2->setFocus(Qt::BacktabFocusReason);
        return true;
    case Qt::Key_Left:
    case Qt::Key_Up:
        step = -1;
        break;
    case Qt::Key_Right:
    case Qt::Key_Down:
        step = 1;
        break;
    default:
        return false;
    }
    // Chosen before it is focused, so that a reader hears it as chosen.
    // A button the load left checked under a mode it does not show takes
    // its mode too: an arrow chooses what it lands on.
    const auto k = std::size_t((at + step + 4) % 4);
    QRadioButton *next = modes[k];
    if (next->isChecked())
        Choose(ModeNames[k].mode);
    next->setChecked(true);
    next->setFocus(Qt::OtherFocusReason);
    return true;
}

void ChanRow::Choose(std::int32_t mode)
{
    if (mode != m_schedule[m_i].ChanMode)
        emit ModeChosen(mode);
    SetModeStop();
}

void ChanRow::SetModeStop()
{
    QRadioButton *chosen = ModeButton(m_schedule[m_i].ChanMode);
    QRadioButton *stop = chosen ? chosen : OptTimer;
    for (QRadioButton *button : ModeButtons())
        button->setFocusPolicy(button == stop ? Qt::StrongFocus : Qt::ClickFocus);
    // Where Tab lands with no mode chosen, a reader hears why.
    if (std::exchange(m_noModeChosen, !chosen) == !chosen)
        return;
    if (chosen)
        SetHelp(OptTimer, Column::Timer);
    else
        SetHelp(OptTimer,
            QCoreApplication::translate("ChanRow",
                "None of the four modes is chosen: the file gives this switch mode %1, which no "
                "button shows. It is kept and saved as it is, and treated as light mode, until you "
                "choose one.")
                .arg(m_schedule[m_i].ChanMode));
}

Spinner *ChanRow::TimeSpinnerOf(TimeSpinner spinner) const
{
    Spinner *const spinners[] = {ScrAan1, ScrUit1, ScrAan2, ScrUit2};
    return spinners[static_cast<int>(spinner)];
}

TimeBox *ChanRow::TimeBoxOf(TimeSpinner spinner) const
{
    TimeBox *const boxes[] = {TbxAan1, TbxUit1, TbxAan2, TbxUit2};
    return boxes[static_cast<int>(spinner)];
}

QString ChanRow::AccessibleName(const QString &what) const
{
    return m_namePrefix + what;
}

QLineEdit *ChanRow::AddTextBox(int left, int width, const QString &text, const QString &what, Column column)
{
    QLineEdit *box = ReadOnlyBox(this, text, TwipsRect(left, TextTop, width, TextHeight), AccessibleName(what));
    SetHelp(box, column);
    return box;
}

void ChanRow::AddTime(int left, const QString &text, TimeSpinner time, Column column, TimeBox *&box, Spinner *&spinner)
{
    const QString what = TimeWords(time);
    box = new TimeBox(text, TwipsRect(left, TextTop, TimeBoxWidth, TextHeight), AccessibleName(what), this);
    SetHelp(box, column);
    spinner = AddSpinner(left + SpinnerOffset, LastMinute, TimePage, TimeSpinnerWords(time), column);
    box->SetSpinner(spinner);
    connect(box, &TimeBox::SchedulesPasted, this, &ChanRow::SchedulesPasted);
}

Spinner *ChanRow::AddSpinner(int left, int high, int page, const QString &what, Column column)
{
    auto *spinner = new Spinner(high, page, this);
    spinner->setGeometry(TwipsRect(left, SpinnerTop, 255, 375));
    spinner->setAccessibleName(AccessibleName(what));
    SetHelp(spinner, column);
    return spinner;
}

QRadioButton *ChanRow::AddModeButton(int left, int width, std::int32_t mode, Column column)
{
    auto *button = new QRadioButton(this);
    button->setGeometry(TwipsRect(left, TextTop, width, 255));
    button->setAccessibleName(AccessibleName(ButtonWhat(mode)));
    SetHelp(button, column);
    connect(button, &QRadioButton::toggled, this, [this, mode](bool selected) {
        if (selected)
            Choose(mode);
        else
            SetModeStop();
    });
    button->installEventFilter(this);
    return button;
}
