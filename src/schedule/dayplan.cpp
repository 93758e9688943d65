// SPDX-License-Identifier: GPL-3.0-or-later
#include "schedule/dayplan.h"

#include "schedule/chantable.h"
#include "schedule/timeformats.h"
#include "schedule/wording.h"

namespace {

std::string Said(const char *text, std::initializer_list<std::string_view> args = {})
{
    return Worded("DayPlan", text, args);
}

} // namespace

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
        return Said(QT_TRANSLATE_NOOP("DayPlan", "always on"));
    case DayKind::AlwaysOff:
        return Said(QT_TRANSLATE_NOOP("DayPlan", "always off"));
    case DayKind::NotSwitched:
        return Said(QT_TRANSLATE_NOOP("DayPlan", "not switched"));
    case DayKind::Timer:
        break;
    }
    const NextChange next = NextChangeAfter(chan, now);
    if (next.kind == NextChange::None)
        return Said(QT_TRANSLATE_NOOP("DayPlan", "off all day"));
    const bool on = next.kind == NextChange::On;
    return Said(next.tomorrow
            ? (on ? QT_TRANSLATE_NOOP("DayPlan", "on at %1 tomorrow")
                  : QT_TRANSLATE_NOOP("DayPlan", "off at %1 tomorrow"))
            : (on ? QT_TRANSLATE_NOOP("DayPlan", "on at %1") : QT_TRANSLATE_NOOP("DayPlan", "off at %1")),
        {HourMinute(next.minute)});
}

std::string NotSwitchedText(std::int32_t mode)
{
    return mode == ModeLicht
        ? Said(QT_TRANSLATE_NOOP("DayPlan", "light mode, not switched by the program"))
        : Said(QT_TRANSLATE_NOOP("DayPlan", "mode %1, not switched by the program"), {std::to_string(mode)});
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
        text += Said(QT_TRANSLATE_NOOP("DayPlan", "timer, no window"));
    for (std::size_t s = 0; s < spans.size(); ++s)
        text += Said(
            s == 0 ? QT_TRANSLATE_NOOP("DayPlan", "on %1 to %2") : QT_TRANSLATE_NOOP("DayPlan", " and %1 to %2"),
            {HourMinute(spans[s].From), HourMinute(spans[s].To)});
    return text
        + Said(ChanOnAt(chan, now) ? QT_TRANSLATE_NOOP("DayPlan", "; on now; ")
                                   : QT_TRANSLATE_NOOP("DayPlan", "; off now; "))
        + NextChangeText(chan, now);
}
