// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/controllerrecord.h"

#include "schedule/wording.h"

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
    const auto said = [](const char *text, std::initializer_list<std::string_view> args = {}) {
        return Worded("ControllerRecord", text, args);
    };
    // The first send goes out as the link stands, the eleventh ten seconds later.
    if (m_unanswered > SilentSends)
        return said(QT_TRANSLATE_NOOP("ControllerRecord", "The controller has not answered for %1 s"),
            {std::to_string(SilentSends)});
    if (!m_state.Answered)
        return said(QT_TRANSLATE_NOOP("ControllerRecord", "The controller has not answered yet"));
    if (m_state.AnsweredBy != m_chosen)
        return said(QT_TRANSLATE_NOOP("ControllerRecord", "The controller at %1 has not answered yet"), {m_chosen});
    static const char *const Months[]
        = {QT_TRANSLATE_NOOP("ControllerRecord", "Jan"), QT_TRANSLATE_NOOP("ControllerRecord", "Feb"),
            QT_TRANSLATE_NOOP("ControllerRecord", "Mar"), QT_TRANSLATE_NOOP("ControllerRecord", "Apr"),
            QT_TRANSLATE_NOOP("ControllerRecord", "May"), QT_TRANSLATE_NOOP("ControllerRecord", "Jun"),
            QT_TRANSLATE_NOOP("ControllerRecord", "Jul"), QT_TRANSLATE_NOOP("ControllerRecord", "Aug"),
            QT_TRANSLATE_NOOP("ControllerRecord", "Sep"), QT_TRANSLATE_NOOP("ControllerRecord", "Oct"),
            QT_TRANSLATE_NOOP("ControllerRecord", "Nov"), QT_TRANSLATE_NOOP("ControllerRecord", "Dec")};
    const ClockTime &at = m_state.AnsweredAt;
    char time[24];
    std::snprintf(time, sizeof time, "%02d:%02d", at.hour, at.minute);
    const std::string line
        = (at.year != now.year || at.month != now.month || at.day != now.day) && at.month >= 1 && at.month <= 12
        ? said(QT_TRANSLATE_NOOP("ControllerRecord", "Controller answered at %1 on %2 %3"),
            {time, std::to_string(at.day), said(Months[at.month - 1])})
        : said(QT_TRANSLATE_NOOP("ControllerRecord", "Controller answered at %1"), {time});
    if (StartedUnsent(message))
        return said(QT_TRANSLATE_NOOP("ControllerRecord", "%1. The last changes did not reach it: %2"), {line, then});
    if (*m_state.Answered != message)
        return said(QT_TRANSLATE_NOOP("ControllerRecord", "%1. Changed since: %2"), {line, then});
    return line;
}
