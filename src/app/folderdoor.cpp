// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/folderdoor.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QPointer>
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

int Left(const QDeadlineTimer &deadline)
{
    return int(deadline.remainingTime());
}

// The folder of the doors in the user's runtime folder, made where it is
// missing; empty where there is none, as the XDG base directory rules ask
// of it: a folder of the user's own that no other user may enter.
QByteArray DoorFolder()
{
    const auto private_ = [](const QByteArray &folder) {
        struct stat info = {};
        return ::lstat(folder.constData(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == ::geteuid()
            && (info.st_mode & 077) == 0;
    };
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    if (!runtime.startsWith('/') || !private_(runtime))
        return {};
    const QByteArray folder = runtime + "/timers";
    ::mkdir(folder.constData(), 0700);
    return private_(folder) ? folder : QByteArray();
}

bool IsPath(const QString &door)
{
    return door.startsWith(QLatin1Char('/'));
}

// A door in the runtime folder that refuses a connection is a killed
// program's, left behind; Qt's listen would refuse to replace it.
bool NobodyAt(const QString &door)
{
    QLocalSocket probe;
    probe.connectToServer(door);
    return !probe.waitForConnected(100) && probe.error() == QLocalSocket::ConnectionRefusedError;
}

void SetKind(QLocalSocket &socket, const QString &door)
{
    socket.setSocketOptions(IsPath(door) ? QLocalSocket::NoOptions : QLocalSocket::AbstractNamespaceOption);
}

// Connects to a door of place's program, if it is one of this user's: the
// one in the runtime folder first, which no other user can take.
bool Open(QLocalSocket &socket, const QByteArray &place, const QDeadlineTimer &deadline)
{
    for (const QString &door : FolderDoor::DoorsOf(place)) {
        SetKind(socket, door);
        socket.connectToServer(door);
        if (socket.waitForConnected(Left(deadline)) && IsOurs(socket))
            return true;
        socket.abort();
    }
    return false;
}

bool WriteAll(QLocalSocket &socket, const QByteArray &bytes, const QDeadlineTimer &deadline)
{
    socket.write(bytes);
    while (socket.bytesToWrite() > 0)
        if (!socket.waitForBytesWritten(Left(deadline)))
            return false;
    return true;
}

} // namespace

FolderDoor::FolderDoor(const QList<QByteArray> &places, std::function<void()> raise, Script script, QObject *parent)
    : QObject(parent)
    , m_raise(std::move(raise))
    , m_script(std::move(script))
{
    for (const QByteArray &place : places) {
        const QStringList doors = DoorsOf(place);
        QString why
            = doors.isEmpty() ? QCoreApplication::translate("FolderDoor", "the folder cannot be looked at") : QString();
        bool stands = false;
        for (const QString &door : doors) {
            auto *server = new QLocalServer(this);
            if (IsPath(door) && NobodyAt(door))
                QLocalServer::removeServer(door);
            else if (!IsPath(door))
                server->setSocketOptions(QLocalServer::AbstractNamespaceOption);
            if (!server->listen(door)) {
                why = server->errorString();
                delete server;
                continue;
            }
            stands = true;
            connect(server, &QLocalServer::newConnection, this, [this, server] {
                while (QLocalSocket *client = server->nextPendingConnection())
                    Take(client);
            });
        }
        if (!stands) {
            m_problem = QCoreApplication::translate("FolderDoor",
                "No door for a second start could be made (%1), so a second start in this folder is refused "
                "instead of bringing these windows to the front.")
                            .arg(why);
            return;
        }
    }
}

const QString &FolderDoor::Problem() const
{
    return m_problem;
}

QStringList FolderDoor::DoorsOf(const QByteArray &place)
{
    struct stat info = {};
    if (::stat(place.constData(), &info) != 0)
        return {};
    const QString name
        = QStringLiteral("timers-%1-%2-%3").arg(::geteuid()).arg(quint64(info.st_dev)).arg(quint64(info.st_ino));
    QStringList doors;
    // Longer, it would not fit a socket's address.
    if (const QByteArray folder = DoorFolder(); !folder.isEmpty() && folder.size() + name.size() + 2 <= 108)
        doors << QFile::decodeName(folder) + QLatin1Char('/') + name;
    // For a program or script without a runtime folder, as from cron.
    doors << name;
    return doors;
}

bool FolderDoor::Stands(const QByteArray &place)
{
    for (const QString &door : DoorsOf(place)) {
        QLocalSocket socket;
        SetKind(socket, door);
        socket.connectToServer(door);
        if (socket.waitForConnected(1000))
            return true;
    }
    return false;
}

bool FolderDoor::AskToRaise(const QByteArray &place, int wait)
{
    const QDeadlineTimer deadline(wait);
    QLocalSocket socket;
    if (!Open(socket, place, deadline) || !WriteAll(socket, QByteArray(Request, RequestLength), deadline))
        return false;
    while (socket.bytesAvailable() < DoneLength && socket.waitForReadyRead(Left(deadline))) { }
    return socket.read(DoneLength) == Done;
}

std::optional<FolderDoor::Answer> FolderDoor::Ask(
    const QByteArray &place, const QByteArray &request, const QByteArray &payload, int wait)
{
    const QDeadlineTimer deadline(wait);
    QLocalSocket socket;
    if (!Open(socket, place, deadline) || !WriteAll(socket, request + '\n' + payload, deadline))
        return std::nullopt;
    QByteArray head;
    while (!head.endsWith('\n') && head.size() < 32) {
        if (!socket.bytesAvailable() && !socket.waitForReadyRead(Left(deadline)))
            return std::nullopt;
        head += socket.read(1);
    }
    const QList<QByteArray> words = head.trimmed().split(' ');
    bool statusRead = false;
    bool lengthRead = false;
    Answer answer;
    answer.Status = words.value(0).toInt(&statusRead);
    const qsizetype length = words.value(1).toLongLong(&lengthRead);
    if (!statusRead || !lengthRead || words.size() != 2 || length < 0 || length > MaxPayload)
        return std::nullopt;
    while (answer.Text.size() < length) {
        if (!socket.bytesAvailable() && !socket.waitForReadyRead(Left(deadline)))
            return std::nullopt;
        answer.Text += socket.read(length - answer.Text.size());
    }
    return answer;
}

void FolderDoor::Take(QLocalSocket *client)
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
    auto *late = new QTimer(client);
    late->setSingleShot(true);
    connect(late, &QTimer::timeout, client, drop);
    late->start(RequestTime);
    connect(client, &QLocalSocket::readyRead, client, [this, client, drop, late] {
        if (!late->isActive())
            return;
        const qsizetype end = client->peek(64).indexOf('\n');
        if (end < 0) {
            if (client->bytesAvailable() >= 64)
                drop();
            return;
        }
        const QByteArray line = client->peek(end);
        if (line + '\n' == Request) {
            late->stop();
            client->read(end + 1);
            m_raise();
            client->write(Done, DoneLength);
            client->disconnectFromServer();
            return;
        }
        // A script's: the whole of it before it is answered. Lines to apply,
        // and the controller a send was given for its run, come after it.
        qsizetype payload = 0;
        QByteArray request = line;
        if (line.startsWith("apply ") || line.startsWith("send lan ") || line.startsWith("send internet ")) {
            bool read = false;
            request = line.left(line.lastIndexOf(' '));
            payload = line.mid(request.size() + 1).toLongLong(&read);
            if (!read || payload < 0 || payload > MaxPayload
                || (request != "apply" && request != "send lan" && request != "send internet")) {
                drop();
                return;
            }
        } else if (line != "print" && line != "send lan" && line != "send internet") {
            drop();
            return;
        }
        if (!m_script || client->bytesAvailable() < end + 1 + payload) {
            if (!m_script)
                drop();
            return;
        }
        late->stop();
        client->read(end + 1);
        m_script(request, client->read(payload), [client = QPointer<QLocalSocket>(client)](const Answer &answer) {
            if (!client)
                return;
            client->write(
                QByteArray::number(answer.Status) + ' ' + QByteArray::number(answer.Text.size()) + '\n' + answer.Text);
            client->disconnectFromServer();
        });
    });
}
