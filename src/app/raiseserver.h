// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QObject>
#include <QString>

#include <functional>

class QLocalServer;
class QLocalSocket;

// Lets a second start on the same folder bring this program's windows to
// the front instead of being refused with a message box, as desktop users
// expect of a program that already runs.
//
// The doors are local sockets in Linux's abstract namespace, named after the
// user and each place the program claims (its folder, the folder of the file
// it keeps, that file), so that any path to any of them finds it: no path, folder or file of its own is involved, and
// it goes with its process however that ends. An abstract socket has no
// file mode, so each side believes only a peer of its own user. The one
// request is "raise"; a client that sends anything else, or nothing within
// a second, is dropped, and the window never waits for one.
class RaiseServer : public QObject
{
    Q_OBJECT

public:
    RaiseServer(const QList<QByteArray> &places, std::function<void()> raise, QObject *parent = nullptr);

    // Why no door could be made, empty when it stands: a second start is
    // then refused with the message box.
    const QString &Problem() const;

    // The door of the program that claims place, a folder or a file; empty
    // when it cannot be looked at.
    static QString DoorOf(const QByteArray &place);
    // Asks the program that claims place to bring its windows to the
    // front; true once a program of this user has answered that it did. The
    // whole exchange takes at most wait milliseconds.
    static bool AskToRaise(const QByteArray &place, int wait = 2000);

private:
    void Take(QLocalSocket *client);

    QList<QLocalServer *> m_servers;
    std::function<void()> m_raise;
    QString m_problem;
};
