// SPDX-License-Identifier: GPL-3.0-or-later
#include "schedule/tick.h"

#include "schedule/dayplan.h"

std::int16_t MinuteOfDay(const ClockTime &time)
{
    return static_cast<std::int16_t>(time.hour * 60 + time.minute);
}

ChanOnShow ChanOnShowAt(const ChanTable &table, int i, std::int16_t tijdNu)
{
    switch (DayKindOf(table[i].ChanMode)) {
    case DayKind::Timer:
        return table.ChanOnAt(i, tijdNu) ? ChanOnShow::Checked : ChanOnShow::Unchecked;
    case DayKind::AlwaysOn:
        return ChanOnShow::Checked;
    case DayKind::AlwaysOff:
        return ChanOnShow::Unchecked;
    case DayKind::NotSwitched:
        break;
    }
    return ChanOnShow::Unchanged;
}
