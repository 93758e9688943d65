// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/front.h"

#include <QWidget>

void BringToFront(QWidget &window)
{
    if (window.isMinimized())
        window.showNormal();
    window.raise();
    window.activateWindow();
}
