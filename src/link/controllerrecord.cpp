// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/controllerrecord.h"

#include <cstdio>

const ControllerState &ControllerRecord::State() const
{
    return m_state;
}

ControllerState &ControllerRecord::State()
{
    return m_state;
}

void ControllerRecord::Choose(std::string_view controller)
{
    m_chosen = controller;
    if (m_state.Answered && m_state.AnsweredBy.empty())
        m_state.AnsweredBy = m_chosen;
}

void ControllerRecord::Sent(std::string_view message)
{
    m_sent = message;
    ++m_unanswered;
}

void ControllerRecord::Answered(const ClockTime &now, std::string_view by)
{
    m_state.Answered = m_sent;
    m_state.AnsweredBy = by;
    m_state.AnsweredAt = now;
    m_unanswered = 0;
}

void ControllerRecord::LinkEnded()
{
    m_unanswered = 0;
}

bool ControllerRecord::Unanswered(std::string_view message) const
{
    return !m_state.Answered || m_state.AnsweredBy != m_chosen || *m_state.Answered != message;
}

void ControllerRecord::Started(std::string_view message)
{
    m_started = message;
}

bool ControllerRecord::StartedUnsent(std::string_view message) const
{
    return m_state.Answered && Unanswered(message) && message == m_started;
}

std::string ControllerRecord::Line(std::string_view message, const ClockTime &now, std::string_view then) const
{
    // The first send goes out as the link stands, the eleventh ten seconds later.
    if (m_unanswered > SilentSends)
        return "The controller has not answered for " + std::to_string(SilentSends) + " s";
    if (!m_state.Answered)
        return "The controller has not answered yet";
    if (m_state.AnsweredBy != m_chosen)
        return "The controller at " + m_chosen + " has not answered yet";
    static const char *const Months[]
        = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const ClockTime &at = m_state.AnsweredAt;
    char text[48];
    std::snprintf(text, sizeof text, "Controller answered at %02d:%02d", at.hour, at.minute);
    std::string line = text;
    if ((at.year != now.year || at.month != now.month || at.day != now.day) && at.month >= 1 && at.month <= 12) {
        std::snprintf(text, sizeof text, " on %d %s", at.day, Months[at.month - 1]);
        line += text;
    }
    if (StartedUnsent(message))
        line += ". The last changes did not reach it: ";
    else if (*m_state.Answered != message)
        line += ". Changed since: ";
    else
        return line;
    return line += then;
}
