// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "schedule/chan.h"
#include "schedule/pushrules.h"

#include <QWidget>

#include <cstdint>
#include <vector>

// One row of the day's overview: the row's label and description, its day
// as a bar over the 24 hours, and what it does next. It paints only when
// what it shows changes.
//
// A timer's span ends can be dragged: EndDragged tells each new time
// (snapped to 5 minutes, to 1 with Shift), DragFinished the drag's end.
// The row does not change its own times: they come back through Show.
class DayRow : public QWidget
{
    Q_OBJECT

public:
    DayRow(int i, const QString &label, QWidget *parent);

    void SetSchedule(const QString &name, const Chan &chan);
    void SetMinute(std::int16_t now);
    void SetSelected(bool selected);
    // Where the label and description end and the bar begins, and where
    // the next change's text begins, the same for every row.
    void SetColumns(int barLeft, int nextWidth);

    int Index() const;
    const Chan &Schedule() const;
    const QString &Label() const;
    const QString &Name() const;
    // The bar, in the row's own coordinates.
    QRectF BarRect() const;
    // The x of minute in the bar.
    qreal MinuteX(int minute) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // How far from a span's end a press still takes that end, in pixels.
    static constexpr int EndReach = 5;
    static constexpr int Snap = 5;
    // How far the pointer moves before a drag begins, in pixels: less than
    // the desktop's distance for dragging, which would be half an hour here.
    static constexpr int Steady = 3;

signals:
    void EndDragged(TimeSpinner end, std::int16_t minute);
    void DragFinished();
    void Clicked(Qt::KeyboardModifiers modifiers);
    void Activated();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    // The spans' ends within reach of x, nearest first; ties all kept.
    std::vector<TimeSpinner> EndsNear(qreal x) const;
    std::int16_t MinuteAt(qreal x, bool fine) const;
    void FinishDrag();
    void UpdateText();

    const int m_i;
    const QString m_label;
    QString m_name;
    Chan m_chan;
    std::int16_t m_now = 0;
    bool m_selected = false;
    int m_barLeft = 0;
    int m_nextWidth = 0;
    QString m_next;

    // A press on ends, the drag they start once the mouse has moved.
    std::vector<TimeSpinner> m_pressedEnds;
    QPointF m_pressAt;
    qreal m_grabOffset = 0;
    bool m_dragging = false;
    TimeSpinner m_dragged = TimeSpinner::Aan1;
};
