// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/autosend.h"

#include <algorithm>
#include <iterator>

namespace {

constexpr int Retries[] = {60, 120, 300, 600, 900};

} // namespace

AutoSend::Then AutoSend::Second(bool unanswered, bool linkStands)
{
    if (m_trying && !linkStands) {
        m_trying = false;
        ++m_failures;
        m_wait = Retry();
        return Then::Failed;
    }
    if (linkStands || !unanswered || --m_wait > 0)
        return Then::Wait;
    m_trying = true;
    return Then::Connect;
}

void AutoSend::Changed()
{
    m_wait = AfterChange;
    m_failures = 0;
}

void AutoSend::Answered()
{
    m_trying = false;
    m_failures = 0;
    m_wait = AfterChange;
}

int AutoSend::Wait() const
{
    return m_wait;
}

int AutoSend::Retry() const
{
    return m_failures == 0 ? 0 : Retries[std::min<std::size_t>(std::size_t(m_failures - 1), std::size(Retries) - 1)];
}
