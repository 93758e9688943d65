// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "schedule/chan.h"
#include "schedule/pushrules.h"

#include <QPersistentModelIndex>
#include <QStyledItemDelegate>

#include <cstdint>
#include <vector>

class QAbstractItemView;

// Draws a row of the day's overview: its label and description, its day as
// a bar over the 24 hours, the current minute as a line, and what it does
// next; the rows come from a DayModel.
//
// A timer's span ends can be dragged: each new time (snapped to 5 minutes,
// to 1 with Shift) is set in the model, under DayModel::EndRole;
// DragFinished tells the drag's end.
class DayDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    // Where the label and description end and the bar begins, and how wide
    // the next change's text is, the same for every row of view.
    DayDelegate(int barLeft, int nextWidth, QAbstractItemView *view);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    // A row's size, and its least, its bar's hours at their narrowest.
    QSize RowSize(bool least) const;
    // A press, move or release of the left button; a move with no button
    // shows where an end can be taken. True while it drags.
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
        const QModelIndex &index) override;

    // The row whose end a press took, until its release; else none.
    QModelIndex Pressed() const;
    // No release comes when the view hides: the drag ends there.
    void Release();

    // The bar of a row drawn in rect.
    QRectF BarRect(const QRect &rect) const;
    // The x of minute in that bar.
    qreal MinuteX(const QRect &rect, int minute) const;

    // How far from a span's end a press still takes that end, in pixels.
    static constexpr int EndReach = 5;
    static constexpr int Snap = 5;
    // How far the pointer moves before a drag begins, in pixels: less than
    // the desktop's distance for dragging, which would be half an hour here.
    static constexpr int Steady = 3;

signals:
    void DragFinished();

private:
    // The spans' ends of chan within reach of x, nearest first; ties all kept.
    std::vector<TimeSpinner> EndsNear(const Chan &chan, const QRect &rect, qreal x) const;
    std::int16_t MinuteAt(const QRect &rect, qreal x, bool fine) const;

    QAbstractItemView *const m_view;
    const int m_barLeft;
    const int m_nextWidth;

    // A press on ends, the drag they start once the mouse has moved.
    QPersistentModelIndex m_pressed;
    std::vector<TimeSpinner> m_pressedEnds;
    QPointF m_pressAt;
    qreal m_grabOffset = 0;
    bool m_dragging = false;
    TimeSpinner m_dragged = TimeSpinner::Aan1;
};
