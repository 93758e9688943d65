// SPDX-License-Identifier: GPL-3.0-or-later
#include "schedule/tick.h"

std::int16_t MinuteOfDay(const ClockTime &time)
{
    return static_cast<std::int16_t>(time.hour * 60 + time.minute);
}

ChanOnShow ChanOnShowAt(const ChanTable &table, int i, std::int16_t tijdNu)
{
    switch (table[i].ChanMode) {
    case ModeTimer:
        return table.ChanOnAt(i, tijdNu) ? ChanOnShow::Checked : ChanOnShow::Unchecked;
    case ModeAan:
        return ChanOnShow::Checked;
    case ModeUit:
        return ChanOnShow::Unchecked;
    default:
        return ChanOnShow::Unchanged;
    }
}
