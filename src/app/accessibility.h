// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What assistive technology is told beyond Qt's own: the text boxes'
// text, whose requests Qt's line-edit interface can hang on, the spinners'
// values and times, and that both top-level windows are windows, where Qt
// would call a plain widget a filler. Once, at the program's start.
void InstallAccessibility();
