// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/frmorvik.h"

#include "link/frmtcpclient.h"
#include "link/schedulemessage.h"
#include "schedule/scriptlines.h"
#include "schedule/tick.h"
#include "schedule/timeformats.h"
#include "settings/inifile.h"
#include "ui/chanrow.h"
#include "ui/designscroll.h"
#include "ui/frmdagoverzicht.h"
#include "ui/placement.h"
#include "ui/schedulehistory.h"
#include "ui/timebox.h"
#include "widgets/front.h"
#include "widgets/help.h"
#include "widgets/notice.h"
#include "widgets/refusalline.h"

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
    m_form.SetupUi(this, m_table);
    setAttribute(Qt::WA_AlwaysShowToolTips);
    m_scroll = new DesignScroll(this, size());

    TimerUpdate = new QTimer(this);
    TimerUpdate->setInterval(1000);
    connect(TimerUpdate, &QTimer::timeout, this, &FrmOrvik::Tick);

    ConnectRows();
    // The window it opens is made when first asked for.
    connect(m_form.ButtDagoverzicht, &QPushButton::clicked, this, &FrmOrvik::ShowOverview);
    connect(m_form.ActOverview, &QAction::triggered, this, &FrmOrvik::ShowOverview);
    connect(m_form.ActLink, &QAction::triggered, this, [this] {
        if (m_link)
            m_link->BringToFront();
    });
    connect(m_form.ActUndo, &QAction::triggered, this, &FrmOrvik::Undo);
    connect(m_form.ActRedo, &QAction::triggered, this, &FrmOrvik::Redo);

    m_history = new ScheduleHistory(
        {[this] { return m_form.Rows.State(); }, [this](int i, const RowState &state) { Row(i).Restore(state); },
            [this](const RowChange &change) { return Row(change.Row).Changes(change.Before, change.After); },
            [this] { return Busy(); }},
        this);
}

FrmOrvik::~FrmOrvik()
{
    // The rows die with QWidget's part of this window, their boxes losing
    // the focus as they go: nothing of theirs may reach this part of it.
    for (ChanRow *row : m_form.Rows) {
        row->disconnect(this);
        row->TbxName->disconnect(this);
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
    CloseIfItWaited();
    return {};
}

const QString &FrmOrvik::SaveError() const
{
    return m_saveError;
}

ChanTable &FrmOrvik::Table()
{
    return m_table;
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

const std::string &FrmOrvik::Message() const
{
    return m_message;
}

FrmTcpClient *FrmOrvik::LinkWindow() const
{
    return m_link;
}

FrmDagoverzicht *FrmOrvik::Overview() const
{
    return m_overview;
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
    m_overview = new FrmDagoverzicht(this);
    for (int i = 1; i <= ChanCount; ++i) {
        const auto show = [this, i] { m_overview->ShowRow(i, Row(i).TbxName->text(), Row(i).Schedule()); };
        show();
        connect(&Row(i), &ChanRow::ScheduleChanged, m_overview, show);
    }
    m_overview->SetMinute(m_tijdNu);
    m_overview->ShowControllerLine(m_link->ControllerLine());
    connect(m_link, &FrmTcpClient::ControllerLineChanged, m_overview, &FrmDagoverzicht::ShowControllerLine);
    // Undo, redo, Ctrl+D and Ctrl+L work there as here.
    m_overview->addActions(actions());
    // The drag sets the time through the row's spinner; the whole drag is one step.
    connect(m_overview, &FrmDagoverzicht::EndDragged, this, [this](int i, TimeSpinner spinner, std::int16_t minute) {
        m_dragging = true;
        Row(i).SetTime(spinner, minute);
    });
    connect(m_overview, &FrmDagoverzicht::DragFinished, this, &FrmOrvik::EndDrag);
    connect(m_overview, &FrmDagoverzicht::RowActivated, this, &FrmOrvik::FocusRow);
    connect(m_overview, &FrmDagoverzicht::SchedulesPasted, this,
        [this](int first, const std::vector<RowSchedule> &rows) { PasteSchedules(m_overview, first, rows, true); });
}

void FrmOrvik::EndDrag()
{
    if (std::exchange(m_dragging, false))
        RecordStep(-1);
}

void FrmOrvik::PasteSchedules(QWidget *from, int first, const std::vector<RowSchedule> &rows, bool withMode)
{
    if (first + int(rows.size()) - 1 > ChanCount) {
        RefusalLine::Tell(from,
            QCoreApplication::translate("FrmOrvik", "%1 schedule lines do not fit from row %2 down; nothing was pasted")
                .arg(rows.size())
                .arg(QString::fromStdString(ChanName(first))));
        return;
    }
    std::vector<ScriptLine> lines;
    for (std::size_t k = 0; k < rows.size(); ++k)
        lines.push_back({first + int(k), rows[k]});
    if (const auto refusal = ApplySchedules(lines, withMode))
        RefusalLine::Tell(from, *refusal);
}

std::optional<QString> FrmOrvik::ApplySchedules(const std::vector<ScriptLine> &lines, bool withMode)
{
    if (Busy())
        return QCoreApplication::translate("FrmOrvik", "A change is still under way; nothing was pasted");
    // A row's schedule put back shows its four times again, over whatever
    // was typed there and not entered, as a script's apply may do at any
    // moment: the user is told of it rather than find the typing gone.
    QStringList dropped;
    for (const ScriptLine &line : lines)
        for (const TimeBox *box :
            {Row(line.Row).TbxAan1, Row(line.Row).TbxUit1, Row(line.Row).TbxAan2, Row(line.Row).TbxUit2})
            if (box->Edited())
                dropped << QCoreApplication::translate("FrmOrvik", "\"%1\" in %2")
                               .arg(box->text().trimmed(), box->accessibleName());
    m_restoring = true;
    m_form.Rows.Apply(lines, withMode);
    m_restoring = false;
    RecordStep(-1);
    if (!dropped.isEmpty())
        RefusalLine::Tell(this,
            QCoreApplication::translate(
                "FrmOrvik", "The schedule was set from outside: what was typed and not entered (%1) gave way to it")
                .arg(dropped.join(QStringLiteral(", "))));
    return std::nullopt;
}

QString FrmOrvik::ScheduleLines() const
{
    return m_form.Rows.Lines();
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
    ::MakeMessage(m_table, m_message);
}

void FrmOrvik::UpDateLicht(std::uint8_t NewLichtValue)
{
    m_lichtNivo = NewLichtValue;
    m_form.TbxLicht->setText(QString::number(NewLichtValue));
}

void FrmOrvik::Tick()
{
    const ClockTime now = m_clock();
    m_form.TbxCurrentTime->setText(QString::fromStdString(ClockText(now.hour, now.minute, now.second)));
    // Keeps the text from scrolling to an end-of-text cursor by a pixel.
    m_form.TbxCurrentTime->setCursorPosition(0);
    m_tijdNu = MinuteOfDay(now);

    for (int i = 1; i <= ChanCount; ++i) {
        switch (ChanOnShowAt(m_table, i, m_tijdNu)) {
        case ChanOnShow::Checked:
            Row(i).CbxChanOn->setChecked(true);
            break;
        case ChanOnShow::Unchecked:
            Row(i).CbxChanOn->setChecked(false);
            break;
        case ChanOnShow::Unchanged:
            break;
        }
    }

    MakeMessage();
    SendMessageIfConnected();
    if (m_link)
        m_link->Offer(m_message, Busy(), now);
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
    if (event->type() == QEvent::Paint && !m_linkPlaced) {
        m_linkPlaced = true;
        QTimer::singleShot(0, this, [this] { PlaceLinkWindow(); });
    }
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
        if (Busy()) {
            m_closeWaits = true;
            event->ignore();
            return;
        }
        // A time typed into a box and not applied yet is saved applied, as
        // leaving the box would; a text that is no time is dropped.
        if (auto *box = qobject_cast<TimeBox *>(focusWidget()))
            box->Apply(false);
        EndDrag();
        MakeMessage();
        if (m_question && !m_unwatched) {
            event->ignore();
            return;
        }
        if (m_atClose == AtClose::Ask && !m_unwatched && m_loaded && m_link && m_link->ControllerLacks(m_message)) {
            AskAtClose();
            event->ignore();
            return;
        }
        // Shutdown. The close is never refused, only put off while a reaction
        // runs, or while the last changes go out, or while the user is asked
        // whether they should. Unless loaded, the file is left as it was.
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
                m_atClose == AtClose::Send)) {
            m_sendingAtEnd = true;
            hide();
            if (m_overview)
                m_overview->hide();
            event->ignore();
            return;
        }
    }
    if (m_question)
        m_question->hide();
    UnloadLinkWindow();
    if (m_overview)
        m_overview->close();
    event->accept();
}

void FrmOrvik::AskAtClose()
{
    m_question = new QMessageBox(QMessageBox::Question, QStringLiteral("Timers"),
        QCoreApplication::translate("FrmOrvik", "The controller has not been sent the last changes."),
        QMessageBox::NoButton, this);
    m_question->setInformativeText(QCoreApplication::translate("FrmOrvik",
        "Send them now and then close, once the controller answers or after 3 seconds; close without sending "
        "them; or cancel and go back to the schedule. Unsent, they go with the next connect."));
    QPushButton *send
        = m_question->addButton(QCoreApplication::translate("FrmOrvik", "&Send and close"), QMessageBox::AcceptRole);
    QPushButton *leave = m_question->addButton(
        QCoreApplication::translate("FrmOrvik", "Close &without sending"), QMessageBox::DestructiveRole);
    m_question->addButton(QMessageBox::Cancel);
    m_question->setDefaultButton(send);
    m_question->setAttribute(Qt::WA_DeleteOnClose);
    connect(m_question, &QMessageBox::finished, this, [this, send, leave] {
        const QAbstractButton *clicked = std::exchange(m_question, nullptr)->clickedButton();
        m_atClose = clicked == send ? AtClose::Send : clicked == leave || m_unwatched ? AtClose::Leave : AtClose::Ask;
        if (m_atClose != AtClose::Ask)
            QTimer::singleShot(0, this, [this] { close(); });
    });
    m_question->open();
}

void FrmOrvik::EndsUnwatched()
{
    m_unwatched = true;
}

void FrmOrvik::ConnectRows()
{
    for (int i = 1; i <= ChanCount; ++i) {
        ChanRow *row = &Row(i);
        connect(row, &ChanRow::Settled, this, [this, row] {
            RecordStep(row->StepKey(), row);
            m_history->RunWaiting();
            CloseIfItWaited();
        });
        connect(row, &ChanRow::ModeChosen, this, [this] { RecordStep(-1); });
        connect(row, &ChanRow::SchedulesPasted, this,
            [this, i](const std::vector<RowSchedule> &rows) { PasteSchedules(this, i, rows, false); });
        connect(row->TbxName, &QLineEdit::editingFinished, this, [this, row] {
            RecordStep(-1);
            // The box's own undo would now take back what is a step of the
            // schedule's: its history ends here.
            const int caret = row->TbxName->cursorPosition();
            row->TbxName->setText(row->TbxName->text());
            row->TbxName->setCursorPosition(caret);
        });
    }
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
    m_loading = true;
    m_form.Rows.Load(records);
    m_loading = false;
    m_history->Settle();
    m_form.Rows.BoundDescriptions();
    for (const ChanRow *row : m_form.Rows)
        connect(row->TbxName, &QLineEdit::textChanged, this, [this] { m_form.Rows.BoundDescriptions(); });
    return {};
}

void FrmOrvik::RecordStep(int mergeKey, const ChanRow *stepped)
{
    // Not the start-up; a reaction that still runs is recorded at its end.
    if (!m_loaded || m_restoring || m_dragging || Busy())
        return;
    const std::vector<RowChange> changes = m_history->Record(mergeKey);
    if (changes.empty())
        return;
    RefusalLine::Withdraw(this);
    bool timed = false;
    for (const RowChange &change : changes)
        // What a change moved beside the time that was changed is marked.
        for (TimeSpinner spinner : TimeSpinners)
            if (TimeField(change.Before.Fields, spinner) != TimeField(change.After.Fields, spinner)) {
                timed = true;
                if (!(stepped == &Row(change.Row) && spinner == stepped->StepSpinner()))
                    Row(change.Row).MarkMoved(spinner);
            }
    // A time typed, stepped, dragged or pasted is spoken with all it moved,
    // which a reader would not tell; a mode or a description it tells itself.
    if (timed)
        Notice::Announce(m_history->Spoken(changes));
}

QUndoStack *FrmOrvik::History() const
{
    return m_history->Stack();
}

void FrmOrvik::Undo()
{
    EndDrag();
    m_history->Step(true);
}

void FrmOrvik::Redo()
{
    EndDrag();
    m_history->Step(false);
}

void FrmOrvik::WriteIniFile()
{
    if (!m_loaded)
        return;
    QString notice;
    m_saveError = m_iniFile->Save(m_form.Rows.Records(), &notice).value_or(QString());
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

void FrmOrvik::UnloadLinkWindow()
{
    if (m_link)
        m_link->Unload();
}

bool FrmOrvik::Busy() const
{
    return m_loading || m_form.Rows.Reacting();
}

void FrmOrvik::CloseIfItWaited()
{
    if (Busy())
        return;
    // Queued: the code that set the spinner, a key or a click, finishes first.
    if (std::exchange(m_closeWaits, false))
        QTimer::singleShot(0, this, [this] { close(); });
}

void FrmOrvik::SendMessageIfConnected()
{
    if (m_link && m_link->Connected())
        m_link->SendData(m_message);
}
