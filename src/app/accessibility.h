// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What assistive technology is told beyond Qt's own: the text boxes'
// text, whose requests Qt's line-edit interface can hang on, the spinners'
// values and times, that the three top-level windows are windows, where Qt
// would call a plain widget a filler, that the overview's rows are items of
// a list, and that a notice is a notification. Once, at the program's start.
void InstallAccessibility();
