// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

// window in front and active, shown again first if it was minimized.
void BringToFront(QWidget &window);
