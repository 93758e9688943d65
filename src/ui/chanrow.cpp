// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/chanrow.h"

#include "schedule/chantable.h"
#include "ui/columnhelp.h"
#include "ui/descriptionvalidator.h"
#include "ui/editbox.h"
#include "ui/spinner.h"
#include "ui/timebox.h"
#include "widgets/readonlybox.h"
#include "widgets/twips.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include <limits>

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

QString ChanLabel(int i)
{
    // Three characters a group; group IV has only two left.
    static const QString Groups = QStringLiteral("   I  II III IV");
    return Groups.mid((ChanGroup(i) - 1) * 4 + 1, 3) + QStringLiteral("   ") + QString::number(ChanUnit(i));
}

} // namespace

ChanRow::ChanRow(int i, Chan &chan, QWidget *parent)
    : QFrame(parent)
    , m_i(i)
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
    TbxName
        = new EditBox(TwipsRect(840, TextTop, 2895, TextHeight), AccessibleName(QStringLiteral("description")), this);
    Explain(TbxName, Column::Description);
    m_nameValidator = new DescriptionValidator(TbxName);
    TbxName->setValidator(m_nameValidator);
    // A line edit cuts its text at 32767 characters; a longer description
    // read from the file must be saved whole.
    TbxName->setMaxLength(std::numeric_limits<int>::max());
    TbxName->setText(QStringLiteral("Omschrijving"));
    AddTime(3840, QStringLiteral("Aan-1"), QStringLiteral("first on-time"), Column::Aan1, TbxAan1, ScrAan1);
    AddTime(4920, QStringLiteral("Uit-1"), QStringLiteral("first off-time"), Column::Uit1, TbxUit1, ScrUit1);
    AddTime(6000, QStringLiteral("Aan-2"), QStringLiteral("second on-time"), Column::Aan2, TbxAan2, ScrAan2);
    AddTime(7080, QStringLiteral("Uit-2"), QStringLiteral("second off-time"), Column::Uit2, TbxUit2, ScrUit2);

    for (TimeSpinner spinner : {TimeSpinner::Aan1, TimeSpinner::Uit1, TimeSpinner::Aan2, TimeSpinner::Uit2})
        connect(TimeSpinnerOf(spinner), &Spinner::Changed, this, [this, spinner] {
            ++m_reactions;
            ReactToTimeChange(*this, m_chan, spinner);
            if (--m_reactions == 0)
                emit Settled();
        });

    OptTimer = AddModeButton(8160, 375, ModeTimer, QStringLiteral("timer mode"), Column::Timer);
    OptAan = AddModeButton(8520, 255, ModeAan, QStringLiteral("always on"), Column::ModeAan);
    OptUit = AddModeButton(8880, 255, ModeUit, QStringLiteral("always off"), Column::ModeUit);
    OptLicht = AddModeButton(9240, 255, ModeLicht, QStringLiteral("light mode"), Column::Licht);
    OptTimer->setChecked(true);

    TbxLichtAan = AddTextBox(9720, 615, QStringLiteral("Aan"), QStringLiteral("light-on threshold"), Column::LichtAan);
    ScrLichtAan
        = AddSpinner(10320, LichtHigh, LichtPage, QStringLiteral("light-on threshold spinner"), Column::LichtAan);
    TbxLichtUit
        = AddTextBox(10680, 615, QStringLiteral("Uit"), QStringLiteral("light-off threshold"), Column::LichtUit);
    ScrLichtUit
        = AddSpinner(11400, LichtHigh, LichtPage, QStringLiteral("light-off threshold spinner"), Column::LichtUit);
    // The Tab chain holds what can be changed; a click still reaches the rest.
    TbxLichtAan->setFocusPolicy(Qt::ClickFocus);
    TbxLichtUit->setFocusPolicy(Qt::ClickFocus);

    CbxChanOn = new QCheckBox(this);
    CbxChanOn->setGeometry(TwipsRect(11880, SpinnerTop, 255, 255));
    CbxChanOn->setAccessibleName(AccessibleName(QStringLiteral("on now")));
    Explain(CbxChanOn, Column::NuAan);
}

void ChanRow::SetCaption()
{
    LblChan->setText(ChanLabel(m_i));
    // A screen reader names the row as the screen shows it: "III 2".
    setAccessibleName(ChanLabel(m_i).simplified());
    Explain(LblChan, Column::Channel);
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
    QRadioButton *const modes[] = {OptTimer, OptAan, OptUit, OptLicht};
    if (fields.ChanMode >= ModeTimer && fields.ChanMode <= ModeLicht)
        modes[fields.ChanMode]->setChecked(true);

    set(ScrLichtUit, fields.LichtUit);
    set(ScrLichtAan, fields.LichtAan);

    // A spinner still unset moves up to 0, and a time spinner's reaction stores that.
    for (Spinner *spinner : {ScrAan1, ScrUit1, ScrAan2, ScrUit2, ScrLichtAan, ScrLichtUit})
        spinner->SetLowEnd(0);
}

Chan ChanRow::Shown() const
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
    m_nameValidator->SetRoom(room);
}

bool ChanRow::Reacting() const
{
    return m_reactions > 0;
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
    QCoreApplication::processEvents();
}

void ChanRow::ShowTime(TimeSpinner spinner, const std::string &text)
{
    TimeBoxOf(spinner)->Show(QString::fromStdString(text));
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
    return ChanLabel(m_i).simplified() + QLatin1Char(' ') + what;
}

QLineEdit *ChanRow::AddTextBox(int left, int width, const QString &text, const QString &what, Column column)
{
    QLineEdit *box = ReadOnlyBox(this, text, TwipsRect(left, TextTop, width, TextHeight), AccessibleName(what));
    Explain(box, column);
    return box;
}

void ChanRow::AddTime(
    int left, const QString &text, const QString &what, Column column, TimeBox *&box, Spinner *&spinner)
{
    box = new TimeBox(text, TwipsRect(left, TextTop, TimeBoxWidth, TextHeight), AccessibleName(what), this);
    Explain(box, column);
    spinner = AddSpinner(left + SpinnerOffset, LastMinute, TimePage, what + QStringLiteral(" spinner"), column);
    box->SetSpinner(spinner);
}

Spinner *ChanRow::AddSpinner(int left, int high, int page, const QString &what, Column column)
{
    auto *spinner = new Spinner(high, page, this);
    spinner->setGeometry(TwipsRect(left, SpinnerTop, 255, 375));
    spinner->setAccessibleName(AccessibleName(what));
    Explain(spinner, column);
    return spinner;
}

QRadioButton *ChanRow::AddModeButton(int left, int width, std::int32_t mode, const QString &what, Column column)
{
    auto *button = new QRadioButton(this);
    button->setGeometry(TwipsRect(left, TextTop, width, 255));
    button->setAccessibleName(AccessibleName(what));
    Explain(button, column);
    connect(button, &QRadioButton::toggled, this, [this, mode](bool selected) {
        if (selected)
            m_chan.ChanMode = mode;
    });
    return button;
}
