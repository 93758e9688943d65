// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/controllerstate.h"

#include "link/schedulemessage.h"
#include "schedule/textlines.h"

#include <algorithm>
#include <cstdio>
#include <set>

namespace {

std::string DateTime(const ClockTime &at)
{
    char text[32];
    std::snprintf(
        text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", at.year, at.month, at.day, at.hour, at.minute, at.second);
    return text;
}

// "YYYY-MM-DD HH:MM:SS" of a real date and time, as DateTime writes it.
std::optional<ClockTime> ParseDateTime(std::string_view text)
{
    if (text.size() != 19)
        return std::nullopt;
    const auto number = [text](std::size_t at, std::size_t digits) {
        int value = 0;
        for (std::size_t i = at; i < at + digits; ++i) {
            if (text[i] < '0' || text[i] > '9')
                return -1;
            value = value * 10 + (text[i] - '0');
        }
        return value;
    };
    for (const auto &[at, c] : {std::pair{4, '-'}, {7, '-'}, {10, ' '}, {13, ':'}, {16, ':'}})
        if (text[std::size_t(at)] != c)
            return std::nullopt;
    const ClockTime at{number(11, 2), number(14, 2), number(17, 2), number(0, 4), number(5, 2), number(8, 2)};
    if (at.year < 1970 || at.month < 1 || at.month > 12 || at.day < 1 || at.day > 31 || at.hour < 0 || at.hour > 23
        || at.minute < 0 || at.minute > 59 || at.second < 0 || at.second > 59)
        return std::nullopt;
    return at;
}

std::optional<bool> ParseChoice(std::string_view text, std::string_view no, std::string_view yes)
{
    if (text == yes)
        return true;
    if (text == no)
        return false;
    return std::nullopt;
}

bool IsMessage(std::string_view text)
{
    return text.size() <= MessageMaxLength
        && std::all_of(text.begin(), text.end(), [](char c) { return c == ' ' || (c >= '0' && c <= '9'); });
}

} // namespace

std::string WriteControllerState(const ControllerState &state, std::string_view folder)
{
    std::string text = "# What the controller last answered for ";
    text.append(folder).append("; deleting this file only forgets it.\n");
    if (state.Answered) {
        text.append("answered ").append(DateTime(state.AnsweredAt)) += '\n';
        if (!state.AnsweredBy.empty())
            text.append("controller ").append(state.AnsweredBy) += '\n';
        text.append("message ").append(*state.Answered) += '\n';
    }
    text.append("send-automatically ").append(state.SendAutomatically ? "yes" : "no");
    text.append("\nconnect ").append(state.ByInternet ? "internet" : "lan") += '\n';
    return text;
}

std::optional<ControllerState> ReadControllerState(std::string_view text, std::string &why)
{
    ControllerState state;
    std::set<std::string, std::less<>> seen;
    std::optional<ClockTime> answeredAt;
    int number = 0;
    while (!text.empty()) {
        const std::string_view line = TakeLine(text);
        ++number;
        if (line.empty() || line.front() == '#')
            continue;
        const std::size_t space = std::min(line.find(' '), line.size());
        const std::string_view name = line.substr(0, space);
        const std::string_view value = line.substr(std::min(space + 1, line.size()));
        const auto fail = [&why, number](std::string_view what) {
            why = "line " + std::to_string(number) + ": " + std::string(what);
            return std::nullopt;
        };
        if (!seen.insert(std::string(name)).second)
            return fail("a field given twice");
        if (name == "answered") {
            if (!(answeredAt = ParseDateTime(value)))
                return fail("no date and time");
        } else if (name == "controller") {
            if (value.empty() || value.size() > 300
                || !std::all_of(value.begin(), value.end(), [](char c) { return c > ' ' && c < 127; }))
                return fail("no controller's address");
            state.AnsweredBy = std::string(value);
        } else if (name == "message") {
            if (!IsMessage(value))
                return fail("no schedule message");
            state.Answered = std::string(value);
        } else if (name == "send-automatically") {
            const auto choice = ParseChoice(value, "no", "yes");
            if (!choice)
                return fail("neither yes nor no");
            state.SendAutomatically = *choice;
        } else if (name == "connect") {
            const auto choice = ParseChoice(value, "lan", "internet");
            if (!choice)
                return fail("neither lan nor internet");
            state.ByInternet = *choice;
        } else {
            return fail("an unknown field");
        }
    }
    if (answeredAt.has_value() != state.Answered.has_value()) {
        why = "an answer's time without its message, or its message without the time";
        return std::nullopt;
    }
    if (!state.AnsweredBy.empty() && !answeredAt) {
        why = "a controller without its answer";
        return std::nullopt;
    }
    if (answeredAt)
        state.AnsweredAt = *answeredAt;
    return state;
}
