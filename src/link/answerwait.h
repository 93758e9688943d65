// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>

#include <chrono>
#include <functional>

class ControllerLink;

// One wait for the controller's answer on a link, for the program's end and
// a script's send, with a window or without. Made before the link's
// connect, so that a connect that fails at once ends it. Meanwhile it polls
// the link every 50 ms and sends the message the link offers as soon as the
// link is connected, not at the next tick. It ends once, and tells report:
// at an answer to that message, at the link's error, at the controller's
// close of the link, or with silence once wait has passed.
class AnswerWait : public QObject
{
public:
    using Report = std::function<void(bool answered, const QString &said)>;

    AnswerWait(ControllerLink &link, std::chrono::milliseconds wait, const QString &silence, Report report);

    // Ends it untold: what waited for it is gone.
    void Drop();

    static constexpr std::chrono::milliseconds PollInterval{50};

private:
    void End(bool answered, const QString &said);

    ControllerLink &m_link;
    Report m_report;
    bool m_sent = false;
};
