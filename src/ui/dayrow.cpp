// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dayrow.h"

#include "schedule/dayplan.h"
#include "schedule/timeformats.h"
#include "widgets/tint.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

#include <algorithm>
#include <cmath>

namespace {

constexpr int Margin = 4;
// The bar's hours at the width the window opens with.
constexpr int HourWidth = 24;
// And at its smallest.
constexpr int MinHourWidth = 8;

} // namespace

DayRow::DayRow(int i, const QString &label, QWidget *parent)
    : QWidget(parent)
    , m_i(i)
    , m_label(label)
{
    setFocusPolicy(Qt::StrongFocus);
    // The pointer shows where an end can be taken.
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void DayRow::SetSchedule(const QString &name, const Chan &chan)
{
    if (name == m_name && chan == m_chan)
        return;
    m_name = name;
    m_chan = chan;
    UpdateText();
    update();
}

void DayRow::SetMinute(std::int16_t now)
{
    if (now == m_now)
        return;
    m_now = now;
    UpdateText();
    update();
}

void DayRow::SetSelected(bool selected)
{
    if (selected == m_selected)
        return;
    m_selected = selected;
    update();
}

void DayRow::SetColumns(int barLeft, int nextWidth)
{
    m_barLeft = barLeft;
    m_nextWidth = nextWidth;
    updateGeometry();
    update();
}

int DayRow::Index() const
{
    return m_i;
}

const Chan &DayRow::Schedule() const
{
    return m_chan;
}

const QString &DayRow::Label() const
{
    return m_label;
}

const QString &DayRow::Name() const
{
    return m_name;
}

QRectF DayRow::BarRect() const
{
    const qreal left = m_barLeft;
    const qreal right = std::max<qreal>(left + 1, width() - m_nextWidth - Margin);
    return {left, qreal(Margin), right - left, qreal(std::max(1, height() - 2 * Margin))};
}

qreal DayRow::MinuteX(int minute) const
{
    const QRectF bar = BarRect();
    return bar.left() + bar.width() * minute / MinutesPerDay;
}

QSize DayRow::sizeHint() const
{
    return {m_barLeft + 24 * HourWidth + m_nextWidth + Margin, fontMetrics().height() + 3 * Margin};
}

QSize DayRow::minimumSizeHint() const
{
    return {m_barLeft + 24 * MinHourWidth + m_nextWidth + Margin, fontMetrics().height() + 2 * Margin};
}

void DayRow::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QPalette &colours = palette();
    const QFontMetrics metrics = fontMetrics();
    const QColor base = colours.color(QPalette::Base);
    painter.fillRect(rect(), m_selected ? Tint(base, colours.color(QPalette::Highlight)) : base);

    // The label, then as much of the description as fits before the bar.
    painter.setPen(colours.color(QPalette::Text));
    const int labelWidth = metrics.horizontalAdvance(QStringLiteral("III 4")) + 2 * Margin;
    painter.drawText(QRect(Margin, 0, labelWidth, height()), Qt::AlignLeft | Qt::AlignVCenter, m_label);
    const QRect name(Margin + labelWidth, 0, std::max(0, m_barLeft - labelWidth - 3 * Margin), height());
    painter.drawText(name, Qt::AlignLeft | Qt::AlignVCenter, metrics.elidedText(m_name, Qt::ElideRight, name.width()));

    const QRectF bar = BarRect();
    const QColor empty = colours.color(QPalette::AlternateBase);
    const QColor text = colours.color(QPalette::Text);
    painter.fillRect(bar, empty);
    const DayKind kind = DayKindOf(m_chan.ChanMode);
    if (kind == DayKind::NotSwitched)
        painter.fillRect(bar, QBrush(Mix(empty, text, 0.4F), Qt::BDiagPattern));
    for (const DaySpan span : DaySpans(m_chan))
        painter.fillRect(QRectF(QPointF(MinuteX(span.From), bar.top()), QPointF(MinuteX(span.To), bar.bottom())),
            colours.color(QPalette::Highlight));
    // The hours, every sixth darker, over the spans so that they can be read off.
    for (int hour = 0; hour <= 24; ++hour) {
        painter.setPen(QPen(Mix(empty, text, hour % 6 == 0 ? 0.55F : 0.3F), 0));
        const qreal x = MinuteX(hour * 60);
        painter.drawLine(QPointF(x, bar.top()), QPointF(x, bar.bottom()));
    }
    painter.setPen(QPen(Mix(empty, text, 0.55F), 0));
    painter.drawRect(bar);
    painter.setPen(colours.color(QPalette::Text));
    if (kind == DayKind::NotSwitched) {
        const QString what = QString::fromStdString(NotSwitchedText(m_chan.ChanMode));
        painter.drawText(bar, Qt::AlignCenter, metrics.elidedText(what, Qt::ElideRight, int(bar.width())));
    }
    painter.setPen(QPen(colours.color(QPalette::Text), 2));
    const qreal now = MinuteX(m_now);
    painter.drawLine(QPointF(now, 1), QPointF(now, height() - 1));

    painter.setPen(colours.color(QPalette::Text));
    painter.drawText(
        QRectF(bar.right() + 2 * Margin, 0, m_nextWidth - Margin, height()), Qt::AlignLeft | Qt::AlignVCenter, m_next);

    if (m_dragging) {
        // The time the dragged end stands at, beside it, the way the pointer
        // has room for it, so that neither the pointer nor the end hides it.
        const QString time = QString::fromStdString(HourMinute(TimeField(m_chan, m_dragged)));
        const qreal width = metrics.horizontalAdvance(time) + 2 * Margin;
        const qreal end = MinuteX(TimeField(m_chan, m_dragged));
        const qreal gap = 4 * Margin;
        const qreal left = end + gap + width <= bar.right() ? end + gap : std::max(bar.left(), end - gap - width);
        const QRectF tip(left, bar.top(), width, bar.height());
        painter.fillRect(tip, colours.color(QPalette::ToolTipBase));
        painter.setPen(colours.color(QPalette::ToolTipText));
        painter.drawText(tip, Qt::AlignCenter, time);
    }
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = rect().adjusted(1, 1, -1, -1);
        focus.backgroundColor = base;
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
}

void DayRow::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(event);
    emit Clicked(event->modifiers());
    const qreal x = event->position().x();
    m_pressedEnds = EndsNear(x);
    m_pressAt = event->position();
    if (!m_pressedEnds.empty())
        m_grabOffset = x - MinuteX(TimeField(m_chan, m_pressedEnds.front()));
}

void DayRow::mouseMoveEvent(QMouseEvent *event)
{
    const qreal x = event->position().x();
    if (!(event->buttons() & Qt::LeftButton) || m_pressedEnds.empty()) {
        if (EndsNear(x).empty())
            unsetCursor();
        else
            setCursor(Qt::SizeHorCursor);
        return;
    }
    if (!m_dragging) {
        // A click on an end moves nothing; so does a shaking hand.
        if (std::abs(x - m_pressAt.x()) < Steady)
            return;
        // Ends at one place: to the right goes the last of them, to the left the first.
        m_dragged = x > m_pressAt.x() ? m_pressedEnds.back() : m_pressedEnds.front();
        m_dragging = true;
    }
    const std::int16_t minute = MinuteAt(x - m_grabOffset, event->modifiers() & Qt::ShiftModifier);
    if (minute != TimeField(m_chan, m_dragged))
        emit EndDragged(m_dragged, minute);
    update();
}

void DayRow::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return QWidget::mouseReleaseEvent(event);
    m_pressedEnds.clear();
    FinishDrag();
}

void DayRow::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        emit Activated();
}

void DayRow::hideEvent(QHideEvent *event)
{
    // No release comes to a hidden row.
    m_pressedEnds.clear();
    FinishDrag();
    QWidget::hideEvent(event);
}

std::vector<TimeSpinner> DayRow::EndsNear(qreal x) const
{
    if (DayKindOf(m_chan.ChanMode) != DayKind::Timer)
        return {};
    // Only what shows can be taken: the ends of windows that are not empty.
    std::vector<std::pair<qreal, TimeSpinner>> near;
    const auto consider = [&](TimeSpinner on, TimeSpinner off) {
        if (TimeField(m_chan, on) >= TimeField(m_chan, off))
            return;
        for (TimeSpinner end : {on, off})
            if (const qreal distance = std::abs(x - MinuteX(TimeField(m_chan, end))); distance <= EndReach)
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

std::int16_t DayRow::MinuteAt(qreal x, bool fine) const
{
    const QRectF bar = BarRect();
    int minute = int(std::lround((x - bar.left()) * MinutesPerDay / bar.width()));
    if (!fine)
        minute = (minute + Snap / 2) / Snap * Snap;
    return static_cast<std::int16_t>(std::clamp<int>(minute, 0, LastMinute));
}

void DayRow::FinishDrag()
{
    if (!std::exchange(m_dragging, false))
        return;
    update();
    emit DragFinished();
}

void DayRow::UpdateText()
{
    m_next = QString::fromStdString(NextChangeText(m_chan, m_now));
    const QString text = QString::fromStdString(DayRowText(m_label.toStdString(), m_name.toStdString(), m_chan, m_now));
    if (text != accessibleName())
        setAccessibleName(text);
}
