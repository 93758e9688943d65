// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/chanrow.h"

#include "schedule/chantable.h"
#include "schedule/modes.h"
#include "schedule/timeformats.h"
#include "ui/columnhelp.h"
#include "ui/descriptionbox.h"
#include "ui/schedulestep.h"
#include "ui/spinner.h"
#include "ui/timebox.h"
#include "widgets/notice.h"
#include "widgets/readonlybox.h"
#include "widgets/tint.h"
#include "widgets/twips.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QHash>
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

// What the row's controls are named by after its label.
const char *const TimeWhat[]
    = {QT_TRANSLATE_NOOP("ChanRow", "first on-time"), QT_TRANSLATE_NOOP("ChanRow", "first off-time"),
        QT_TRANSLATE_NOOP("ChanRow", "second on-time"), QT_TRANSLATE_NOOP("ChanRow", "second off-time")};
const char *const TimeSpinnerWhat[] = {QT_TRANSLATE_NOOP("ChanRow", "first on-time spinner"),
    QT_TRANSLATE_NOOP("ChanRow", "first off-time spinner"), QT_TRANSLATE_NOOP("ChanRow", "second on-time spinner"),
    QT_TRANSLATE_NOOP("ChanRow", "second off-time spinner")};

// A row's word in the user's language, looked up once for all sixteen
// rows: a lookup in a translation costs as much as a row's own work.
QString Translated(const char *text)
{
    static QHash<const char *, QString> looked;
    QString &word = looked[text];
    if (word.isNull())
        word = QCoreApplication::translate("ChanRow", text);
    return word;
}

// A mode's word, or its number where it has none.
QString Word(std::int32_t mode)
{
    const auto word = ModeWord(mode);
    return word ? QCoreApplication::translate("Modes", word->data()) : QString::number(mode);
}

// A mode button's name tells its group and its place in it, which Qt 6.4
// cannot tell a reader otherwise; made once for all 64 buttons.
const QString &ButtonWhat(std::int32_t mode)
{
    static const auto what = [] {
        std::array<QString, ModeNames.size()> names;
        for (std::size_t k = 0; k < names.size(); ++k)
            names[k] = QCoreApplication::translate("ChanRow", "mode %1, %2 of %3")
                           .arg(Word(ModeNames[k].mode))
                           .arg(k + 1)
                           .arg(names.size());
        return names;
    }();
    return what[std::size_t(mode)];
}

} // namespace

ChanRow::ChanRow(int i, Chan &chan, QWidget *parent)
    : QFrame(parent)
    , m_i(i)
    , m_namePrefix(QString::fromStdString(ChanName(i)) + QLatin1Char(' '))
    , m_chan(chan)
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
        AccessibleName(Translated(QT_TRANSLATE_NOOP("ChanRow", "description"))), this);
    TbxName = m_nameBox;
    SetHelp(TbxName, Column::Description);
    // A line edit cuts its text at 32767 characters; a longer description
    // read from the file must be saved whole.
    TbxName->setMaxLength(std::numeric_limits<int>::max());
    TbxName->setText(QStringLiteral("Omschrijving"));
    connect(TbxName, &QLineEdit::textChanged, this, &ChanRow::ScheduleChanged);
    AddTime(3840, QStringLiteral("Aan-1"), TimeSpinner::Aan1, Column::Aan1, TbxAan1, ScrAan1);
    AddTime(4920, QStringLiteral("Uit-1"), TimeSpinner::Uit1, Column::Uit1, TbxUit1, ScrUit1);
    AddTime(6000, QStringLiteral("Aan-2"), TimeSpinner::Aan2, Column::Aan2, TbxAan2, ScrAan2);
    AddTime(7080, QStringLiteral("Uit-2"), TimeSpinner::Uit2, Column::Uit2, TbxUit2, ScrUit2);

    for (TimeSpinner spinner : TimeSpinners)
        connect(TimeSpinnerOf(spinner), &Spinner::Changed, this, [this, spinner] {
            if (m_reactions == 0) {
                m_stepSpinner = spinner;
                m_singleStep = TimeSpinnerOf(spinner)->SingleStep();
            }
            ++m_reactions;
            ReactToTimeChange(*this, m_chan, spinner);
            if (--m_reactions == 0)
                emit Settled();
        });

    OptTimer = AddModeButton(8160, 375, ModeTimer, Column::Timer);
    OptAan = AddModeButton(8520, 255, ModeAan, Column::ModeAan);
    OptUit = AddModeButton(8880, 255, ModeUit, Column::ModeUit);
    OptLicht = AddModeButton(9240, 255, ModeLicht, Column::Licht);
    OptTimer->setChecked(true);

    TbxLichtAan = AddTextBox(9720, 615, QStringLiteral("Aan"),
        Translated(QT_TRANSLATE_NOOP("ChanRow", "light-on threshold")), Column::LichtAan);
    ScrLichtAan = AddSpinner(10320, LichtHigh, LichtPage,
        Translated(QT_TRANSLATE_NOOP("ChanRow", "light-on threshold spinner")), Column::LichtAan);
    TbxLichtUit = AddTextBox(10680, 615, QStringLiteral("Uit"),
        Translated(QT_TRANSLATE_NOOP("ChanRow", "light-off threshold")), Column::LichtUit);
    ScrLichtUit = AddSpinner(11400, LichtHigh, LichtPage,
        Translated(QT_TRANSLATE_NOOP("ChanRow", "light-off threshold spinner")), Column::LichtUit);
    // The Tab chain holds what can be changed; a click still reaches the rest.
    TbxLichtAan->setFocusPolicy(Qt::ClickFocus);
    TbxLichtUit->setFocusPolicy(Qt::ClickFocus);
    // The wheel over a threshold's box turns its spinner.
    TbxLichtAan->installEventFilter(this);
    TbxLichtUit->installEventFilter(this);

    CbxChanOn = new QCheckBox(this);
    CbxChanOn->setGeometry(TwipsRect(11880, SpinnerTop, 255, 255));
    CbxChanOn->setAccessibleName(AccessibleName(Translated(QT_TRANSLATE_NOOP("ChanRow", "on now"))));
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

void ChanRow::Load(const QString &name, const Chan &fields)
{
    m_chan = fields;
    TbxName->setText(name);
    // In this order a record whose times are in order loads without a push;
    // one out of order comes out ordered by the push rules.
    const auto set = [this](Spinner *spinner, int value) {
        spinner->SetValue(value);
        Yield();
    };
    set(ScrUit2, fields.Uit2);
    set(ScrAan2, fields.Aan2);
    set(ScrUit1, fields.Uit1);
    set(ScrAan1, fields.Aan1);

    // Any other mode selects no button: the row keeps its selection, the channel the mode read.
    if (QRadioButton *button = ModeButton(fields.ChanMode))
        button->setChecked(true);
    SetModeStop();

    set(ScrLichtUit, fields.LichtUit);
    set(ScrLichtAan, fields.LichtAan);

    // A spinner still unset moves up to 0, and a time spinner's reaction stores that.
    for (Spinner *spinner : {ScrAan1, ScrUit1, ScrAan2, ScrUit2, ScrLichtAan, ScrLichtUit})
        spinner->SetLowEnd(0);
}

std::array<QRadioButton *, 4> ChanRow::ModeButtons() const
{
    return {OptTimer, OptAan, OptUit, OptLicht};
}

QRadioButton *ChanRow::ModeButton(std::int32_t mode) const
{
    return mode >= ModeTimer && mode <= ModeLicht ? ModeButtons()[std::size_t(mode)] : nullptr;
}

Chan ChanRow::Schedule() const
{
    Chan shown = m_chan;
    shown.Aan1 = Value(TimeSpinner::Aan1);
    shown.Uit1 = Value(TimeSpinner::Uit1);
    shown.Aan2 = Value(TimeSpinner::Aan2);
    shown.Uit2 = Value(TimeSpinner::Uit2);
    return shown;
}

void ChanRow::SetDescriptionRoom(qsizetype room)
{
    m_nameBox->SetRoom(room);
}

bool ChanRow::Reacting() const
{
    return m_reactions > 0;
}

TimeSpinner ChanRow::StepSpinner() const
{
    return m_stepSpinner;
}

int ChanRow::StepKey() const
{
    return m_singleStep ? m_i * 4 + static_cast<int>(m_stepSpinner) : -1;
}

void ChanRow::Restore(const RowState &state)
{
    m_chan = state.Fields;
    for (TimeSpinner spinner : TimeSpinners) {
        const std::int16_t value = TimeField(m_chan, spinner);
        {
            const QSignalBlocker quiet(TimeSpinnerOf(spinner));
            TimeSpinnerOf(spinner)->SetValue(value);
        }
        ShowTime(spinner, TijdvandeDag(value));
    }
    if (QRadioButton *button = ModeButton(m_chan.ChanMode)) {
        button->setChecked(true);
    } else {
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
    if (TbxName->text() != state.Name)
        TbxName->setText(state.Name);
}

void ChanRow::SetTime(TimeSpinner spinner, std::int16_t minute)
{
    TimeSpinnerOf(spinner)->SetValue(minute);
}

QString ChanRow::Changes(const RowState &before, const RowState &after) const
{
    QStringList changes;
    for (TimeSpinner spinner : TimeSpinners)
        if (const std::int16_t time = TimeField(after.Fields, spinner); time != TimeField(before.Fields, spinner))
            // Said as the overview and the refusals say a time.
            changes << Translated(TimeWhat[static_cast<int>(spinner)]) + QLatin1Char(' ')
                    + QString::fromStdString(HourMinute(time));
    if (after.Fields.ChanMode != before.Fields.ChanMode)
        changes << QCoreApplication::translate("ChanRow", "mode %1").arg(Word(after.Fields.ChanMode));
    if (after.Name != before.Name)
        changes << QCoreApplication::translate("ChanRow", "description %1").arg(after.Name);
    return changes.isEmpty() ? QString() : AccessibleName(changes.join(QStringLiteral(", ")));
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
    if (next->isChecked() && m_chan.ChanMode != ModeNames[k].mode)
        Choose(ModeNames[k].mode);
    next->setChecked(true);
    next->setFocus(Qt::OtherFocusReason);
    return true;
}

void ChanRow::Choose(std::int32_t mode)
{
    m_chan.ChanMode = mode;
    SetModeStop();
    emit ScheduleChanged();
    emit ModeChosen();
}

void ChanRow::SetModeStop()
{
    QRadioButton *chosen = ModeButton(m_chan.ChanMode);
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
                .arg(m_chan.ChanMode));
}

std::int16_t ChanRow::Value(TimeSpinner spinner) const
{
    return static_cast<std::int16_t>(TimeSpinnerOf(spinner)->Value());
}

void ChanRow::SetValue(TimeSpinner spinner, std::int16_t v)
{
    TimeSpinnerOf(spinner)->SetValue(v);
}

void ChanRow::Yield()
{
    // Before the window shows, as the rows load, nothing of the user's
    // waits to be let through.
    if (isVisible())
        QCoreApplication::processEvents();
}

void ChanRow::ShowTime(TimeSpinner spinner, const std::string &text)
{
    TimeBoxOf(spinner)->SetTime(QString::fromStdString(text));
    emit ScheduleChanged();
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
    const QString what = Translated(TimeWhat[static_cast<int>(time)]);
    box = new TimeBox(text, TwipsRect(left, TextTop, TimeBoxWidth, TextHeight), AccessibleName(what), this);
    SetHelp(box, column);
    spinner = AddSpinner(
        left + SpinnerOffset, LastMinute, TimePage, Translated(TimeSpinnerWhat[static_cast<int>(time)]), column);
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
