// SPDX-License-Identifier: GPL-3.0-or-later
#include "schedule/dayplan.h"

#include "schedule/chantable.h"
#include "schedule/modes.h"
#include "schedule/timeformats.h"

DayKind DayKindOf(std::int32_t mode)
{
    switch (mode) {
    case ModeTimer:
        return DayKind::Timer;
    case ModeAan:
        return DayKind::AlwaysOn;
    case ModeUit:
        return DayKind::AlwaysOff;
    default:
        return DayKind::NotSwitched;
    }
}

std::vector<DaySpan> DaySpans(const Chan &chan)
{
    switch (DayKindOf(chan.ChanMode)) {
    case DayKind::AlwaysOn:
        return {{0, MinutesPerDay}};
    case DayKind::AlwaysOff:
    case DayKind::NotSwitched:
        return {};
    case DayKind::Timer:
        break;
    }
    std::vector<DaySpan> spans;
    for (const DaySpan window : {DaySpan{chan.Aan1, chan.Uit1}, DaySpan{chan.Aan2, chan.Uit2}})
        if (window.From < window.To)
            spans.push_back(window);
    return spans;
}

NextChange NextChangeAfter(const Chan &chan, std::int16_t now)
{
    // A day's minutes one by one: windows that touch or overlap need no
    // rules of their own, and 23:59, in no window, ends any window there.
    const bool onNow = ChanOnAt(chan, now);
    for (int ahead = 1; ahead < MinutesPerDay; ++ahead) {
        const auto minute = static_cast<std::int16_t>((now + ahead) % MinutesPerDay);
        if (ChanOnAt(chan, minute) != onNow)
            return {onNow ? NextChange::Off : NextChange::On, minute, minute < now};
    }
    return {};
}

std::string NextChangeText(const Chan &chan, std::int16_t now)
{
    switch (DayKindOf(chan.ChanMode)) {
    case DayKind::AlwaysOn:
    case DayKind::AlwaysOff:
        return std::string(*ModeWord(chan.ChanMode));
    case DayKind::NotSwitched:
        return "not switched";
    case DayKind::Timer:
        break;
    }
    const NextChange next = NextChangeAfter(chan, now);
    if (next.kind == NextChange::None)
        return "off all day";
    return std::string(next.kind == NextChange::On ? "on at " : "off at ") + HourMinute(next.minute)
        + (next.tomorrow ? " tomorrow" : "");
}

std::string NotSwitchedText(std::int32_t mode)
{
    return (mode == ModeLicht ? std::string("light mode") : "mode " + std::to_string(mode))
        + ", not switched by the program";
}

std::string DayRowText(std::string_view label, std::string_view name, const Chan &chan, std::int16_t now)
{
    std::string text(label);
    if (!name.empty())
        text.append(" ").append(name);
    text += ": ";
    switch (DayKindOf(chan.ChanMode)) {
    case DayKind::AlwaysOn:
    case DayKind::AlwaysOff:
        return text + NextChangeText(chan, now);
    case DayKind::NotSwitched:
        return text + NotSwitchedText(chan.ChanMode);
    case DayKind::Timer:
        break;
    }
    const std::vector<DaySpan> spans = DaySpans(chan);
    if (spans.empty())
        text += "timer, no window";
    for (std::size_t s = 0; s < spans.size(); ++s)
        text.append(s == 0 ? "on " : " and ")
            .append(HourMinute(spans[s].From))
            .append(" to ")
            .append(HourMinute(spans[s].To));
    return text + (ChanOnAt(chan, now) ? "; on now; " : "; off now; ") + NextChangeText(chan, now);
}
