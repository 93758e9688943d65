// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/program.h"

class FrmOrvik;

// Qt ends the process with exit() when its connection to the display
// breaks. The window and its rows are still whole then, so while a
// SaveAtExit lives the schedule is saved on the way out of any exit(); a
// failure is told through report, unattended.
class SaveAtExit
{
public:
    SaveAtExit(FrmOrvik &window, const FatalReport &report);
    ~SaveAtExit();
    SaveAtExit(const SaveAtExit &) = delete;
    SaveAtExit &operator=(const SaveAtExit &) = delete;

private:
    static void Save();
};
