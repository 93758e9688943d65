// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/nowboxaccessible.h"

#include <QCheckBox>

NowBoxAccessible::NowBoxAccessible(QCheckBox *box)
    : QAccessibleWidget(box, QAccessible::CheckBox)
{ }

QAccessible::State NowBoxAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.checkable = true;
    state.checked = static_cast<const QCheckBox *>(widget())->isChecked();
    state.readOnly = true;
    return state;
}

QStringList NowBoxAccessible::actionNames() const
{
    return {};
}
