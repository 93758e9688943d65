// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>

#include <functional>

class QLocalServer;
class QLocalSocket;

// Lets a second start on the same folder bring this program's windows to
// the front instead of being refused with a message box, as desktop users
// expect of a program that already runs.
//
// The door is a local socket in Linux's abstract namespace, named after the
// user and the folder whose file the program keeps, so that any path to
// that folder finds it: no path, folder or file of its own is involved, and
// it goes with its process however that ends. An abstract socket has no
// file mode, so each side believes only a peer of its own user. The one
// request is "raise"; a client that sends anything else, or nothing within
// a second, is dropped, and the window never waits for one.
class RaiseServer : public QObject
{
    Q_OBJECT

public:
    RaiseServer(const QByteArray &folder, std::function<void()> raise, QObject *parent = nullptr);

    // Why no door could be made, empty when it stands: a second start is
    // then refused with the message box.
    const QString &Problem() const;

    // The door of the program that keeps folder's file; empty when the
    // folder cannot be looked at.
    static QString DoorOf(const QByteArray &folder);
    // Asks the program that keeps folder's file to bring its windows to the
    // front; true once a program of this user has answered that it did. The
    // whole exchange takes at most wait milliseconds.
    static bool AskToRaise(const QByteArray &folder, int wait = 2000);

private:
    void Take(QLocalSocket *client);

    QLocalServer *m_server = nullptr;
    std::function<void()> m_raise;
    QString m_problem;
};
