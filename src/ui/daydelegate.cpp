// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/daydelegate.h"

#include "schedule/dayplan.h"
#include "schedule/timeformats.h"
#include "ui/daymodel.h"
#include "widgets/controlpictures.h"
#include "widgets/tint.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

constexpr int Margin = 4;
// The bar's hours at the width the window opens with.
constexpr int HourWidth = 24;
// And at its smallest.
constexpr int MinHourWidth = 8;

const DayModel &ModelOf(const QModelIndex &index)
{
    return *static_cast<const DayModel *>(index.model());
}

} // namespace

DayDelegate::DayDelegate(int barLeft, int nextWidth, QAbstractItemView *view)
    : QStyledItemDelegate(view)
    , m_view(view)
    , m_barLeft(barLeft)
    , m_nextWidth(nextWidth)
{
    // The pointer shows where an end can be taken.
    view->viewport()->setMouseTracking(true);
}

void DayDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const DayModel &model = ModelOf(index);
    const int i = DayModel::RowOf(index);
    const Chan &chan = model.Schedule(i);
    const QRect &rect = option.rect;
    const QPalette &colours = option.palette;
    const QFontMetrics &metrics = option.fontMetrics;
    const QColor base = colours.color(QPalette::Base);
    const QColor text = colours.color(QPalette::Text);
    painter->save();
    painter->fillRect(
        rect, option.state & QStyle::State_Selected ? Tint(base, colours.color(QPalette::Highlight)) : base);

    // The label, then as much of the description as fits before the bar.
    painter->setPen(text);
    const int labelWidth = metrics.horizontalAdvance(QStringLiteral("III 4")) + 2 * Margin;
    painter->drawText(QRect(rect.left() + Margin, rect.top(), labelWidth, rect.height()),
        Qt::AlignLeft | Qt::AlignVCenter, model.Label(i));
    const QRect name(
        rect.left() + Margin + labelWidth, rect.top(), std::max(0, m_barLeft - labelWidth - 3 * Margin), rect.height());
    const QString &description = model.Name(i);
    if (HoldsControlPictures(description))
        painter->setFont(WithControlPictures(painter->font()));
    painter->drawText(name, Qt::AlignLeft | Qt::AlignVCenter,
        painter->fontMetrics().elidedText(description, Qt::ElideRight, name.width()));

    const QRectF bar = BarRect(rect);
    const QColor empty = colours.color(QPalette::AlternateBase);
    painter->fillRect(bar, empty);
    const DayKind kind = DayKindOf(chan.ChanMode);
    if (kind == DayKind::NotSwitched)
        painter->fillRect(bar, QBrush(Mix(empty, text, 0.4F), Qt::BDiagPattern));
    for (const DaySpan span : DaySpans(chan))
        painter->fillRect(
            QRectF(QPointF(MinuteX(rect, span.From), bar.top()), QPointF(MinuteX(rect, span.To), bar.bottom())),
            colours.color(QPalette::Highlight));
    // The hours, every sixth darker, over the spans so that they can be read off.
    for (int hour = 0; hour <= 24; ++hour) {
        painter->setPen(QPen(Mix(empty, text, hour % 6 == 0 ? 0.55F : 0.3F), 0));
        const qreal x = MinuteX(rect, hour * 60);
        painter->drawLine(QPointF(x, bar.top()), QPointF(x, bar.bottom()));
    }
    painter->setPen(QPen(Mix(empty, text, 0.55F), 0));
    painter->drawRect(bar);
    painter->setPen(text);
    if (kind == DayKind::NotSwitched) {
        const QString what = QString::fromStdString(NotSwitchedText(chan.ChanMode));
        painter->drawText(bar, Qt::AlignCenter, metrics.elidedText(what, Qt::ElideRight, int(bar.width())));
    }
    painter->setPen(QPen(text, 2));
    const qreal now = MinuteX(rect, model.Minute());
    painter->drawLine(QPointF(now, rect.top() + 1), QPointF(now, rect.bottom()));

    painter->setPen(text);
    painter->drawText(QRectF(bar.right() + 2 * Margin, rect.top(), m_nextWidth - Margin, rect.height()),
        Qt::AlignLeft | Qt::AlignVCenter, QString::fromStdString(NextChangeText(chan, model.Minute())));

    if (m_dragging && index == m_pressed) {
        // The time the dragged end stands at, beside it, the way the pointer
        // has room for it, so that neither the pointer nor the end hides it.
        const QString time = QString::fromStdString(HourMinute(TimeField(chan, m_dragged)));
        const qreal width = metrics.horizontalAdvance(time) + 2 * Margin;
        const qreal end = MinuteX(rect, TimeField(chan, m_dragged));
        const qreal gap = 4 * Margin;
        const qreal left = end + gap + width <= bar.right() ? end + gap : std::max(bar.left(), end - gap - width);
        const QRectF tip(left, bar.top(), width, bar.height());
        painter->fillRect(tip, colours.color(QPalette::ToolTipBase));
        painter->setPen(colours.color(QPalette::ToolTipText));
        painter->drawText(tip, Qt::AlignCenter, time);
    }
    if (option.state & QStyle::State_HasFocus) {
        QStyleOptionFocusRect focus;
        focus.QStyleOption::operator=(option);
        focus.rect = rect.adjusted(1, 1, -1, -1);
        focus.backgroundColor = base;
        const QWidget *widget = option.widget;
        (widget ? widget->style() : QApplication::style())
            ->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, widget);
    }
    painter->restore();
}

QSize DayDelegate::sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const
{
    // The list makes its rows as wide as itself, never narrower.
    return RowSize(true);
}

QSize DayDelegate::RowSize(bool least) const
{
    return {m_barLeft + 24 * (least ? MinHourWidth : HourWidth) + m_nextWidth + Margin,
        m_view->fontMetrics().height() + 3 * Margin};
}

bool DayDelegate::editorEvent(
    QEvent *event, QAbstractItemModel *, const QStyleOptionViewItem &option, const QModelIndex &index)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove && type != QEvent::MouseButtonRelease)
        return false;
    const auto *mouse = static_cast<QMouseEvent *>(event);
    const qreal x = mouse->position().x();
    const Chan &chan = ModelOf(index).Schedule(DayModel::RowOf(index));
    switch (type) {
    case QEvent::MouseButtonPress:
        if (mouse->button() != Qt::LeftButton)
            return false;
        m_pressedEnds = EndsNear(chan, option.rect, x);
        if (m_pressedEnds.empty())
            return false;
        m_pressed = index;
        m_pressAt = mouse->position();
        m_grabOffset = x - MinuteX(option.rect, TimeField(chan, m_pressedEnds.front()));
        // The row is selected as by any press.
        return false;
    case QEvent::MouseMove:
        if (!(mouse->buttons() & Qt::LeftButton) || !m_pressed.isValid()) {
            if (EndsNear(chan, option.rect, x).empty())
                m_view->viewport()->unsetCursor();
            else
                m_view->viewport()->setCursor(Qt::SizeHorCursor);
            return false;
        }
        if (!m_dragging) {
            // A click on an end moves nothing; so does a shaking hand.
            if (std::abs(x - m_pressAt.x()) < Steady)
                return true;
            // Ends at one place: to the right goes the last of them, to the left the first.
            m_dragged = x > m_pressAt.x() ? m_pressedEnds.back() : m_pressedEnds.front();
            m_dragging = true;
        }
        if (const std::int16_t minute = MinuteAt(option.rect, x - m_grabOffset, mouse->modifiers() & Qt::ShiftModifier);
            minute != TimeField(chan, m_dragged))
            emit EndDragged(DayModel::RowOf(index), m_dragged, minute);
        m_view->update(index);
        return true;
    default:
        if (mouse->button() == Qt::LeftButton)
            Release();
        return false;
    }
}

QModelIndex DayDelegate::Pressed() const
{
    return m_pressed;
}

void DayDelegate::Release()
{
    const QModelIndex pressed = std::exchange(m_pressed, {});
    m_pressedEnds.clear();
    if (!std::exchange(m_dragging, false))
        return;
    m_view->update(pressed);
    emit DragFinished();
}

QRectF DayDelegate::BarRect(const QRect &rect) const
{
    const qreal left = rect.left() + m_barLeft;
    const qreal right = std::max<qreal>(left + 1, rect.left() + rect.width() - m_nextWidth - Margin);
    return {left, qreal(rect.top() + Margin), right - left, qreal(std::max(1, rect.height() - 2 * Margin))};
}

qreal DayDelegate::MinuteX(const QRect &rect, int minute) const
{
    const QRectF bar = BarRect(rect);
    return bar.left() + bar.width() * minute / MinutesPerDay;
}

std::vector<TimeSpinner> DayDelegate::EndsNear(const Chan &chan, const QRect &rect, qreal x) const
{
    if (DayKindOf(chan.ChanMode) != DayKind::Timer)
        return {};
    // Only what shows can be taken: the ends of windows that are not empty.
    std::vector<std::pair<qreal, TimeSpinner>> near;
    const auto consider = [&](TimeSpinner on, TimeSpinner off) {
        if (TimeField(chan, on) >= TimeField(chan, off))
            return;
        for (TimeSpinner end : {on, off})
            if (const qreal distance = std::abs(x - MinuteX(rect, TimeField(chan, end))); distance <= EndReach)
                near.emplace_back(distance, end);
    };
    consider(TimeSpinner::Aan1, TimeSpinner::Uit1);
    consider(TimeSpinner::Aan2, TimeSpinner::Uit2);
    std::vector<TimeSpinner> ends;
    if (near.empty())
        return ends;
    const qreal nearest = std::min_element(near.begin(), near.end())->first;
    for (const auto &[distance, end] : near)
        if (distance <= nearest + 0.5)
            ends.push_back(end);
    return ends;
}

std::int16_t DayDelegate::MinuteAt(const QRect &rect, qreal x, bool fine) const
{
    const QRectF bar = BarRect(rect);
    int minute = int(std::lround((x - bar.left()) * MinutesPerDay / bar.width()));
    if (!fine)
        minute = (minute + Snap / 2) / Snap * Snap;
    return static_cast<std::int16_t>(std::clamp<int>(minute, 0, LastMinute));
}
