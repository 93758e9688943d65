// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/frmorvik.h"

#include "link/frmtcpclient.h"
#include "link/schedulemessage.h"
#include "schedule/tick.h"
#include "schedule/timeformats.h"
#include "settings/inifile.h"
#include "ui/chanrow.h"
#include "ui/closequestion.h"
#include "ui/designscroll.h"
#include "ui/frmdagoverzicht.h"
#include "ui/placement.h"
#include "ui/scheduleedits.h"
#include "ui/schedulehistory.h"
#include "ui/timebox.h"
#include "widgets/front.h"
#include "widgets/help.h"
#include "widgets/notice.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>
#include <QUndoStack>

#include <cstdio>
#include <utility>

FrmOrvik::FrmOrvik(Clock clock, IniFile file, const ControllerSettings &controller, StateFile state, QWidget *parent)
    : QWidget(parent)
    , m_clock(std::move(clock))
    , m_iniFile(std::make_unique<IniFile>(std::move(file)))
    , m_controller(controller)
    , m_stateFile(std::move(state))
{
    m_form.SetupUi(this, m_schedule);
    setAttribute(Qt::WA_AlwaysShowToolTips);
    m_scroll = new DesignScroll(this, size());

    TimerUpdate = new QTimer(this);
    TimerUpdate->setInterval(1000);
    connect(TimerUpdate, &QTimer::timeout, this, &FrmOrvik::Tick);

    m_edits = new ScheduleEdits(m_schedule, m_form.Rows, this);
    m_question = new CloseQuestion(this);
    // The window it opens is made when first asked for.
    connect(m_form.ButtDagoverzicht, &QPushButton::clicked, this, &FrmOrvik::ShowOverview);
    connect(m_form.ActOverview, &QAction::triggered, this, &FrmOrvik::ShowOverview);
    connect(m_form.ActLink, &QAction::triggered, this, [this] {
        if (m_link)
            m_link->BringToFront();
    });
    connect(m_form.ActUndo, &QAction::triggered, this, &FrmOrvik::Undo);
    connect(m_form.ActRedo, &QAction::triggered, this, &FrmOrvik::Redo);
}

FrmOrvik::~FrmOrvik()
{
    // The rows die with QWidget's part of this window, their boxes losing
    // the focus as they go: nothing of theirs may reach the history.
    for (ChanRow *row : m_form.Rows) {
        row->disconnect(m_edits);
        row->TbxName->disconnect(m_edits);
    }
    // Nor a placement or a notice still to come: the rows' going may run them.
    QCoreApplication::removePostedEvents(this, QEvent::MetaCall);
}

QString FrmOrvik::Load()
{
    if (QString report = ReadIniFile(); !report.isEmpty())
        return report;
    TimerUpdate->start();
    ShowLinkWindow();
    m_loaded = true;
    Row(1).TbxName->setFocus();
    return {};
}

const QString &FrmOrvik::SaveError() const
{
    return m_saveError;
}

ChanRow &FrmOrvik::Row(int i)
{
    return m_form.Rows.Row(i);
}

std::int16_t FrmOrvik::TijdNu() const
{
    return m_tijdNu;
}

std::uint8_t FrmOrvik::LichtNivo() const
{
    return m_lichtNivo;
}

void FrmOrvik::UpDateLicht(std::uint8_t NewLichtValue)
{
    m_lichtNivo = NewLichtValue;
    m_form.TbxLicht->setText(QString::number(NewLichtValue));
}

const std::string &FrmOrvik::Message() const
{
    return m_message;
}

FrmTcpClient *FrmOrvik::LinkWindow() const
{
    return m_link;
}

void FrmOrvik::ShowOverview()
{
    if (!m_loaded)
        return;
    if (!m_overview)
        MakeOverview();
    std::vector<QRect> others{frameGeometry()};
    if (m_link && m_link->isVisible())
        others.push_back(m_link->frameGeometry());
    // Its frame is not known before it shows: this window's stands for it.
    m_overview->ShowBeside(screen()->availableGeometry(), others, frameGeometry().size() - size());
}

void FrmOrvik::MakeOverview()
{
    m_overview = new FrmDagoverzicht(m_schedule, m_edits->History(), this);
    m_overview->SetMinute(m_tijdNu);
    m_overview->ShowControllerLine(m_link->ControllerLine());
    connect(m_link, &FrmTcpClient::ControllerLineChanged, m_overview, &FrmDagoverzicht::ShowControllerLine);
    // Undo, redo, Ctrl+D and Ctrl+L work there as here.
    m_overview->addActions(actions());
    m_edits->Watch(m_overview);
    connect(m_overview, &FrmDagoverzicht::RowActivated, this, &FrmOrvik::FocusRow);
}

void FrmOrvik::ApplySchedules(const std::vector<ScriptLine> &lines, bool withMode)
{
    m_edits->Apply(lines, withMode);
}

QString FrmOrvik::ScheduleLines() const
{
    return ::ScheduleLines(m_schedule);
}

void FrmOrvik::FocusRow(int i)
{
    BringToFront(*this);
    // Its time selected, as Tab would leave it: what is typed replaces it.
    Row(i).TbxAan1->setFocus(Qt::OtherFocusReason);
    Row(i).TbxAan1->selectAll();
    // Already focused, it has not been shown by the change of focus.
    m_scroll->ShowFocused(Row(i).TbxAan1);
}

void FrmOrvik::MakeMessage()
{
    ::MakeMessage(m_schedule.Table(), m_message);
}

void FrmOrvik::Tick()
{
    const ClockTime now = m_clock();
    m_form.TbxCurrentTime->setText(QString::fromStdString(ClockText(now.hour, now.minute, now.second)));
    // Keeps the text from scrolling to an end-of-text cursor by a pixel.
    m_form.TbxCurrentTime->setCursorPosition(0);
    m_tijdNu = MinuteOfDay(now);

    for (int i = 1; i <= ChanCount; ++i)
        if (const ChanOnShow show = ChanOnShowAt(m_schedule.Table(), i, m_tijdNu); show != ChanOnShow::Unchanged)
            Row(i).CbxChanOn->setChecked(show == ChanOnShow::Checked);

    MakeMessage();
    if (m_link) {
        if (m_link->Connected())
            m_link->SendData(m_message);
        m_link->Offer(m_message, now);
    }
    if (m_overview)
        m_overview->SetMinute(m_tijdNu);
}

void FrmOrvik::FitInto(const QSize &available)
{
    m_scroll->FitInto(available);
}

void FrmOrvik::PlaceLinkWindow()
{
    if (!m_link)
        return;
    QRect link = m_link->frameGeometry();
    QRect schedule = frameGeometry();
    const QScrollArea *area = m_scroll->Area();
    const QScrollBar *bar = area ? area->horizontalScrollBar() : nullptr;
    // A window made shorter than its content gains a scroll bar at its right, unless it has one.
    const int sideBar
        = area && area->verticalScrollBar()->isVisible() ? 0 : style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const bool inFront = ::PlaceLinkWindow(
        screen()->availableGeometry(), schedule, sideBar, bar && bar->isVisible() ? bar->height() : 0, link);
    // A window's move sets where its frame goes, once the window manager has told the frame.
    if (schedule.size() != frameGeometry().size())
        resize(size() + schedule.size() - frameGeometry().size());
    if (schedule.topLeft() != frameGeometry().topLeft())
        move(schedule.topLeft());
    m_link->move(link.topLeft());
    if (inFront)
        m_link->raise();
}

bool FrmOrvik::event(QEvent *event)
{
    // The window manager has placed the window by its first paint.
    if (event->type() == QEvent::Paint && !std::exchange(m_linkPlaced, true))
        QTimer::singleShot(0, this, &FrmOrvik::PlaceLinkWindow);
    // What the load had to say, told once the window is there to tell it
    // in: a user started from the menu sees no standard error.
    if (event->type() == QEvent::Show && !m_loadNotice.isEmpty())
        QTimer::singleShot(0, this, [this, text = std::exchange(m_loadNotice, {})] {
            auto *box = new QMessageBox(QMessageBox::Warning, QStringLiteral("Timers"), text, QMessageBox::Ok, this);
            box->setAttribute(Qt::WA_DeleteOnClose);
            box->setModal(false);
            box->show();
        });
    // A start with changes that never reached the controller says so as
    // the window first comes in front, after what a reader says of it.
    if (event->type() == QEvent::WindowActivate && !std::exchange(m_startTold, true) && m_link
        && m_link->Record().StartedUnsent(m_message))
        QTimer::singleShot(0, this, [this] { Notice::Announce(m_link->ControllerLine()); });
    // The controls' help: one tooltip made on request, not one a control.
    return ShowHelpTip(this, event) || QWidget::event(event);
}

void FrmOrvik::closeEvent(QCloseEvent *event)
{
    // A close while the last changes go to the controller ends at once.
    if (!std::exchange(m_sendingAtEnd, false)) {
        // A time typed into a box and not applied yet is saved applied, as
        // leaving the box would; a text that is no time is dropped.
        if (auto *box = qobject_cast<TimeBox *>(focusWidget()))
            box->Apply(false);
        m_edits->EndRun();
        MakeMessage();
        if (m_question->Open() && m_question->Watched()) {
            event->ignore();
            return;
        }
        if (m_question->Given() == CloseQuestion::Answer::None && m_question->Watched() && m_loaded && m_link
            && m_link->ControllerLacks(m_message)) {
            m_question->Ask();
            event->ignore();
            return;
        }
        // Shutdown. The close is never refused, only put off while the last
        // changes go out, or while the user is asked whether they should.
        // Unless loaded, the file is left as it was.
        WriteIniFile();
        // Hidden meanwhile, this window's close no longer ends the program
        // as the last window's close does: it quits it.
        if (m_loaded && m_link
            && m_link->HoldEndForSend(
                m_message,
                [this] {
                    close();
                    QCoreApplication::quit();
                },
                m_question->Given() == CloseQuestion::Answer::Send)) {
            m_sendingAtEnd = true;
            hide();
            if (m_overview)
                m_overview->hide();
            event->ignore();
            return;
        }
    }
    m_question->Hide();
    if (m_link)
        m_link->Unload();
    if (m_overview)
        m_overview->close();
    event->accept();
}

void FrmOrvik::EndsUnwatched()
{
    m_question->Unwatched();
}

QString FrmOrvik::ReadIniFile()
{
    // The whole file is read and checked before any row changes, so a
    // damaged file changes nothing.
    SettingsRecords records;
    QString notice;
    if (const auto report = m_iniFile->Load(records, &notice))
        return *report;
    if (!notice.isEmpty())
        std::fprintf(stderr, "timers: %s\n", qPrintable(notice));
    m_loadNotice = notice;
    LoadRecords(m_schedule, records);
    return {};
}

void FrmOrvik::Undo()
{
    m_edits->Step(true);
}

void FrmOrvik::Redo()
{
    m_edits->Step(false);
}

void FrmOrvik::WriteIniFile()
{
    if (!m_loaded)
        return;
    QString notice;
    m_saveError = m_iniFile->Save(RecordsOf(m_schedule), &notice).value_or(QString());
    if (m_saveError.isEmpty())
        m_edits->History().Stack()->setClean();
    if (!notice.isEmpty())
        std::fprintf(stderr, "timers: %s\n", qPrintable(notice));
}

void FrmOrvik::ShowLinkWindow()
{
    m_link = new FrmTcpClient(m_controller, m_stateFile, this);
    // Its line as the loaded schedule makes it, before the first tick.
    MakeMessage();
    m_link->SetSchedule(m_message, m_clock());
    m_link->addActions({m_form.ActOverview, m_form.ActLink});
    m_link->show();
}
