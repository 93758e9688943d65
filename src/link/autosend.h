// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// When "Send changes automatically" connects by itself, told once a
// second: five seconds after the last change to a schedule the controller
// has not answered, with no link standing; after a
// try that ended unanswered, again 1, 2, 5 and 10 minutes later and then
// every 15 minutes, while the schedule still differs. A change waits five
// seconds again.
class AutoSend
{
public:
    enum class Then { Wait, Connect, Failed };

    // One second: whether the schedule differs from the one answered,
    // whether a link stands.
    Then Second(bool unanswered, bool linkStands);
    // The schedule changed, or sending automatically was turned on.
    void Changed();
    // The controller answered the link.
    void Answered();

    // Seconds until the next try.
    int Wait() const;
    // The seconds waited after the last try, which failed; 0 when it did not.
    int Retry() const;

    static constexpr int AfterChange = 5;

private:
    int m_wait = AfterChange;
    int m_failures = 0;
    // A link of its own stands, not yet answered.
    bool m_trying = false;
};
