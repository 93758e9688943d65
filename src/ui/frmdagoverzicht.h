// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "schedule/chan.h"
#include "schedule/pushrules.h"
#include "schedule/rowline.h"

#include <QWidget>

#include <cstdint>
#include <utility>
#include <vector>

class DayList;
class DayModel;
class QLabel;
class Schedule;
class ScheduleHistory;

// The day's overview, "Dagoverzicht": each row's day as a bar over the 24
// hours, the current minute as a line, and what the controller was last
// given. The schedule window makes it when it is first asked for; it shows
// the schedule as it changes, and changes nothing itself, but asks, by its
// signals.
//
// The rows are a list: the arrows move among them, with Shift selecting
// those passed; Enter or a double click asks for the row in the schedule
// window. Ctrl+C copies the selected rows' schedules as lines of text;
// Ctrl+V asks for such lines to be put on the selected rows, a single line
// on each of them, several from the first down. Text that does not read is
// refused with its reason.
//
// Its name is the window's title, which is Dutch.
class FrmDagoverzicht : public QWidget
{
    Q_OBJECT

public:
    // A drag in it is a step of history.
    FrmDagoverzicht(Schedule &schedule, ScheduleHistory &history, QWidget *parent);

    // Moves the current-minute line and the next changes; nothing for the same minute.
    void SetMinute(std::int16_t now);
    void ShowControllerLine(const QString &line);

    void Copy();
    void Paste();

    // Shows it in front and active; a hidden one first goes beside the
    // other windows on screen, if they leave room for it whole with a
    // window frame of frame.
    void ShowBeside(const QRect &screen, const std::vector<QRect> &others, const QSize &frame);

    QLabel *LblController = nullptr;

signals:
    void DragFinished();
    void RowActivated(int row);
    void SchedulesPasted(int first, const std::vector<RowSchedule> &rows);

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool focusNextPrevChild(bool next) override;
    void paintEvent(QPaintEvent *event) override;

private:
    friend struct OverviewProbe;

    // The selected rows' labels: "I 2", or "I 2 to I 4".
    QString SelectedRows() const;

    const Schedule &m_schedule;
    DayModel *m_model = nullptr;
    DayList *m_list = nullptr;
    // The rows selected, first and last.
    std::pair<int, int> m_selected{1, 1};
};
