// SPDX-License-Identifier: GPL-3.0-or-later
#include "schedule/rowline.h"

#include "schedule/chantable.h"
#include "schedule/modes.h"
#include "schedule/textlines.h"
#include "schedule/timeformats.h"
#include "schedule/wording.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <utility>

namespace {

std::string Said(const char *text, std::initializer_list<std::string_view> args = {})
{
    return Worded("RowLine", text, args);
}

// The words a mode is typed with are the lines' own, in every language.
const char *const NoMode
    = QT_TRANSLATE_NOOP("RowLine", "no mode it knows (timer, always on, always off, light or mode and a number)");

bool IsSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\r';
}

std::string_view TrimmedRight(std::string_view text)
{
    while (!text.empty() && IsSpace(text.back()))
        text.remove_suffix(1);
    return text;
}

// Takes text's last word off its end.
std::string_view TakeLastWord(std::string_view &text)
{
    text = TrimmedRight(text);
    std::size_t start = text.size();
    while (start > 0 && !IsSpace(text[start - 1]))
        --start;
    const std::string_view word = text.substr(start);
    text.remove_suffix(word.size());
    return word;
}

bool EndsWithWord(std::string_view text, std::string_view word)
{
    if (text.size() < word.size())
        return false;
    const std::string_view end = text.substr(text.size() - word.size());
    const bool same = std::equal(end.begin(), end.end(), word.begin(),
        [](char a, char b) { return (a >= 'A' && a <= 'Z' ? char(a - 'A' + 'a') : a) == b; });
    if (!same || text.size() == word.size())
        return same;
    const char before = text[text.size() - word.size() - 1];
    return IsSpace(before) || before == ':';
}

std::optional<std::int16_t> ReadTime(std::string_view text)
{
    const TypedTime typed = ReadTypedTime(text);
    if (typed.kind != TypedTime::Time)
        return std::nullopt;
    return typed.minute;
}

// A window's time: a typed one, or the sun's with an offset, "sunset",
// "sunset-00:30", "sunrise+01:15". Nothing where text is none, and why in
// sunWhy where it names the sun and has no minute.
std::optional<std::int16_t> ReadWindowTime(std::string_view text, const SunTimes *sun, std::string &sunWhy)
{
    for (const bool rise : {true, false}) {
        const std::string_view word = rise ? "sunrise" : "sunset";
        if (!text.starts_with(word))
            continue;
        std::string_view offset = text.substr(word.size());
        int minutes = 0;
        if (!offset.empty()) {
            const auto by = offset[0] == '+' || offset[0] == '-' ? ReadTime(offset.substr(1)) : std::nullopt;
            if (!by)
                return std::nullopt;
            minutes = offset[0] == '-' ? -*by : *by;
        }
        if (!sun) {
            sunWhy
                = Said(QT_TRANSLATE_NOOP("RowLine", "sunrise and sunset are for timers --apply, which knows the day"));
            return std::nullopt;
        }
        const std::optional<std::int16_t> &at = rise ? sun->Sunrise : sun->Sunset;
        if (!at) {
            sunWhy = rise ? sun->NoSunrise : sun->NoSunset;
            return std::nullopt;
        }
        if (*at + minutes < 0 || *at + minutes > LastMinute) {
            sunWhy = Said(QT_TRANSLATE_NOOP("RowLine", "\"%1\" falls outside the day, with %2 at %3"),
                {text, word, HourMinute(*at)});
            return std::nullopt;
        }
        return std::int16_t(*at + minutes);
    }
    return ReadTime(text);
}

// "07:00-08:00", "sunset-00:30-23:00": the window's two times, into from
// and to, at the one dash that parts two times.
bool ReadWindow(std::string_view word, std::int16_t &from, std::int16_t &to, const SunTimes *sun, std::string &sunWhy)
{
    for (std::size_t dash = word.find('-'); dash != std::string_view::npos; dash = word.find('-', dash + 1)) {
        const auto first = ReadWindowTime(word.substr(0, dash), sun, sunWhy);
        const auto second = ReadWindowTime(word.substr(dash + 1), sun, sunWhy);
        if (first && second) {
            from = *first;
            to = *second;
            return true;
        }
    }
    return false;
}

// Why a window does not read: the one time that does not, where a single
// dash parts two, so that the user is pointed at it.
std::string WindowRefusal(std::string_view word)
{
    if (const std::size_t dash = word.find('-');
        dash != std::string_view::npos && word.find('-', dash + 1) == std::string_view::npos) {
        const std::string_view from = word.substr(0, dash);
        const std::string_view to = word.substr(dash + 1);
        if (const bool fromRead = ReadTime(from).has_value(); fromRead != ReadTime(to).has_value())
            return Said(
                QT_TRANSLATE_NOOP("RowLine", "\"%1\" is no time of day, in \"%2\""), {fromRead ? to : from, word});
    }
    return Said(QT_TRANSLATE_NOOP("RowLine", "\"%1\" is no window of two times"), {word});
}

// The mode at text's end, taken off it.
std::optional<std::int32_t> TakeMode(std::string_view &text)
{
    text = TrimmedRight(text);
    for (const ModeName &mode : ModeNames)
        if (EndsWithWord(text, mode.word)) {
            text.remove_suffix(mode.word.size());
            return mode.mode;
        }
    const std::string_view number = TakeLastWord(text);
    std::int32_t mode = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), mode);
    if (number.empty() || error != std::errc() || end != number.data() + number.size()
        || !EndsWithWord(TrimmedRight(text), "mode"))
        return std::nullopt;
    text = TrimmedRight(text);
    text.remove_suffix(4);
    return mode;
}

} // namespace

std::string RowLine(std::string_view label, std::string_view name, const Chan &chan)
{
    std::string line(label);
    if (!name.empty()) {
        std::string oneLine(name);
        std::replace_if(
            oneLine.begin(), oneLine.end(), [](char c) { return c == '\n' || c == '\r'; }, ' ');
        line.append(" ").append(oneLine);
    }
    line += ": ";
    const auto word = ModeWord(chan.ChanMode);
    line += word ? std::string(*word) : "mode " + std::to_string(chan.ChanMode);
    return line + ' ' + HourMinute(chan.Aan1) + '-' + HourMinute(chan.Uit1) + ' ' + HourMinute(chan.Aan2) + '-'
        + HourMinute(chan.Uit2);
}

std::string RowLines(std::span<const std::pair<std::string, Chan>> rows, int first)
{
    std::string lines;
    for (std::size_t k = 0; k < rows.size(); ++k)
        lines += RowLine(ChanName(first + int(k)), rows[k].first, rows[k].second) + '\n';
    return lines;
}

Chan Applied(Chan fields, const RowSchedule &schedule, bool withMode)
{
    if (schedule.WithTimes) {
        fields.Aan1 = schedule.Times[0];
        fields.Uit1 = schedule.Times[1];
        fields.Aan2 = schedule.Times[2];
        fields.Uit2 = schedule.Times[3];
    }
    if (withMode)
        fields.ChanMode = schedule.Mode;
    return fields;
}

std::size_t LabelColon(std::string_view line)
{
    std::size_t colon = line.find(':');
    while (
        colon != std::string_view::npos && colon + 1 < line.size() && line[colon + 1] >= '0' && line[colon + 1] <= '9')
        colon = line.find(':', colon + 1);
    return colon;
}

std::optional<RowSchedule> ReadRowLine(std::string_view line, std::string *why, const SunTimes *sun)
{
    const std::string_view whole = line;
    const auto fail = [why, whole](std::string text) {
        // A note after the row leaves its last words unread, whatever they
        // seemed to be; a "#" inside a description does not reach here.
        const std::size_t colon = LabelColon(whole);
        const std::size_t after = colon == std::string_view::npos ? 0 : colon + 1;
        for (std::size_t hash = whole.find('#', after); hash != std::string_view::npos;
             hash = whole.find('#', hash + 1))
            if (hash == after || IsSpace(whole[hash - 1])) {
                text = Said(QT_TRANSLATE_NOOP("RowLine",
                                "a note after the row (\"%1\"): a comment is a line of its own that starts with #"),
                    {TrimmedRight(whole.substr(hash))});
                break;
            }
        if (why)
            *why = std::move(text);
        return std::nullopt;
    };
    // A time, and a dash past it: meant as a window, not a name or "mode -1".
    const auto windowLike = [](std::string_view word) {
        return ((!word.empty() && word[0] >= '0' && word[0] <= '9') || word.starts_with("sun"))
            && word.find('-') != std::string_view::npos;
    };
    RowSchedule row;
    std::string_view beforeTimes = line;
    const std::string_view last = TakeLastWord(beforeTimes);
    const std::string_view previous = TakeLastWord(beforeTimes);
    std::string sunWhy;
    const bool lastRead = ReadWindow(last, row.Times[2], row.Times[3], sun, sunWhy);
    const bool previousRead = ReadWindow(previous, row.Times[0], row.Times[1], sun, sunWhy);
    row.WithTimes = lastRead && previousRead;
    if (!row.WithTimes && !sunWhy.empty())
        return fail(sunWhy);
    if (row.WithTimes) {
        line = beforeTimes;
        std::string_view before = beforeTimes;
        if (const std::string_view third = TakeLastWord(before); windowLike(third))
            return fail(Said(QT_TRANSLATE_NOOP("RowLine", "a window too many, \"%1\" before \"%2 %3\": a row has two"),
                {third, previous, last}));
    } else if (const std::string_view unread = lastRead ? previous : last; windowLike(unread)) {
        return fail(WindowRefusal(unread));
    } else if (lastRead) {
        return fail(
            Said(QT_TRANSLATE_NOOP("RowLine", "one window, \"%1\": a row has two, or none to keep its times"), {last}));
    } else {
        row.Times = {};
    }
    const auto mode = TakeMode(line);
    if (!mode)
        return fail(Said(NoMode));
    row.Mode = *mode;
    // Before the mode: nothing, or the label and name up to their colon.
    line = TrimmedRight(line);
    if (!line.empty() && line.back() != ':')
        return fail(Said(NoMode));
    if (!std::is_sorted(row.Times.begin(), row.Times.end()))
        return fail(Said(QT_TRANSLATE_NOOP("RowLine", "its times are out of order")));
    return row;
}

std::optional<std::vector<RowSchedule>> ReadRowLines(std::string_view text, std::string *why)
{
    std::vector<RowSchedule> rows;
    for (int number = 1; !text.empty(); ++number) {
        const std::string_view line = TakeLine(text);
        if (TrimmedRight(line).empty())
            continue;
        std::string lineWhy;
        const auto row = ReadRowLine(line, &lineWhy);
        if (!row) {
            if (why)
                *why = Said(QT_TRANSLATE_NOOP("RowLine", "line %1: %2"), {std::to_string(number), lineWhy});
            return std::nullopt;
        }
        rows.push_back(*row);
    }
    if (rows.empty())
        return std::nullopt;
    return rows;
}
