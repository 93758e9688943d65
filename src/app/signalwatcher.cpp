// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/signalwatcher.h"

#include <QSocketNotifier>

#include <array>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr std::array Watched{SIGTERM, SIGINT, SIGHUP, SIGQUIT, SIGPWR};

// The pipe's ends, kept open for the rest of the process.
int s_pipe[2] = {-1, -1};

void OnSignal(int signal)
{
    const int saved = errno;
    const char number = char(signal);
    // A full pipe already holds enough to wake the loop.
    [[maybe_unused]] const ssize_t written = ::write(s_pipe[1], &number, 1);
    errno = saved;
}

bool InstallHandlers()
{
    if (::pipe2(s_pipe, O_NONBLOCK | O_CLOEXEC) != 0)
        return false;
    struct sigaction action = {};
    action.sa_handler = OnSignal;
    // A save under way is not cut short by a second signal: the handler
    // stays, and interrupted calls go on.
    action.sa_flags = SA_RESTART;
    sigemptyset(&action.sa_mask);
    for (int signal : Watched) {
        struct sigaction previous = {};
        if (::sigaction(signal, nullptr, &previous) == 0 && previous.sa_handler != SIG_IGN)
            ::sigaction(signal, &action, nullptr);
    }
    std::signal(SIGXFSZ, SIG_IGN);
    // A write to a display that went away fails with EPIPE instead of
    // ending the process at once: Qt then ends it with status 1, after a
    // failed save has been told.
    std::signal(SIGPIPE, SIG_IGN);
    return true;
}

} // namespace

SignalWatcher::SignalWatcher(QObject *parent)
    : QObject(parent)
{
    // Without a pipe the signals keep their usual effect.
    static const bool installed = InstallHandlers();
    if (!installed)
        return;
    char stale[64];
    while (::read(s_pipe[0], stale, sizeof stale) > 0) { }
    m_notifier = new QSocketNotifier(s_pipe[0], QSocketNotifier::Read, this);
    m_notifier->setEnabled(false);
    connect(m_notifier, &QSocketNotifier::activated, this, &SignalWatcher::ReadPipe);
}

void SignalWatcher::Start()
{
    if (m_notifier)
        m_notifier->setEnabled(true);
}

void SignalWatcher::ReadPipe()
{
    char numbers[16];
    ssize_t n = 0;
    while ((n = ::read(s_pipe[0], numbers, sizeof numbers)) > 0)
        for (ssize_t i = 0; i < n; ++i)
            emit Received(numbers[i]);
}
