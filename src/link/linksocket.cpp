// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/linksocket.h"

#include <QHostAddress>
#include <QNetworkProxy>
#include <QRegularExpression>
#include <QTcpSocket>

namespace {

// Socket error numbers as controller manuals and network tools know them.
constexpr qint16 ErrorAddressNotAvailable = 10049;
constexpr qint16 ErrorNetworkUnreachable = 10051;
constexpr qint16 ErrorTimedOut = 10060;
constexpr qint16 ErrorConnectionRefused = 10061;
constexpr qint16 ErrorHostNotFound = 11001;
constexpr qint16 ErrorInvalidArgument = 10022;
constexpr qint16 ErrorAlreadyInProgress = 10037;
constexpr qint16 ErrorOther = 10000;

qint16 ErrorNumber(QAbstractSocket::SocketError error)
{
    switch (error) {
    case QAbstractSocket::ConnectionRefusedError:
        return ErrorConnectionRefused;
    case QAbstractSocket::HostNotFoundError:
        return ErrorHostNotFound;
    case QAbstractSocket::SocketTimeoutError:
        return ErrorTimedOut;
    case QAbstractSocket::NetworkError:
        return ErrorNetworkUnreachable;
    case QAbstractSocket::SocketAddressNotAvailableError:
        return ErrorAddressNotAvailable;
    default:
        return ErrorOther;
    }
}

// Letters, digits and inner hyphens, in dot-separated labels of at most 63.
bool IsHostName(const QString &host)
{
    static const QRegularExpression name(
        QStringLiteral("^(?=.{1,253}$)([A-Za-z0-9]([A-Za-z0-9-]{0,61}[A-Za-z0-9])?)(\\.[A-Za-z0-9]([A-Za-z0-9-]{0,61}"
                       "[A-Za-z0-9])?)*\\.?$"));
    return name.match(host).hasMatch();
}

} // namespace

LinkSocket::LinkSocket(int initialPort, QObject *parent)
    : QObject(parent)
    , m_remotePort(initialPort)
{ }

int LinkSocket::State() const
{
    if (m_failed)
        return StateError;
    if (m_peerClosed)
        return StatePeerClosing;
    if (!m_socket)
        return StateClosed;
    switch (m_socket->state()) {
    case QAbstractSocket::UnconnectedState:
        return StateClosed;
    case QAbstractSocket::HostLookupState:
        return StateResolvingHost;
    case QAbstractSocket::ConnectingState:
        return StateConnecting;
    case QAbstractSocket::ConnectedState:
        return StateConnected;
    case QAbstractSocket::BoundState:
        return StateOpen;
    case QAbstractSocket::ListeningState:
        return StateListening;
    case QAbstractSocket::ClosingState:
        return StatePeerClosing;
    }
    return StateError;
}

void LinkSocket::SetRemoteHost(const QString &host)
{
    m_remoteHost = host;
}

void LinkSocket::SetRemotePort(int port)
{
    m_remotePort = port;
}

void LinkSocket::Connect()
{
    // A connection under way or standing goes on: the request is refused, not failed.
    if (State() != StateClosed)
        return Report(ErrorAlreadyInProgress, QStringLiteral("Invalid operation at current state"));
    if (m_remotePort < 1 || m_remotePort > 65535)
        return Fail(ErrorInvalidArgument, QStringLiteral("Invalid port %1").arg(m_remotePort));

    const QHostAddress address(m_remoteHost);
    if (!address.isNull())
        Socket().connectToHost(address, quint16(m_remotePort));
    else if (IsHostName(m_remoteHost))
        Socket().connectToHost(m_remoteHost, quint16(m_remotePort));
    else
        Fail(ErrorHostNotFound,
            QStringLiteral("Host not found: \"%1\" is neither an address nor a host name").arg(m_remoteHost));
}

void LinkSocket::Close()
{
    // Aborting reports a disconnect of our own, which is no peer's close.
    if (m_socket)
        m_socket->abort();
    m_failed = false;
    m_peerClosed = false;
}

void LinkSocket::SendData(std::string_view text)
{
    if (!m_socket || m_socket->state() != QAbstractSocket::ConnectedState || m_socket->bytesToWrite() > MaxQueued)
        return;
    m_socket->write(text.data(), qint64(text.size()));
}

QByteArray LinkSocket::GetData()
{
    return m_socket ? m_socket->readAll() : QByteArray();
}

QTcpSocket &LinkSocket::Socket()
{
    if (!m_socket) {
        m_socket = new QTcpSocket(this);
        // The controller is reached directly, whatever proxy the environment names.
        m_socket->setProxy(QNetworkProxy::NoProxy);
        connect(m_socket, &QTcpSocket::readyRead, this, [this] { emit DataArrival(m_socket->bytesAvailable()); });
        connect(m_socket, &QTcpSocket::disconnected, this, [this] { m_peerClosed = true; });
        connect(m_socket, &QTcpSocket::errorOccurred, this, &LinkSocket::OnSocketError);
    }
    return *m_socket;
}

void LinkSocket::OnSocketError()
{
    // The peer's close is a state of its own, not an error.
    if (m_socket->error() == QAbstractSocket::RemoteHostClosedError)
        return;
    Fail(ErrorNumber(m_socket->error()), m_socket->errorString());
}

void LinkSocket::Fail(qint16 number, const QString &description)
{
    m_failed = true;
    Report(number, description);
}

void LinkSocket::Report(qint16 number, const QString &description)
{
    emit Error(number, description, 0, QStringLiteral("TcpClient"), QString(), 0, false);
}
