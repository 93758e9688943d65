// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QListView>

#include <utility>

class DayDelegate;

// The list of the day's overview: all sixteen rows at once, a page being a
// group of four switches, and a DayDelegate's drags.
class DayList : public QListView
{
    Q_OBJECT

public:
    explicit DayList(QWidget *parent);

    DayDelegate &Delegate() const;
    // The rows selected, first and last, from 1; Qt keeps them contiguous.
    int SelectionFirst() const;
    int SelectionLast() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    void focusInEvent(QFocusEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    // The view hands its delegate a press, and a release over the row
    // pressed, but never a move: these go to it here.
    bool ToDelegate(QMouseEvent *event, const QModelIndex &index);
    QSize Rows(QSize row) const;
    std::pair<int, int> SelectionEnds() const;

    DayDelegate *m_delegate = nullptr;
};
