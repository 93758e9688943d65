// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "schedule/pushrules.h"
#include "schedule/rowline.h"
#include "ui/columnhelp.h"

#include <QFrame>

#include <array>
#include <cstdint>
#include <vector>

class DescriptionBox;
class QCheckBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class Schedule;
class Spinner;
class TimeBox;

// One channel's row of the schedule window: its label, description, two
// on/off windows as time boxes with spinners, four mode buttons, two light
// thresholds and the "Nu Aan" box. The row's frame is the container that
// makes its four mode buttons one group.
//
// A view of row i of the schedule: Show puts what changed there on the
// controls, and what the user does to them comes out as the signals, for
// the window to make a step of; the row changes nothing itself. The light
// spinners show the thresholds the file gave, and their steps change nothing.
//
// The controls are public, like a form's generated members.
class ChanRow : public QFrame
{
    Q_OBJECT

public:
    ChanRow(int i, const Schedule &schedule, QWidget *parent);

    // The channel label, "  I   1" to "IV   4".
    void SetCaption();

    // Shows the schedule's fields of the row (ScheduleField). A load's mode
    // without a button leaves the buttons as they are, any other unchecks them.
    void Show(unsigned fields);

    // The most characters the description may hold now.
    void SetDescriptionRoom(qsizetype room);

    // Marks a time box that a change moved for a moment, so that the user
    // sees what else moved.
    void MarkMoved(TimeSpinner spinner);

    QLabel *LblChan = nullptr;
    QLineEdit *TbxName = nullptr;
    TimeBox *TbxAan1 = nullptr;
    Spinner *ScrAan1 = nullptr;
    TimeBox *TbxUit1 = nullptr;
    Spinner *ScrUit1 = nullptr;
    TimeBox *TbxAan2 = nullptr;
    Spinner *ScrAan2 = nullptr;
    TimeBox *TbxUit2 = nullptr;
    Spinner *ScrUit2 = nullptr;
    QRadioButton *OptTimer = nullptr;
    QRadioButton *OptAan = nullptr;
    QRadioButton *OptUit = nullptr;
    QRadioButton *OptLicht = nullptr;
    QLineEdit *TbxLichtAan = nullptr;
    Spinner *ScrLichtAan = nullptr;
    QLineEdit *TbxLichtUit = nullptr;
    Spinner *ScrLichtUit = nullptr;
    QCheckBox *CbxChanOn = nullptr;

signals:
    // A time spinner was moved, by the user or from code, to minute; by a
    // single step of the user's if singleStep.
    void TimeChosen(TimeSpinner spinner, std::int16_t minute, bool singleStep);
    // A mode button was checked for a mode the row does not have.
    void ModeChosen(std::int32_t mode);
    // The description box's text became text.
    void DescriptionEdited(const QString &text);
    // Schedules as text were pasted into a time box, for this row and those below.
    void SchedulesPasted(const std::vector<RowSchedule> &rows);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The mode buttons in the modes' order; the one of mode, none for a mode without one.
    std::array<QRadioButton *, 4> ModeButtons() const;
    QRadioButton *ModeButton(std::int32_t mode) const;
    void ShowMode(bool fromFile);
    // Makes the chosen mode's button the one where Tab lands in the group,
    // or the first where none shows the channel's mode. Qt keeps the stop
    // at the button last focused: after an undo or a load, Tab would land
    // on a mode not chosen, and a reader would hear that one.
    void SetModeStop();
    // A mode button checked: the channel is to take mode.
    void Choose(std::int32_t mode);

    Spinner *TimeSpinnerOf(TimeSpinner spinner) const;
    TimeBox *TimeBoxOf(TimeSpinner spinner) const;

    // "I 3 first on-time": tells screen readers which of the many small
    // controls this is, by the row's label that the screen shows.
    QString AccessibleName(const QString &what) const;
    QLineEdit *AddTextBox(int left, int width, const QString &text, const QString &what, Column column);
    // A time box at left, and its spinner beside it.
    void AddTime(int left, const QString &text, TimeSpinner time, Column column, TimeBox *&box, Spinner *&spinner);
    Spinner *AddSpinner(int left, int high, int page, const QString &what, Column column);
    QRadioButton *AddModeButton(int left, int width, std::int32_t mode, Column column);

    const int m_i;
    // What every name of the row's controls starts with: "III 2 ".
    const QString m_namePrefix;
    const Schedule &m_schedule;
    DescriptionBox *m_nameBox = nullptr;
    // No button shows the channel's mode; the first one, where Tab lands, says so.
    bool m_noModeChosen = false;
};
