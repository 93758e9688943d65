// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class QSocketNotifier;

// Turns the signals that ask a program to end (SIGTERM at logout and
// shutdown, SIGINT, SIGHUP, SIGQUIT, and SIGPWR when a UPS reports a power
// failure) into a Qt signal that the event loop delivers. The handler only
// writes the signal's number into a pipe; no Qt code runs inside it.
//
// The first watcher installs the handlers for the rest of the process, so
// that a signal while the program is being taken down no longer ends it
// before its status is returned. A signal that the parent set to be
// ignored (SIGHUP under nohup) stays ignored. SIGXFSZ is ignored too, so
// that a save past the file size limit fails with EFBIG and is reported,
// and SIGPIPE, so that a write to a display that has gone fails with EPIPE.
//
// Nothing is delivered before Start(): what arrives earlier waits in the
// pipe. What arrived while no watcher lived is dropped by the next one.
class SignalWatcher : public QObject
{
    Q_OBJECT

public:
    explicit SignalWatcher(QObject *parent = nullptr);

    void Start();

signals:
    // Once for each signal that arrived.
    void Received(int signal);

private:
    void ReadPipe();

    QSocketNotifier *m_notifier = nullptr;
};
