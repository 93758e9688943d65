// SPDX-License-Identifier: GPL-3.0-or-later
#include "schedule/timeformats.h"

#include "schedule/digits.h"

std::string TijdvandeDag(std::int16_t ValMin)
{
    // Both truncate toward zero, so the minutes carry the sign of ValMin.
    return PadDigits(ValMin / 60, 2) + " : " + PadDigits(ValMin % 60, 2);
}

std::string HourMinute(std::int16_t minute)
{
    return PadDigits(minute / 60, 2) + ':' + PadDigits(minute % 60, 2);
}

std::string ClockText(int hour, int minute, int second)
{
    return PadDigits(hour, 2) + ':' + PadDigits(minute, 2) + ':' + PadDigits(second, 2);
}

namespace {

// The digits at text's start, up to one more than most, so that the caller
// sees too many; how many were taken goes to count.
int TakeDigits(std::string_view &text, std::size_t most, std::size_t &count)
{
    int n = 0;
    count = 0;
    while (count < text.size() && count <= most && text[count] >= '0' && text[count] <= '9')
        n = n * 10 + (text[count++] - '0');
    text.remove_prefix(count);
    return n;
}

void SkipSpaces(std::string_view &text)
{
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
}

TypedTime TimeOrIntermediate(int hours, int minutes)
{
    if (hours > 23 || minutes > 59)
        return {TypedTime::Intermediate};
    return {TypedTime::Time, static_cast<std::int16_t>(hours * 60 + minutes)};
}

} // namespace

TypedTime ReadTypedTime(std::string_view text)
{
    SkipSpaces(text);
    std::size_t count = 0;
    const int first = TakeDigits(text, 4, count);
    if (count > 4)
        return {TypedTime::Invalid};
    SkipSpaces(text);
    if (text.empty()) {
        // Three or four digits are hours and minutes; fewer may still become them.
        if (count < 3)
            return {TypedTime::Intermediate};
        return TimeOrIntermediate(first / 100, first % 100);
    }
    if ((text.front() != ':' && text.front() != '.') || count == 0 || count > 2)
        return {TypedTime::Invalid};
    text.remove_prefix(1);
    SkipSpaces(text);
    const int minutes = TakeDigits(text, 2, count);
    SkipSpaces(text);
    if (count > 2 || !text.empty())
        return {TypedTime::Invalid};
    return count < 2 ? TypedTime{TypedTime::Intermediate} : TimeOrIntermediate(first, minutes);
}
