// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/saveatexit.h"

#include "ui/frmorvik.h"

#include <cstdlib>
#include <utility>

namespace {

FrmOrvik *s_window = nullptr;
const FatalReport *s_report = nullptr;

} // namespace

SaveAtExit::SaveAtExit(FrmOrvik &window, const FatalReport &report)
{
    s_window = &window;
    s_report = &report;
    static const bool registered = (std::atexit(Save), true);
    Q_UNUSED(registered);
}

SaveAtExit::~SaveAtExit()
{
    s_window = nullptr;
}

void SaveAtExit::Save()
{
    if (FrmOrvik *window = std::exchange(s_window, nullptr)) {
        window->SaveNow();
        if (!window->SaveError().isEmpty())
            (*s_report)(window->SaveError(), true);
    }
}
