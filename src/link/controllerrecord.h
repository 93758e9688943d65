// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "link/controllerstate.h"
#include "schedule/clock.h"
#include "schedule/wording.h"

#include <string>
#include <string_view>

// What the controller holds, as far as the program can know: the message
// last sent, the one the controller answered and when, and how many sends
// of this link are still unanswered. An answer belongs to the controller
// that gave it: the line and what is unanswered are about the controller a
// connect dials now. The link window keeps it, since the link sends and
// receives; its line stands there and in the overview.
class ControllerRecord
{
public:
    // What was remembered of an earlier run, or is to be remembered now.
    const ControllerState &State() const;
    ControllerState &State();

    // The controller a connect dials now, as EndpointText writes it. An
    // answer remembered from before controllers were told apart is taken
    // to be the first one chosen's.
    void Choose(std::string_view controller);
    // A message went out on the link.
    void Sent(std::string_view message);
    // The controller at by answered; it holds the message last sent.
    void Answered(const ClockTime &now, std::string_view by);
    // The link ended; its silence, if any, is forgotten.
    void LinkEnded();

    // message is not what the chosen controller last answered, or it never answered.
    bool Unanswered(std::string_view message) const;
    // The schedule as the program started with it.
    void Started(std::string_view message);
    // The controller answered before, and the program started with changes
    // it was not sent, which message still holds.
    bool StartedUnsent(std::string_view message) const;

    // The line, for message as the schedule is now: when the controller last
    // answered ("Controller answered at 14:03", " on 24 Dec" on another
    // day) and whether the schedule changed since, or that it has not
    // answered at all, the chosen one not since it was chosen, or none for
    // ten seconds of a link. then says what will become of a change:
    // "connect to send", "sending in 5 s". In the user's language.
    std::string Line(std::string_view message, const ClockTime &now, std::string_view then) const;

    // The line's help, as both windows give it, in the user's language.
    static constexpr const char *Help = QT_TRANSLATE_NOOP("ControllerRecord",
        "When the controller last answered a schedule, and whether the schedule has changed since: the controller "
        "holds the one it answered.");
    // Sends of one link without an answer, a second apart, that the line tells.
    static constexpr int SilentSends = 10;

private:
    ControllerState m_state;
    std::string m_chosen;
    std::string m_sent;
    std::string m_started;
    int m_unanswered = 0;
};
