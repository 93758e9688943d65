// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/frmdagoverzicht.h"

#include "link/controllerrecord.h"
#include "schedule/chantable.h"
#include "ui/daydelegate.h"
#include "ui/daylist.h"
#include "ui/daymodel.h"
#include "ui/placement.h"
#include "ui/schedulerows.h"
#include "widgets/front.h"
#include "widgets/help.h"
#include "widgets/notice.h"
#include "widgets/refusalline.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace {

constexpr int Margin = 8;

} // namespace

FrmDagoverzicht::FrmDagoverzicht(Schedule &schedule, ScheduleHistory &history, QWidget *parent)
    : QWidget(parent, Qt::Window)
    , m_schedule(schedule)
{
    // Its font is the desktop's: a window does not take its parent's.
    setWindowTitle(QStringLiteral("Dagoverzicht"));
    setAttribute(Qt::WA_AlwaysShowToolTips);
    setAccessibleName(QCoreApplication::translate("FrmDagoverzicht", "Day overview"));
    setAccessibleDescription(QCoreApplication::translate("FrmDagoverzicht",
        "The whole schedule as a picture of the day, one row a switch, kept up to date with the "
        "schedule window."));

    auto *layout = new QVBoxLayout(this);
    // Above the rows, room for the hours.
    layout->setContentsMargins(Margin, Margin + fontMetrics().height(), Margin, Margin);
    m_model = new DayModel(schedule, history, this);
    m_list = new DayList(this);
    m_list->setModel(m_model);
    m_list->setAccessibleName(QCoreApplication::translate("FrmDagoverzicht", "Switches"));
    // Read once, as the list takes the focus, not at every row.
    SetHelp(m_list,
        QCoreApplication::translate("FrmDagoverzicht",
            "Each switch's day. Enter goes to the row in the schedule window; Ctrl+C copies the selected "
            "rows' schedules as text, Ctrl+V puts such text on them; a bar's end can be dragged to set "
            "that time, by the minute with Shift."));
    layout->addWidget(m_list);
    // A reader says "selected" of a row reached by Shift and an arrow in a
    // table, not in a list: rows added to the selection are told here.
    // A run shrunk back to one of its rows, as by Shift and an arrow, is
    // told too; a move off it, to a row the reader reads as it comes, is not.
    connect(m_list->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        const auto [first, last] = std::exchange(m_selected, {m_list->SelectionFirst(), m_list->SelectionLast()});
        const bool shrunk = first != last && m_selected.first >= first && m_selected.first <= last;
        if (m_selected.first != m_selected.second || shrunk)
            Notice::Announce(QCoreApplication::translate("FrmDagoverzicht", "%1 selected").arg(SelectedRows()));
    });
    connect(&m_list->Delegate(), &DayDelegate::DragFinished, this, &FrmDagoverzicht::DragFinished);
    connect(m_list, &DayList::doubleClicked, this,
        [this](const QModelIndex &index) { emit RowActivated(DayModel::RowOf(index)); });
    LblController = new QLabel(this);
    SetHelp(LblController, QCoreApplication::translate("ControllerRecord", ControllerRecord::Help));
    layout->addWidget(LblController);
    layout->addStretch();

    auto *copy = new QAction(this);
    copy->setShortcuts(QKeySequence::Copy);
    connect(copy, &QAction::triggered, this, &FrmDagoverzicht::Copy);
    auto *paste = new QAction(this);
    paste->setShortcuts(QKeySequence::Paste);
    connect(paste, &QAction::triggered, this, &FrmDagoverzicht::Paste);
    addActions({copy, paste});
    m_list->setCurrentIndex(m_model->index(0));
}

void FrmDagoverzicht::SetMinute(std::int16_t now)
{
    m_model->SetMinute(now);
}

void FrmDagoverzicht::ShowControllerLine(const QString &line)
{
    if (line != LblController->text())
        LblController->setText(line);
}

void FrmDagoverzicht::Copy()
{
    QApplication::clipboard()->setText(
        ScheduleLines(m_schedule, m_list->SelectionFirst(), m_list->SelectionLast()).chopped(1));
    Notice::Announce(QCoreApplication::translate("FrmDagoverzicht", "%1 copied").arg(SelectedRows()));
}

QString FrmDagoverzicht::SelectedRows() const
{
    const int first = m_list->SelectionFirst();
    const int last = m_list->SelectionLast();
    return first == last
        ? m_model->Label(first)
        : QCoreApplication::translate("FrmDagoverzicht", "%1 to %2").arg(m_model->Label(first), m_model->Label(last));
}

void FrmDagoverzicht::Paste()
{
    std::string why;
    auto rows = ReadRowLines(QApplication::clipboard()->text().toStdString(), &why);
    const int first = m_list->SelectionFirst();
    // One line goes on every selected row; several go from the first down.
    if (rows && rows->size() == 1)
        rows->resize(std::size_t(m_list->SelectionLast() - first + 1), rows->front());
    if (!rows) {
        RefusalLine::Tell(this,
            QCoreApplication::translate("FrmDagoverzicht",
                "The clipboard holds no schedule line such as \"I 3 Drie: timer 07:00-08:00 "
                "18:00-19:00\"%1; nothing was pasted")
                .arg(why.empty() ? QString() : QStringLiteral(" (%1)").arg(QString::fromStdString(why))));
        return;
    }
    emit SchedulesPasted(first, *rows);
}

void FrmDagoverzicht::ShowBeside(const QRect &screen, const std::vector<QRect> &others, const QSize &frame)
{
    if (!isVisible()) {
        // No smaller than its full size, whose bars take 2 pixels for 5
        // minutes, a drag's step: else in front, where the screen has room.
        const QSize full = sizeHint() + frame;
        const QRect place = PlaceBeside(screen, others, full, full);
        resize(place.size() - frame);
        move(place.topLeft());
    }
    show();
    BringToFront(*this);
}

bool FrmDagoverzicht::event(QEvent *event)
{
    return ShowHelpTip(this, event) || QWidget::event(event);
}

void FrmDagoverzicht::keyPressEvent(QKeyEvent *event)
{
    // The list lets both keys go by.
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        emit RowActivated(DayModel::RowOf(m_list->currentIndex()));
        return;
    case Qt::Key_Escape:
        close();
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

bool FrmDagoverzicht::focusNextPrevChild(bool next)
{
    // Qt asks here too for a first focus, which goes to the list.
    if (!m_list->hasFocus())
        return QWidget::focusNextPrevChild(next);
    // The list is all that Tab reaches here; it says so rather than nothing.
    Notice::Announce(QCoreApplication::translate("FrmDagoverzicht",
        "The overview has only its list: Enter goes to the row in the schedule window, "
        "Escape back to it"));
    return true;
}

void FrmDagoverzicht::paintEvent(QPaintEvent *)
{
    // The hours over the first row's bar, as often as their numbers fit.
    const QRect first = m_list->visualRect(m_model->index(0));
    const QRectF bar = m_list->Delegate().BarRect(first).translated(m_list->viewport()->mapTo(this, QPoint()));
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    const QFontMetrics metrics = fontMetrics();
    const qreal hourWidth = bar.width() / 24;
    int step = 1;
    for (const int s : {1, 2, 3, 6, 12}) {
        step = s;
        if (hourWidth * s >= metrics.horizontalAdvance(QStringLiteral("00")) * 1.6)
            break;
    }
    for (int hour = 0; hour <= 24; hour += step) {
        const qreal x = bar.left() + hourWidth * hour;
        const QString text = QStringLiteral("%1").arg(hour, 2, 10, QLatin1Char('0'));
        const qreal width = metrics.horizontalAdvance(text);
        painter.drawText(
            QRectF(x - width / 2, m_list->y() - metrics.height() - 1, width, metrics.height()), Qt::AlignCenter, text);
    }
}
