// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/raiseserver.h"

#include <QDeadlineTimer>
#include <QLocalServer>
#include <QLocalSocket>
#include <QTimer>

#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr char Request[] = "raise\n";
constexpr char Done[] = "raised\n";
constexpr qsizetype RequestLength = sizeof Request - 1;
constexpr qsizetype DoneLength = sizeof Done - 1;
// A second start sends its request as soon as it is connected.
constexpr int RequestTime = 1000;

// Anyone may take a name in the abstract namespace: the peer's user, as the
// kernel recorded it at its connect or listen, tells who is at the other end.
bool IsOurs(const QLocalSocket &socket)
{
    ucred peer = {};
    socklen_t length = sizeof peer;
    return ::getsockopt(int(socket.socketDescriptor()), SOL_SOCKET, SO_PEERCRED, &peer, &length) == 0
        && peer.uid == ::geteuid();
}

} // namespace

RaiseServer::RaiseServer(const QList<QByteArray> &places, std::function<void()> raise, QObject *parent)
    : QObject(parent)
    , m_raise(std::move(raise))
{
    for (const QByteArray &place : places) {
        const QString door = DoorOf(place);
        auto *server = new QLocalServer(this);
        server->setSocketOptions(QLocalServer::AbstractNamespaceOption);
        if (door.isEmpty() || !server->listen(door)) {
            m_problem
                = QStringLiteral("No door for a second start could be made (%1), so a second start in this "
                                 "folder is refused instead of bringing these windows to the front.")
                      .arg(door.isEmpty() ? QStringLiteral("the folder cannot be looked at") : server->errorString());
            return;
        }
        connect(server, &QLocalServer::newConnection, this, [this, server] {
            while (QLocalSocket *client = server->nextPendingConnection())
                Take(client);
        });
    }
}

const QString &RaiseServer::Problem() const
{
    return m_problem;
}

QString RaiseServer::DoorOf(const QByteArray &place)
{
    struct stat info = {};
    if (::stat(place.constData(), &info) != 0)
        return {};
    return QStringLiteral("timers-%1-%2-%3").arg(::geteuid()).arg(quint64(info.st_dev)).arg(quint64(info.st_ino));
}

bool RaiseServer::AskToRaise(const QByteArray &place, int wait)
{
    const QString door = DoorOf(place);
    if (door.isEmpty())
        return false;
    const QDeadlineTimer deadline(wait);
    const auto left = [&deadline] { return int(deadline.remainingTime()); };
    QLocalSocket socket;
    socket.setSocketOptions(QLocalSocket::AbstractNamespaceOption);
    socket.connectToServer(door);
    if (!socket.waitForConnected(left()) || !IsOurs(socket))
        return false;
    socket.write(Request, RequestLength);
    if (!socket.waitForBytesWritten(left()))
        return false;
    while (socket.bytesAvailable() < DoneLength && socket.waitForReadyRead(left())) { }
    return socket.read(DoneLength) == Done;
}

void RaiseServer::Take(QLocalSocket *client)
{
    connect(client, &QLocalSocket::disconnected, client, &QObject::deleteLater);
    const auto drop = [client] {
        client->abort();
        client->deleteLater();
    };
    if (!IsOurs(*client)) {
        drop();
        return;
    }
    QTimer::singleShot(RequestTime, client, drop);
    connect(client, &QLocalSocket::readyRead, client, [this, client, drop] {
        if (client->bytesAvailable() < RequestLength)
            return;
        if (client->read(RequestLength) != Request) {
            drop();
            return;
        }
        m_raise();
        client->write(Done, DoneLength);
        client->disconnectFromServer();
    });
}
