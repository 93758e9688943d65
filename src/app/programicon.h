// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Gives every window the program's icon: the icon theme's "timers", else the
// files installed beside the program's folder, built only when the theme has
// none. The theme's search costs some milliseconds, so it is best made once
// the windows show.
void SetProgramIcon();
