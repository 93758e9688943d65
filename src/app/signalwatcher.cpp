// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/signalwatcher.h"

#include <QSocketNotifier>

#include <array>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr std::array Watched{SIGTERM, SIGINT, SIGHUP, SIGQUIT};

// The pipe's ends; one watcher at a time.
int s_pipe[2] = {-1, -1};
std::array<struct sigaction, Watched.size()> s_previous{};

void OnSignal(int signal)
{
    const int saved = errno;
    const char number = char(signal);
    // A full pipe already holds enough to wake the loop.
    [[maybe_unused]] const ssize_t written = ::write(s_pipe[1], &number, 1);
    errno = saved;
}

} // namespace

SignalWatcher::SignalWatcher(QObject *parent)
    : QObject(parent)
{
    Q_ASSERT(s_pipe[0] < 0);
    m_notifier = new QSocketNotifier(QSocketNotifier::Read, this);
    // Without a pipe the signals keep their usual effect.
    if (::pipe2(s_pipe, O_NONBLOCK | O_CLOEXEC) != 0)
        return;
    struct sigaction action = {};
    action.sa_handler = OnSignal;
    // A save under way is not cut short by a second signal: the handler
    // stays, and interrupted calls go on.
    action.sa_flags = SA_RESTART;
    sigemptyset(&action.sa_mask);
    for (std::size_t i = 0; i < Watched.size(); ++i)
        ::sigaction(Watched[i], &action, &s_previous[i]);

    m_notifier->setSocket(s_pipe[0]);
    connect(m_notifier, &QSocketNotifier::activated, this, &SignalWatcher::ReadPipe);
}

SignalWatcher::~SignalWatcher()
{
    if (s_pipe[0] < 0)
        return;
    for (std::size_t i = 0; i < Watched.size(); ++i)
        ::sigaction(Watched[i], &s_previous[i], nullptr);
    delete m_notifier;
    for (int &fd : s_pipe)
        fd = (::close(fd), -1);
}

void SignalWatcher::Start()
{
    if (s_pipe[0] >= 0)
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
