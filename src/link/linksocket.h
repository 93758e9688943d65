// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

#include <string_view>

class QTcpSocket;

// The link window's TCP client. Its state is one of the codes below; an error
// or the peer's close holds until Close(), so that the window's poll sees it.
class LinkSocket : public QObject
{
    Q_OBJECT

public:
    enum StateCode {
        StateClosed = 0,
        StateOpen = 1,
        StateListening = 2,
        StateConnectionPending = 3,
        StateResolvingHost = 4,
        StateHostResolved = 5,
        StateConnecting = 6,
        StateConnected = 7,
        StatePeerClosing = 8,
        StateError = 9,
    };

    // Until a remote port is set, a connect goes to initialPort.
    explicit LinkSocket(int initialPort, QObject *parent = nullptr);

    int State() const;
    void SetRemoteHost(const QString &host);
    void SetRemotePort(int port);

    // Starts a connection. While the socket is not closed the request is
    // refused with an Error, and the state stays as it was. A host that is
    // neither an IP address nor a valid host name fails at once, without a
    // name lookup.
    void Connect();
    // Closing a closed socket does nothing.
    void Close();
    // One byte a character. Sends nothing unless connected.
    void SendData(std::string_view text);
    // All received since the last fetch.
    QByteArray GetData();

    // The most a peer that stops reading leaves queued: past it a send is
    // dropped, since the next second's message holds the whole schedule again.
    static constexpr qint64 MaxQueued = 64 * 1024;

signals:
    void DataArrival(qint64 bytesTotal);
    // CancelDisplay is always false: this socket shows no error of its own.
    void Error(qint16 Number, const QString &Description, qint32 Scode, const QString &Source, const QString &HelpFile,
        qint32 HelpContext, bool CancelDisplay);

private:
    // Made at the first connect: until then the link is closed, and a program
    // that is never connected touches no more of Qt Network than it loads.
    QTcpSocket &Socket();
    void OnSocketError();
    // An error that holds the socket in StateError until Close().
    void Fail(qint16 number, const QString &description);
    void Report(qint16 number, const QString &description);

    QTcpSocket *m_socket = nullptr;
    QString m_remoteHost;
    int m_remotePort = 0;
    bool m_failed = false;
    bool m_peerClosed = false;
};
