// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/raiseserver.h"

#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>

#include <sys/stat.h>

namespace {

constexpr char Request[] = "raise\n";
constexpr char Done[] = "raised\n";
// A program that does not answer in this time is taken for one that cannot.
constexpr int AnswerTime = 2000;

} // namespace

RaiseServer::RaiseServer(const QByteArray &folder, std::function<void()> raise, QObject *parent)
    : QObject(parent)
    , m_server(new QLocalServer(this))
    , m_raise(std::move(raise))
{
    const QString door = DoorOf(folder);
    if (door.isEmpty())
        return;
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    // What a killed holder left is no one's door any more: the folder's claim is this program's.
    QLocalServer::removeServer(door);
    m_server->listen(door);
    connect(m_server, &QLocalServer::newConnection, this, &RaiseServer::Answer);
}

QString RaiseServer::DoorOf(const QByteArray &folder)
{
    struct stat info = {};
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (runtime.isEmpty() || ::stat(folder.constData(), &info) != 0)
        return {};
    return QDir(runtime).filePath(QStringLiteral("timers-%1-%2").arg(quint64(info.st_dev)).arg(quint64(info.st_ino)));
}

bool RaiseServer::AskToRaise(const QByteArray &folder)
{
    const QString door = DoorOf(folder);
    if (door.isEmpty())
        return false;
    QLocalSocket socket;
    socket.connectToServer(door);
    if (!socket.waitForConnected(AnswerTime))
        return false;
    socket.write(Request);
    if (!socket.waitForBytesWritten(AnswerTime))
        return false;
    while (socket.bytesAvailable() < qint64(sizeof Done - 1))
        if (!socket.waitForReadyRead(AnswerTime))
            return false;
    return socket.readAll() == Done;
}

void RaiseServer::Answer()
{
    while (QLocalSocket *client = m_server->nextPendingConnection()) {
        client->setParent(this);
        connect(client, &QLocalSocket::disconnected, client, &QObject::deleteLater);
        connect(client, &QLocalSocket::readyRead, client, [this, client] {
            // The request is short; a client that sends more, or something else, gets nothing.
            if (client->bytesAvailable() < qint64(sizeof Request - 1))
                return;
            if (client->read(sizeof Request - 1) == Request) {
                m_raise();
                client->write(Done);
            }
            client->disconnectFromServer();
        });
    }
}
