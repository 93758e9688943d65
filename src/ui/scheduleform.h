// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/schedulerows.h"

class QAction;
class QLineEdit;
class QPushButton;
class QWidget;

// The schedule window's controls where its design puts them, built as a
// form made in Qt Designer is (SetupUi): the column heads, the sixteen
// rows, the clock and light boxes, the refusal line and the overview's
// button; and the window's keys. The controls are the window's children.
class ScheduleForm
{
public:
    // Gives the window its font, title and design size, then builds the
    // controls, the Tab chain's in its order; row i shows row i of schedule.
    void SetupUi(QWidget *window, Schedule &schedule);

    ScheduleRows Rows;
    QLineEdit *TbxCurrentTime = nullptr;
    QLineEdit *TbxLicht = nullptr;
    QPushButton *ButtDagoverzicht = nullptr;
    // Anywhere in the window: the text boxes take undo and redo only while
    // they have typing of their own to undo. Ctrl+D and Ctrl+L, the
    // overview's and the link window's, belong in each of the program's windows.
    QAction *ActUndo = nullptr;
    QAction *ActRedo = nullptr;
    QAction *ActOverview = nullptr;
    QAction *ActLink = nullptr;

private:
    void AddClockAndLight(QWidget *window);
    void AddKeys(QWidget *window);
};
