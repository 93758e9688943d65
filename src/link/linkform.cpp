// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/linkform.h"

#include "link/autosend.h"
#include "link/controllerrecord.h"
#include "widgets/help.h"
#include "widgets/readonlybox.h"
#include "widgets/twips.h"
#include "widgets/windowfont.h"
#include "widgets/wrappingbutton.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>

namespace {

// The window's outer size leaves no room for a title bar over the error
// row (it ends at 1245), so that width is the client area's; below that row
// stand the controller's line and the check box, and a margin of 120 under them.
constexpr int ClientWidth = 9945;
constexpr int ControllerTop = 1320;
constexpr int AutomaticTop = ControllerTop + 255 + 60;
constexpr int ClientHeight = AutomaticTop + 255 + 120;

} // namespace

void LinkForm::SetupUi(QWidget *window, const QString &error)
{
    window->setFont(ArialFont(8.25));
    window->setWindowTitle(QStringLiteral("TCP-Client"));
    window->setAttribute(Qt::WA_AlwaysShowToolTips);
    window->setFixedSize(Twips(ClientWidth), Twips(ClientHeight));
    window->move(Twips(390), Twips(2160));

    // The labels have room to spare at any scale, so that none is measured.
    auto *received = new QLabel(QStringLiteral("Received Response"), window);
    received->setGeometry(TwipsRect(120, 0, 2055, 255));
    TbxMessageLength = AddTextBox(window, 120, 240, 615, QStringLiteral("Len"),
        QCoreApplication::translate("FrmTcpClient", "Received response length"));
    TbxMessage = AddTextBox(window, 840, 240, 8775, QStringLiteral("Message"),
        QCoreApplication::translate("FrmTcpClient", "Received response"));
    const QString answerHelp = QCoreApplication::translate("FrmTcpClient",
        "The controller's last answer, its control bytes shown as symbols such "
        "as \u2400 and \u240a, never obeyed.");
    SetHelp(received, answerHelp);
    SetHelp(TbxMessage, answerHelp);
    SetHelp(TbxMessageLength,
        QCoreApplication::translate("FrmTcpClient", "The length of the controller's last answer, in bytes."));

    ButtConnectByLan = AddButton(window, 120, 1215, QStringLiteral("Connect by LAN"));
    ButtConnectByInternet = AddButton(window, 1440, 975, QStringLiteral("Connect by Internet"));
    ButtIpConnect = AddButton(window, 2520, 975, QStringLiteral("ConnIP"));
    ButtDisconnect = AddButton(window, 3600, 975, QStringLiteral("Disconnect"));
    SetHelp(ButtDisconnect,
        QCoreApplication::translate("FrmTcpClient", "Closes the link to the controller and empties the Error box."));

    // "State" ends where its box of the design ended, and reaches left up to the buttons.
    auto *state = new QLabel(QStringLiteral("State"), window);
    state->setGeometry(TwipsRect(4590, 600, 585, 255));
    state->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    TbxClientState = AddTextBox(window, 5280, 600, 1575, QStringLiteral("Client State"), QStringLiteral("State"));
    const QString stateHelp = QCoreApplication::translate("FrmTcpClient",
        "Where the link to the controller stands: Closed, Resolving Host, "
        "Connecting, Connected, Peer is closing or Error.");
    SetHelp(state, stateHelp);
    SetHelp(TbxClientState, stateHelp);
    auto *errorLabel = new QLabel(QStringLiteral("Error"), window);
    errorLabel->setGeometry(TwipsRect(4800, 960, 495, 255));
    SetHelp(errorLabel, ErrorHelp());
    TbxError = AddTextBox(window, 5280, 960, 4335, error, QStringLiteral("Error"));
    SetHelp(TbxError, ErrorHelp());
    // A reader takes the box's name from the label beside it.
    errorLabel->setBuddy(TbxError);

    LblController = new QLabel(window);
    LblController->setGeometry(TwipsRect(120, ControllerTop, ClientWidth - 240, 255));
    SetHelp(LblController, QCoreApplication::translate("ControllerRecord", ControllerRecord::Help));
    CbxSendAutomatically = new QCheckBox(QStringLiteral("Send changes automatically"), window);
    CbxSendAutomatically->setGeometry(TwipsRect(120, AutomaticTop, ClientWidth - 240, 255));
    SetHelp(CbxSendAutomatically,
        QCoreApplication::translate("FrmTcpClient",
            "When checked, a schedule the controller has not answered goes to it by itself, %1 seconds "
            "after the last change, by the connect button last used; a failed try is tried again "
            "1, 2, 5 and 10 minutes later and then every 15 minutes, and the program's end sends the "
            "last changes.")
            .arg(AutoSend::AfterChange));

    // Beside the state box, where the design has nothing.
    ButtController = new QPushButton(QStringLiteral("Controller\u2026"), window);
    ButtController->setGeometry(TwipsRect(6960, 600, 2655, 285));
    SetHelp(ButtController,
        QCoreApplication::translate("FrmTcpClient",
            "Sets the controller's LAN address, Internet address and port, kept for the next "
            "connect (Ctrl+K)."));
    ActController = new QAction(window);
    ActController->setShortcut(Qt::CTRL | Qt::Key_K);
    ActController->setShortcutContext(Qt::WindowShortcut);
    window->addAction(ActController);
}

QString LinkForm::ErrorHelp()
{
    return QCoreApplication::translate("FrmTcpClient",
        "The last connect or send error: its number, then its text. \"No Error\" "
        "until the first one; Disconnect and the link's own close empty it. After an "
        "error, Disconnect comes before a new connect: until then Connect by LAN and "
        "Connect by Internet stay off.");
}

QLineEdit *LinkForm::AddTextBox(QWidget *window, int left, int top, int width, const QString &text, const QString &name)
{
    QLineEdit *box = ReadOnlyBox(window, text, TwipsRect(left, top, width, 285), name);
    // As in the schedule window, the Tab chain holds what can be used, so
    // that the window opens on "Connect by LAN"; a click still reaches the
    // boxes, and their changes are spoken.
    box->setFocusPolicy(Qt::ClickFocus);
    return box;
}

QPushButton *LinkForm::AddButton(QWidget *window, int left, int width, const QString &text)
{
    auto *button = new WrappingButton(text, window);
    button->setGeometry(TwipsRect(left, 600, width, 495));
    return button;
}
