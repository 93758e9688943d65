// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessibleWidget>

class QCheckBox;

// What assistive technology reads of a row's "Nu Aan" box: a check box that
// shows the schedule and that the user does not set (a click holds only
// until the next second), so read-only, as the clock's box is, and with no
// action to toggle it.
class NowBoxAccessible : public QAccessibleWidget
{
public:
    explicit NowBoxAccessible(QCheckBox *box);

    QAccessible::State state() const override;
    QStringList actionNames() const override;
};
