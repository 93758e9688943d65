// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/frmorvik.h"

#include "link/frmtcpclient.h"
#include "link/schedulemessage.h"
#include "schedule/rowline.h"
#include "schedule/scriptlines.h"
#include "schedule/tick.h"
#include "schedule/timeformats.h"
#include "schedule/windows1252.h"
#include "settings/settingsrecord.h"
#include "ui/cachedpanelstyle.h"
#include "ui/chanrow.h"
#include "ui/columnhelp.h"
#include "ui/designscroll.h"
#include "ui/frmdagoverzicht.h"
#include "ui/placement.h"
#include "ui/schedulehistory.h"
#include "ui/timebox.h"
#include "widgets/help.h"
#include "widgets/notice.h"
#include "widgets/readonlybox.h"
#include "widgets/refusalline.h"
#include "widgets/twips.h"
#include "widgets/windowfont.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStyleFactory>
#include <QTimer>
#include <QUndoStack>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

namespace {

constexpr int HeaderTop = 120;
constexpr int RowHeight = 600;

constexpr int RowTop(int i)
{
    return 550 * i - 200;
}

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

FrmOrvik::FrmOrvik(Clock clock, IniFile file, const LinkEndpoints &endpoints, StateFile state, QWidget *parent)
    : QWidget(parent)
    , m_clock(std::move(clock))
    , m_iniFile(std::move(file))
    , m_endpoints(endpoints)
    , m_stateFile(std::move(state))
{
    setFont(ArialFont(8.25));
    setWindowTitle(QStringLiteral("Timers"));
    resize(Twips(ClientWidth), Twips(ClientHeight));
    m_scroll = new DesignScroll(this, size());
    BuildFixedControls();

    TimerUpdate = new QTimer(this);
    TimerUpdate->setInterval(1000);
    connect(TimerUpdate, &QTimer::timeout, this, &FrmOrvik::Tick);

    // Start-up, strictly in this order; Load() goes on from here.
    BuildRows();
    Row(1).OptAan->setChecked(true);

    // After the rows, last in the Tab chain; the window it opens is made when first asked for.
    ButtDagoverzicht = new QPushButton(QStringLiteral("Dagoverzicht"), this);
    ButtDagoverzicht->setGeometry(TwipsRect(240, 9240, 1575, 525));
    SetHelp(ButtDagoverzicht,
        QStringLiteral("Opens the day's overview, Ctrl+D: every switch's day as bars over the "
                       "hours, to read at a glance, drag, copy and paste."));
    connect(ButtDagoverzicht, &QPushButton::clicked, this, &FrmOrvik::ShowOverview);
    m_overviewKey = new QAction(this);
    m_overviewKey->setShortcut(Qt::CTRL | Qt::Key_D);
    connect(m_overviewKey, &QAction::triggered, this, &FrmOrvik::ShowOverview);
    m_linkKey = new QAction(this);
    m_linkKey->setShortcut(Qt::CTRL | Qt::Key_L);
    connect(m_linkKey, &QAction::triggered, this, [this] {
        if (m_link)
            m_link->BringToFront();
    });

    m_history = new ScheduleHistory(
        {[this] { return State(); }, [this](int i, const RowState &state) { Row(i).Restore(state); },
            [this](const RowChange &change) { return Row(change.Row).Changes(change.Before, change.After); },
            [this] { return Busy(); }},
        this);
    auto *undo = new QAction(this);
    undo->setShortcuts(QKeySequence::Undo);
    connect(undo, &QAction::triggered, this, &FrmOrvik::Undo);
    auto *redo = new QAction(this);
    QList<QKeySequence> redoKeys = QKeySequence::keyBindings(QKeySequence::Redo);
    if (!redoKeys.contains(QKeySequence(Qt::CTRL | Qt::Key_Y)))
        redoKeys << QKeySequence(Qt::CTRL | Qt::Key_Y);
    redo->setShortcuts(redoKeys);
    connect(redo, &QAction::triggered, this, &FrmOrvik::Redo);
    // Anywhere in this window: the text boxes take the keys only while they
    // have typing of their own to undo.
    for (QAction *action : {undo, redo, m_overviewKey, m_linkKey}) {
        action->setShortcutContext(Qt::WindowShortcut);
        addAction(action);
    }
}

FrmOrvik::~FrmOrvik()
{
    // The rows die with QWidget's part of this window, their boxes losing
    // the focus as they go: nothing of theirs may reach this part of it.
    for (ChanRow *row : m_rows) {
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
    Q_ASSERT(i >= 1 && i <= ChanCount);
    return *m_rows[static_cast<std::size_t>(i - 1)];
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
    connect(m_overview, &FrmDagoverzicht::EndDragged, this, &FrmOrvik::DragTime);
    connect(m_overview, &FrmDagoverzicht::DragFinished, this, &FrmOrvik::EndDrag);
    connect(m_overview, &FrmDagoverzicht::RowActivated, this, &FrmOrvik::FocusRow);
    connect(m_overview, &FrmDagoverzicht::SchedulesPasted, this,
        [this](int first, const std::vector<RowSchedule> &rows) { PasteSchedules(first, rows, true); });
}

void FrmOrvik::DragTime(int i, TimeSpinner spinner, std::int16_t minute)
{
    m_dragging = true;
    Row(i).SetTime(spinner, minute);
}

void FrmOrvik::EndDrag()
{
    if (std::exchange(m_dragging, false))
        RecordStep(-1);
}

void FrmOrvik::PasteSchedules(int first, const std::vector<RowSchedule> &rows, bool withMode)
{
    if (first + int(rows.size()) - 1 > ChanCount) {
        RefusalLine::Tell(this,
            QStringLiteral("%1 schedule lines do not fit from row %2 down; nothing was pasted")
                .arg(rows.size())
                .arg(QString::fromStdString(ChanName(first))));
        return;
    }
    std::vector<ScriptLine> lines;
    for (std::size_t k = 0; k < rows.size(); ++k)
        lines.push_back({first + int(k), rows[k]});
    if (const auto refusal = ApplySchedules(lines, withMode))
        RefusalLine::Tell(this, *refusal);
}

std::optional<QString> FrmOrvik::ApplySchedules(const std::vector<ScriptLine> &lines, bool withMode)
{
    if (Busy())
        return QStringLiteral("A change is still under way; nothing was pasted");
    m_restoring = true;
    for (const ScriptLine &line : lines) {
        ChanRow &row = Row(line.Row);
        row.Restore({Applied(row.Schedule(), line.Schedule, withMode), row.TbxName->text()});
    }
    m_restoring = false;
    RecordStep(-1);
    return std::nullopt;
}

QString FrmOrvik::ScheduleLines() const
{
    std::array<std::pair<std::string, Chan>, ChanCount> rows;
    for (std::size_t k = 0; k < rows.size(); ++k)
        rows[k] = {m_rows[k]->TbxName->text().toStdString(), m_rows[k]->Schedule()};
    return QString::fromStdString(RowLines(rows));
}

void FrmOrvik::FocusRow(int i)
{
    if (isMinimized())
        showNormal();
    raise();
    activateWindow();
    // Its time selected, as Tab would leave it: what is typed replaces it.
    Row(i).TbxAan1->setFocus(Qt::OtherFocusReason);
    Row(i).TbxAan1->selectAll();
    if (m_scroll->Area())
        m_scroll->Area()->ensureWidgetVisible(Row(i).TbxAan1);
}

void FrmOrvik::MakeMessage()
{
    ::MakeMessage(m_table, m_message);
}

void FrmOrvik::UpDateLicht(std::uint8_t NewLichtValue)
{
    m_lichtNivo = NewLichtValue;
    TbxLicht->setText(QString::number(NewLichtValue));
}

void FrmOrvik::Tick()
{
    const ClockTime now = m_clock();
    TbxCurrentTime->setText(QString::fromStdString(ClockText(now.hour, now.minute, now.second)));
    // Keeps the text from scrolling to an end-of-text cursor by a pixel.
    TbxCurrentTime->setCursorPosition(0);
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
    const QScrollBar *bar = m_scroll->Area() ? m_scroll->Area()->horizontalScrollBar() : nullptr;
    const bool inFront
        = ::PlaceLinkWindow(screen()->availableGeometry(), schedule, bar && bar->isVisible() ? bar->height() : 0, link);
    // A window's move sets where its frame goes, once the window manager has told the frame.
    if (schedule != frameGeometry())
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
        // Shutdown. The close is never refused, only put off while a reaction
        // runs, or while the last changes go out. Unless loaded, the file is
        // left as it was.
        WriteIniFile();
        MakeMessage();
        // Hidden meanwhile, this window's close no longer ends the program
        // as the last window's close does: it quits it.
        if (m_loaded && m_link && m_link->HoldEndForSend(m_message, [this] {
                close();
                QCoreApplication::quit();
            })) {
            m_sendingAtEnd = true;
            hide();
            if (m_overview)
                m_overview->hide();
            event->ignore();
            return;
        }
    }
    UnloadLinkWindow();
    if (m_overview)
        m_overview->close();
    event->accept();
}

void FrmOrvik::BuildFixedControls()
{
    const auto addBigBox = [this](const QString &text, int left, int width, const QString &name) {
        QLineEdit *box = ReadOnlyBox(this, text, TwipsRect(left, 9240, width, 525), name, ArialFont(18, true));
        // A line edit pads its text by two pixels a side inside the frame; the
        // clock text needs those pixels to show whole in its box.
        box->setTextMargins(-2, 0, -2, 0);
        return box;
    };
    TbxCurrentTime = addBigBox(QStringLiteral("Tijd"), 3960, 1455, QStringLiteral("Current time"));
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
    panels->setParent(this);
    TbxCurrentTime->setStyle(panels);
    TbxCurrentTime->setAttribute(Qt::WA_OpaquePaintEvent);
    TbxLicht = addBigBox(QStringLiteral("Licht"), 9840, 975, QStringLiteral("Light level"));
    // Why a time or a paste was refused, for a moment.
    (new RefusalLine(this))->setGeometry(TwipsRect(240, RefusalTop, ClientWidth - 480, 255));

    // A width of 0 fits the label to its text from its left.
    // A label before its box: its word ends where the design's box for it
    // ends, and it has room to spare to the left, so that it shows whole at
    // any scale without being measured.
    const auto addLabel = [this](const QString &text, int left, int top, int width) {
        auto *label = new QLabel(text, this);
        label->setGeometry(TwipsRect(left - width, top, 2 * width, 255));
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        return label;
    };
    const QString clockHelp = QStringLiteral("The time now, by this computer's clock.");
    const QString lightHelp = QStringLiteral("The light level now, for light mode; the program measures none "
                                             "itself.");
    SetHelp(TbxCurrentTime, clockHelp);
    SetHelp(addLabel(QStringLiteral("Tijd Nu"), 3360, 9360, 495), clockHelp);
    SetHelp(TbxLicht, lightHelp);
    SetHelp(addLabel(QStringLiteral("Licht nivo"), 9000, 9360, 735), lightHelp);
    // Read-only: the Tab chain holds what can be changed.
    TbxCurrentTime->setFocusPolicy(Qt::ClickFocus);
    TbxLicht->setFocusPolicy(Qt::ClickFocus);

    AddColumnHeads(this, HeaderTop, ChanRowDescriptionEnd, ClientWidth);
}

void FrmOrvik::BuildRows()
{
    for (int i = 1; i <= ChanCount; ++i) {
        auto *row = new ChanRow(i, m_table[i], this);
        row->setGeometry(TwipsRect(120, RowTop(i), 12375, RowHeight));
        row->SetCaption();
        m_rows[static_cast<std::size_t>(i - 1)] = row;
        connect(row, &ChanRow::Settled, this, [this, row] {
            RecordStep(row->StepKey(), row);
            m_history->RunWaiting();
            CloseIfItWaited();
        });
        connect(row, &ChanRow::ModeChosen, this, [this] { RecordStep(-1); });
        connect(row, &ChanRow::SchedulesPasted, this,
            [this, i](const std::vector<RowSchedule> &rows) { PasteSchedules(i, rows, false); });
        connect(row->TbxName, &QLineEdit::editingFinished, this, [this, row] {
            RecordStep(-1);
            // The box's own undo would now take back what is a step of the
            // schedule's: its history ends here.
            const int caret = row->TbxName->cursorPosition();
            row->TbxName->setText(row->TbxName->text());
            row->TbxName->setCursorPosition(caret);
        });
        row->OptAan->setChecked(true);
    }
}

QString FrmOrvik::ReadIniFile()
{
    // The whole file is read and checked before any row changes, so a
    // damaged file changes nothing.
    SettingsRecords records;
    QString notice;
    if (const auto report = m_iniFile.Load(records, &notice))
        return *report;
    if (!notice.isEmpty())
        std::fprintf(stderr, "timers: %s\n", qPrintable(notice));
    m_loadNotice = notice;
    m_loading = true;
    for (int i = 1; i <= ChanCount; ++i) {
        const SettingsRecord &record = records[static_cast<std::size_t>(i - 1)];
        Row(i).Load(QString::fromStdU16String(DecodeWindows1252(record.Name)), record.Fields);
    }
    m_loading = false;
    m_history->Settle();
    BoundDescriptions();
    for (const ChanRow *row : m_rows)
        connect(row->TbxName, &QLineEdit::textChanged, this, &FrmOrvik::BoundDescriptions);
    return {};
}

void FrmOrvik::BoundDescriptions()
{
    qsizetype total = 0;
    for (const ChanRow *row : m_rows)
        total += row->TbxName->text().size();
    for (ChanRow *row : m_rows)
        row->SetDescriptionRoom(qsizetype(IniFile::MaxDescriptions) - (total - row->TbxName->text().size()));
}

std::array<RowState, ChanCount> FrmOrvik::State() const
{
    std::array<RowState, ChanCount> state;
    for (int i = 1; i <= ChanCount; ++i) {
        const ChanRow &row = *m_rows[static_cast<std::size_t>(i - 1)];
        state[static_cast<std::size_t>(i - 1)] = {row.Schedule(), row.TbxName->text()};
    }
    return state;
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
    SettingsRecords records;
    for (int i = 1; i <= ChanCount; ++i)
        records[static_cast<std::size_t>(i - 1)]
            = {EncodeWindows1252(Row(i).TbxName->text().toStdU16String()), Row(i).Schedule()};
    QString notice;
    m_saveError = m_iniFile.Save(records, &notice).value_or(QString());
    if (!notice.isEmpty())
        std::fprintf(stderr, "timers: %s\n", qPrintable(notice));
}

void FrmOrvik::ShowLinkWindow()
{
    m_link = new FrmTcpClient(m_endpoints, m_stateFile, this);
    // Its line as the loaded schedule makes it, before the first tick.
    MakeMessage();
    m_link->SetSchedule(m_message, m_clock());
    m_link->addActions({m_overviewKey, m_linkKey});
    m_link->show();
}

void FrmOrvik::UnloadLinkWindow()
{
    if (m_link)
        m_link->Unload();
}

bool FrmOrvik::Busy() const
{
    return m_loading
        || std::any_of(m_rows.begin(), m_rows.end(), [](const ChanRow *row) { return row && row->Reacting(); });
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
