// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class QSocketNotifier;

// Turns the signals that ask a program to end (SIGTERM at logout and
// shutdown, SIGINT, SIGHUP, SIGQUIT) into a Qt signal that the event loop
// delivers. The handler only writes the signal's number into a pipe; no Qt
// code runs inside it. While the watcher lives those signals no longer end
// the process by themselves; its end puts the previous handlers back.
//
// Nothing is delivered before Start(): what arrives earlier waits in the pipe.
class SignalWatcher : public QObject
{
    Q_OBJECT

public:
    explicit SignalWatcher(QObject *parent = nullptr);
    ~SignalWatcher() override;

    void Start();

signals:
    // Once for each signal that arrived.
    void Received(int signal);

private:
    void ReadPipe();

    QSocketNotifier *m_notifier = nullptr;
};
