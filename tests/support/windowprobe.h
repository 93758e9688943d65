// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "schedule/schedule.h"
#include "ui/daylist.h"
#include "ui/daymodel.h"
#include "ui/frmdagoverzicht.h"
#include "ui/frmorvik.h"
#include "ui/scheduleedits.h"
#include "ui/schedulehistory.h"

#include <QUndoStack>

#include <memory>

// What a test reads of the schedule window beyond what the program asks of
// it: its schedule, its history and its overview.
struct WindowProbe
{
    FrmOrvik &window;

    const ChanTable &Table() const { return window.m_schedule.Table(); }
    const Schedule &Document() const { return window.m_schedule; }
    QUndoStack *History() const { return window.m_edits->History().Stack(); }
    // Null until first shown.
    FrmDagoverzicht *Overview() const { return window.m_overview; }
    // Row i given chan's fields as the load gives them: a mode without a
    // button, say, as only a hand-edited file holds.
    void Load(int i, const Chan &chan) const { window.m_schedule.Load(i, window.m_schedule.Name(i), chan); }
};

inline WindowProbe Probe(FrmOrvik &window)
{
    return {window};
}

inline WindowProbe Probe(const std::unique_ptr<FrmOrvik> &window)
{
    return {*window};
}

// The overview's list and model.
struct OverviewProbe
{
    FrmDagoverzicht &overview;

    DayList &List() const { return *overview.m_list; }
    const DayModel &Model() const { return *overview.m_model; }
};

inline OverviewProbe Probe(FrmDagoverzicht &overview)
{
    return {overview};
}

inline OverviewProbe Probe(FrmDagoverzicht *overview)
{
    return {*overview};
}

// Selects list's rows from anchor to current, current holding the focus, so
// that Shift and an arrow go on from anchor.
inline void Select(DayList &list, int anchor, int current)
{
    const QModelIndex from = list.model()->index(anchor - 1, 0);
    const QModelIndex to = list.model()->index(current - 1, 0);
    list.setCurrentIndex(from);
    list.selectionModel()->select(QItemSelection(from, to), QItemSelectionModel::ClearAndSelect);
    list.selectionModel()->setCurrentIndex(to, QItemSelectionModel::NoUpdate);
}
