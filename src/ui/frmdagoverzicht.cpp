// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/frmdagoverzicht.h"

#include "link/controllerrecord.h"
#include "ui/dayrow.h"
#include "widgets/help.h"
#include "widgets/refusalline.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int Margin = 8;
// Up or down a page: a group of four switches.
constexpr int Page = 4;

// Read at every row a reader comes to: short.
const QString RowHelp = QStringLiteral(
    "Drag a bar's end to set that time, by the minute with Shift; Enter goes to the row in the schedule window; "
    "Ctrl+C copies its schedule as text, Ctrl+V puts such text on it.");

} // namespace

FrmDagoverzicht::FrmDagoverzicht(QWidget *parent)
    : QWidget(parent, Qt::Window)
{
    // Its font is the desktop's: a window does not take its parent's.
    setWindowTitle(QStringLiteral("Dagoverzicht"));
    setAccessibleName(QStringLiteral("Day overview"));
    setAccessibleDescription(
        QStringLiteral("The whole schedule as a picture of the day, one row a switch, kept up to date with the "
                       "schedule window."));

    const QFontMetrics metrics = fontMetrics();
    auto *layout = new QVBoxLayout(this);
    // Above the rows, room for the hours.
    layout->setContentsMargins(Margin, Margin + metrics.height(), Margin, Margin);
    layout->setSpacing(1);
    const int barLeft = metrics.horizontalAdvance(QStringLiteral("III 4")) + metrics.averageCharWidth() * 22;
    const int nextWidth = metrics.horizontalAdvance(QStringLiteral("on at 00:00 tomorrow")) + 3 * Margin;
    for (int i = 1; i <= ChanCount; ++i) {
        auto *row = new DayRow(i, QString::fromStdString(ChanName(i)), this);
        row->SetColumns(barLeft, nextWidth);
        row->setAccessibleDescription(RowHelp);
        layout->addWidget(row);
        m_rows[static_cast<std::size_t>(i - 1)] = row;
        connect(row, &DayRow::EndDragged, this,
            [this, i](TimeSpinner end, std::int16_t minute) { emit EndDragged(i, end, minute); });
        connect(row, &DayRow::DragFinished, this, &FrmDagoverzicht::DragFinished);
        connect(row, &DayRow::Activated, this, [this, i] { emit RowActivated(i); });
        connect(row, &DayRow::Clicked, this,
            [this, i](Qt::KeyboardModifiers modifiers) { Select(modifiers & Qt::ShiftModifier ? m_anchor : i, i); });
    }
    LblController = new QLabel(this);
    LblController->setContentsMargins(0, Margin / 2, 0, 0);
    Explain(LblController, QString::fromLatin1(ControllerRecord::Help));
    layout->addWidget(LblController);

    auto *copy = new QAction(this);
    copy->setShortcuts(QKeySequence::Copy);
    connect(copy, &QAction::triggered, this, &FrmDagoverzicht::Copy);
    auto *paste = new QAction(this);
    paste->setShortcuts(QKeySequence::Paste);
    connect(paste, &QAction::triggered, this, &FrmDagoverzicht::Paste);
    addActions({copy, paste});
    Select(1, 1);
}

void FrmDagoverzicht::ShowRow(int i, const QString &name, const Chan &chan)
{
    Row(i).SetSchedule(name, chan);
}

void FrmDagoverzicht::SetMinute(std::int16_t now)
{
    for (DayRow *row : m_rows)
        row->SetMinute(now);
}

void FrmDagoverzicht::ShowControllerLine(const QString &line)
{
    if (line != LblController->text())
        LblController->setText(line);
}

DayRow &FrmDagoverzicht::Row(int i)
{
    Q_ASSERT(i >= 1 && i <= ChanCount);
    return *m_rows[static_cast<std::size_t>(i - 1)];
}

int FrmDagoverzicht::SelectionFirst() const
{
    return std::min(m_anchor, m_current);
}

int FrmDagoverzicht::SelectionLast() const
{
    return std::max(m_anchor, m_current);
}

void FrmDagoverzicht::Select(int anchor, int current)
{
    m_anchor = std::clamp(anchor, 1, ChanCount);
    m_current = std::clamp(current, 1, ChanCount);
    for (int i = 1; i <= ChanCount; ++i)
        Row(i).SetSelected(i >= SelectionFirst() && i <= SelectionLast());
    Row(m_current).setFocus(Qt::OtherFocusReason);
}

void FrmDagoverzicht::Copy()
{
    QStringList lines;
    for (int i = SelectionFirst(); i <= SelectionLast(); ++i)
        lines << QString::fromStdString(
            RowLine(Row(i).Label().toStdString(), Row(i).Name().toStdString(), Row(i).Schedule()));
    QApplication::clipboard()->setText(lines.join(u'\n'));
}

void FrmDagoverzicht::Paste()
{
    auto rows = ReadRowLines(QApplication::clipboard()->text().toStdString());
    const int first = SelectionFirst();
    // One line goes on every selected row; several go from the first down.
    if (rows && rows->size() == 1)
        rows->resize(std::size_t(SelectionLast() - first + 1), rows->front());
    if (!rows) {
        RefusalLine::Tell(this,
            QStringLiteral("The clipboard holds no schedule line such as \"I 3 Drie: timer 07:00-08:00 "
                           "18:00-19:00\", or its times are out of order; nothing was pasted"));
        return;
    }
    emit SchedulesPasted(first, *rows);
}

QRect FrmDagoverzicht::PlaceBeside(
    const QRect &screen, const std::vector<QRect> &others, const QSize &size, const QSize &least)
{
    const auto free = [&](const QRect &place) {
        return screen.contains(place)
            && std::none_of(others.begin(), others.end(), [&place](const QRect &o) { return o.intersects(place); });
    };
    // Whole where it fits so, else made smaller down to least: the picture scales.
    for (const QSize wanted : {size, least})
        for (const QRect &other : others) {
            // Each side of the other window: the room there; the place stands in its corner by the window.
            const QRect sides[] = {QRect(QPoint(other.right() + 1, other.top()), screen.bottomRight()),
                QRect(QPoint(other.left(), other.bottom() + 1), screen.bottomRight()),
                QRect(QPoint(screen.left(), other.top()), QPoint(other.left() - 1, screen.bottom())),
                QRect(screen.topLeft(), QPoint(screen.right(), other.top() - 1))};
            for (std::size_t side = 0; side < std::size(sides); ++side) {
                const QRect &room = sides[side];
                const QSize fitted = size.boundedTo(room.size());
                if (fitted.width() < wanted.width() || fitted.height() < wanted.height())
                    continue;
                QRect place(room.topLeft(), fitted);
                if (side == 2)
                    place.moveRight(room.right());
                if (side == 3)
                    place.moveBottomLeft(QPoint(other.left(), room.bottom()));
                if (free(place))
                    return place;
            }
        }
    QRect place(QPoint(), size.boundedTo(screen.size()));
    place.moveBottomRight(screen.bottomRight());
    return place;
}

bool FrmDagoverzicht::event(QEvent *event)
{
    return ShowHelpTip(this, event) || QWidget::event(event);
}

void FrmDagoverzicht::keyPressEvent(QKeyEvent *event)
{
    int next = 0;
    switch (event->key()) {
    case Qt::Key_Up:
        next = m_current - 1;
        break;
    case Qt::Key_Down:
        next = m_current + 1;
        break;
    case Qt::Key_PageUp:
        next = m_current - Page;
        break;
    case Qt::Key_PageDown:
        next = m_current + Page;
        break;
    case Qt::Key_Home:
        next = 1;
        break;
    case Qt::Key_End:
        next = ChanCount;
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        emit RowActivated(m_current);
        return;
    case Qt::Key_Escape:
        close();
        return;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    Select(event->modifiers() & Qt::ShiftModifier ? m_anchor : next, next);
}

void FrmDagoverzicht::paintEvent(QPaintEvent *)
{
    // The hours over the first row's bar, as often as their numbers fit.
    const DayRow &first = Row(1);
    const QRectF bar = first.BarRect().translated(first.pos());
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
            QRectF(x - width / 2, bar.top() - metrics.height() - 1, width, metrics.height()), Qt::AlignCenter, text);
    }
}
