// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "link/linkendpoints.h"

#include <QWidget>

#include <string_view>

class LinkSocket;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

// The link window, "TCP-Client": the one connection to the controller.
//
// It owns the socket TcpClient. The user connects with one of the three
// connect buttons; Timer_ShowStatus polls the socket every 800 ms, shows its
// state and keeps Connected, which the schedule window reads before it sends.
// The controller's answer is shown with its length, and TimerDisconnect
// closes the link three seconds after it. The user cannot close the window;
// the schedule window unloads it at shutdown.
class FrmTcpClient : public QWidget
{
    Q_OBJECT

public:
    explicit FrmTcpClient(const LinkEndpoints &endpoints, QWidget *parent = nullptr);

    // True from a poll that saw the socket connected until the next poll or disconnect.
    bool Connected() const;

    // Hands text to the socket, one byte a character: the tick's send.
    void SendData(std::string_view text);

    void ButtDisconnect_Click();
    // One run of Timer_ShowStatus.
    void ShowStatus();
    // Stops the timers, closes the socket and closes the window.
    void Unload();

    // Under the buttons: what the controller was last given.
    void ShowControllerLine(const QString &line);

    // In front and active, the focus on the first connect button that can
    // be used, else on "Disconnect".
    void BringToFront();

    LinkSocket *TcpClient = nullptr;

    QLineEdit *TbxMessageLength = nullptr;
    QLineEdit *TbxMessage = nullptr;
    QPushButton *ButtConnectByLan = nullptr;
    QPushButton *ButtConnectByInternet = nullptr;
    QPushButton *ButtIpConnect = nullptr;
    QPushButton *ButtDisconnect = nullptr;
    QLineEdit *TbxClientState = nullptr;
    QLineEdit *TbxError = nullptr;
    QLabel *LblController = nullptr;

signals:
    // The controller has answered.
    void Answered();

protected:
    bool event(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void ConnectByLan();
    void ConnectByInternet();
    // What both connect reactions start with; false when already connected.
    bool PrepareConnect();
    void DataArrival();
    // The error box's help, with the whole error where the box cuts it.
    void ExplainError();
    void ShowError(qint16 Number, const QString &Description, qint32 Scode, const QString &Source,
        const QString &HelpFile, qint32 HelpContext, bool CancelDisplay);

    QLineEdit *AddTextBox(int left, int top, int width, const QString &text, const QString &name);
    QPushButton *AddButton(int left, int width, const QString &text);

    const LinkEndpoints m_endpoints;
    bool m_connected = false;
    bool m_unloading = false;
    // The link's states are spoken, from a connect on.
    bool m_telling = false;

    QTimer *Timer_ShowStatus = nullptr;
    QTimer *TimerDisconnect = nullptr;
};
