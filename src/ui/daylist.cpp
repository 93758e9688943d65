// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/daylist.h"

#include "schedule/chantable.h"
#include "ui/daydelegate.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QMouseEvent>

#include <algorithm>

namespace {

// Up or down a page: a group of four switches.
constexpr int Page = 4;

} // namespace

DayList::DayList(QWidget *parent)
    : QListView(parent)
{
    const QFontMetrics metrics = fontMetrics();
    const int barLeft = metrics.horizontalAdvance(QStringLiteral("III 4")) + metrics.averageCharWidth() * 22;
    const int nextWidth = metrics.horizontalAdvance(
                              QCoreApplication::translate("DayPlan", "on at %1 tomorrow").arg(QStringLiteral("00:00")))
        + 24;
    m_delegate = new DayDelegate(barLeft, nextWidth, this);
    setItemDelegate(m_delegate);
    setSelectionMode(ContiguousSelection);
    setEditTriggers(NoEditTriggers);
    setUniformItemSizes(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

DayDelegate &DayList::Delegate() const
{
    return *m_delegate;
}

int DayList::SelectionFirst() const
{
    return SelectionEnds().first;
}

int DayList::SelectionLast() const
{
    return SelectionEnds().second;
}

std::pair<int, int> DayList::SelectionEnds() const
{
    const QModelIndexList rows = selectionModel()->selectedIndexes();
    if (rows.isEmpty())
        return {currentIndex().row() + 1, currentIndex().row() + 1};
    const auto [first, last] = std::minmax_element(rows.begin(), rows.end());
    return {first->row() + 1, last->row() + 1};
}

void DayList::Select(int anchor, int current)
{
    const QModelIndex from = model()->index(std::clamp(anchor, 1, ChanCount) - 1, 0);
    const QModelIndex to = model()->index(std::clamp(current, 1, ChanCount) - 1, 0);
    // Through the view, so that Shift and an arrow go on from anchor.
    setCurrentIndex(from);
    selectionModel()->select(QItemSelection(from, to), QItemSelectionModel::ClearAndSelect);
    selectionModel()->setCurrentIndex(to, QItemSelectionModel::NoUpdate);
}

QSize DayList::sizeHint() const
{
    return Rows(m_delegate->RowSize(false));
}

QSize DayList::minimumSizeHint() const
{
    return Rows(m_delegate->RowSize(true));
}

QModelIndex DayList::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers)
{
    if (action != MovePageUp && action != MovePageDown)
        return QListView::moveCursor(action, modifiers);
    const int row = std::clamp(currentIndex().row() + (action == MovePageDown ? Page : -Page), 0, ChanCount - 1);
    return model()->index(row, 0);
}

void DayList::focusInEvent(QFocusEvent *event)
{
    QListView::focusInEvent(event);
    // Qt tells a reader of the row with the focus only as another row takes
    // it, and of the list itself after this event: the row is told after.
    if (QAccessible::isActive())
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (!hasFocus() || !currentIndex().isValid())
                    return;
                QAccessibleEvent focus(this, QAccessible::Focus);
                focus.setChild(currentIndex().row());
                QAccessible::updateAccessibility(&focus);
            },
            Qt::QueuedConnection);
}

void DayList::mouseMoveEvent(QMouseEvent *event)
{
    const QModelIndex pressed = m_delegate->Pressed();
    const QModelIndex under = pressed.isValid() ? pressed : indexAt(event->position().toPoint());
    // Off the rows, no end is within reach.
    if (!under.isValid())
        viewport()->unsetCursor();
    if (!ToDelegate(event, under))
        QListView::mouseMoveEvent(event);
}

void DayList::mouseReleaseEvent(QMouseEvent *event)
{
    ToDelegate(event, m_delegate->Pressed());
    QListView::mouseReleaseEvent(event);
}

void DayList::hideEvent(QHideEvent *event)
{
    m_delegate->Release();
    QListView::hideEvent(event);
}

bool DayList::ToDelegate(QMouseEvent *event, const QModelIndex &index)
{
    if (!index.isValid())
        return false;
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    option.rect = visualRect(index);
    return m_delegate->editorEvent(event, model(), option, index);
}

QSize DayList::Rows(QSize row) const
{
    const int frame = 2 * frameWidth();
    return {row.width() + frame, row.height() * ChanCount + frame};
}
