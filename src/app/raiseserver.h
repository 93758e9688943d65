// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

#include <functional>

class QSocketNotifier;

// Lets a second start on the same folder bring this program's windows to
// the front instead of being refused with a message box, as desktop users
// expect of a program that already runs. The door is a Unix socket in the
// user's runtime folder, which only that user can reach; it is named after
// the folder whose file the program keeps, so that any path to that folder
// finds it. The one request it takes is "raise"; anything else is ignored.
//
// A socket of our own, watched by a QSocketNotifier: QLocalServer does the
// same but made start-up some 250 KiB larger, a sixth of what the program
// may take beyond a bare Qt window.
class RaiseServer : public QObject
{
    Q_OBJECT

public:
    RaiseServer(const QByteArray &folder, std::function<void()> raise, QObject *parent = nullptr);
    ~RaiseServer() override;

    // The door of the program that keeps folder's file; empty when the
    // folder cannot be named so.
    static QByteArray DoorOf(const QByteArray &folder);
    // Asks the program that keeps folder's file to bring its windows to the
    // front; true once it has answered that it did.
    static bool AskToRaise(const QByteArray &folder);

private:
    void Answer();

    int m_fd = -1;
    QByteArray m_door;
    QSocketNotifier *m_notifier = nullptr;
    std::function<void()> m_raise;
};
