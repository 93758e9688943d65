// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/frmtcpclient.h"

#include "link/frmcontroller.h"
#include "link/linksocket.h"
#include "widgets/controlpictures.h"
#include "widgets/front.h"
#include "widgets/help.h"
#include "widgets/notice.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace {

// A line edit's text stands this far inside its frame, on each side.
constexpr int TextMargin = 2;

// Said with an error, where a reader would otherwise try the connect buttons.
QString LinkErrorNotice(const QString &error)
{
    return QCoreApplication::translate("FrmTcpClient", "Link Error: %1. Disconnect before a new connect").arg(error);
}

QString StateText(int code)
{
    static const char *const Texts[] = {"Closed", "Open", "Listening", "Connection Pending", "Resolving Host",
        "Host resolved", "Connecting", "Connected", "Peer is closing", "Error"};
    return code >= 0 && code < int(std::size(Texts)) ? QString::fromLatin1(Texts[code]) : QStringLiteral("Unknown");
}

} // namespace

FrmTcpClient::FrmTcpClient(const ControllerSettings &controller, StateFile stateFile, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , m_controller(controller)
    , m_link(new ControllerLink(
          controller.Endpoints(), std::move(stateFile), [this] { return m_now; }, this))
{
    TcpClient = m_link->Socket();
    connect(m_link, &ControllerLink::Connecting, this, &FrmTcpClient::Connecting);
    connect(m_link, &ControllerLink::StateChanged, this, &FrmTcpClient::ShowState);
    connect(m_link, &ControllerLink::Answered, this, &FrmTcpClient::ShowAnswer);
    connect(m_link, &ControllerLink::Failed, this, &FrmTcpClient::ShowError);
    connect(m_link, &ControllerLink::Closed, this, &FrmTcpClient::LinkClosed);
    connect(m_link, &ControllerLink::AutomaticSendFailed, this, [](int minutes) {
        Notice::Announce(minutes == 1
                ? QCoreApplication::translate("FrmTcpClient", "The changes were not sent; trying again in 1 minute")
                : QCoreApplication::translate("FrmTcpClient", "The changes were not sent; trying again in %1 minutes")
                      .arg(minutes));
    });

    SetupUi(this,
        m_controller.Problems().isEmpty() ? QStringLiteral("No Error")
                                          : m_controller.Problems().join(QLatin1Char(' ')));
    for (QPushButton *button : {ButtConnectByLan, ButtConnectByInternet, ButtIpConnect})
        connect(button, &QPushButton::clicked, this, [this, button] {
            m_link->ChooseWay(button != ButtConnectByLan);
            m_link->Connect(button != ButtConnectByLan);
        });
    connect(ButtDisconnect, &QPushButton::clicked, this, &FrmTcpClient::ButtDisconnect_Click);
    CbxSendAutomatically->setChecked(m_link->Record().State().SendAutomatically);
    connect(CbxSendAutomatically, &QCheckBox::toggled, m_link, &ControllerLink::SetSendAutomatically);
    connect(ButtController, &QPushButton::clicked, this, &FrmTcpClient::OpenControllerDialog);
    connect(ActController, &QAction::triggered, this, &FrmTcpClient::OpenControllerDialog);
    UseController();

    TimerDisconnect = new QTimer(this);
    TimerDisconnect->setInterval(3000);
    connect(TimerDisconnect, &QTimer::timeout, this, &FrmTcpClient::ButtDisconnect_Click);
}

bool FrmTcpClient::Connected() const
{
    return m_link->Connected();
}

void FrmTcpClient::SendData(std::string_view text)
{
    m_link->Send(text);
}

void FrmTcpClient::ButtDisconnect_Click()
{
    ButtConnectByLan->setEnabled(true);
    ButtConnectByInternet->setEnabled(true);
    // Qt would pass the focus on to the check box; it goes where a new link starts.
    if (focusWidget() == ButtDisconnect)
        ButtConnectByLan->setFocus(Qt::OtherFocusReason);
    ButtDisconnect->setEnabled(false);
    m_link->Close();
}

void FrmTcpClient::LinkClosed()
{
    // An answer's countdown ends with its link: left running, it would close
    // the next link the user opens before that link has had any answer.
    TimerDisconnect->stop();
    TbxError->clear();
    TbxMessage->clear();
    ExplainError();
}

void FrmTcpClient::BringToFront()
{
    ::BringToFront(*this);
    // After a failed connect, Disconnect before ConnIP: it is what comes first.
    for (QPushButton *button : {ButtConnectByLan, ButtConnectByInternet, ButtDisconnect, ButtIpConnect})
        if (button->isEnabled()) {
            button->setFocus(Qt::ShortcutFocusReason);
            return;
        }
}

void FrmTcpClient::ShowStatus()
{
    m_link->Poll();
}

void FrmTcpClient::ShowState(int state)
{
    const QString text = StateText(state);
    // Setting the same text again would clear a selection the user made to
    // copy it, and wake the line edit's editing machinery for nothing.
    if (text == TbxClientState->text())
        return;
    TbxClientState->setText(text);
    // From a connect on, each new state is told, up to the link's close; an
    // error with its reason, which the state's notice would otherwise
    // replace before a reader speaks it.
    if (m_telling)
        Notice::Announce(state == LinkSocket::StateError
                ? LinkErrorNotice(TbxError->text())
                : QCoreApplication::translate("FrmTcpClient", "Link %1").arg(text));
    m_telling = m_telling && state != LinkSocket::StateClosed;
}

void FrmTcpClient::Unload()
{
    m_unloading = true;
    TimerDisconnect->stop();
    m_link->Stop();
    close();
}

void FrmTcpClient::SetSchedule(const std::string &message, const ClockTime &now)
{
    m_now = now;
    m_link->Start(message);
    ShowControllerLine(false);
}

void FrmTcpClient::Offer(const std::string &message, const ClockTime &now)
{
    m_now = now;
    m_link->Offer(message);
    ShowControllerLine(true);
}

QString FrmTcpClient::ControllerLine() const
{
    return m_link->Line();
}

const ControllerRecord &FrmTcpClient::Record() const
{
    return m_link->Record();
}

void FrmTcpClient::ShowControllerLine(bool tell)
{
    const QString line = ControllerLine();
    if (line == LblController->text())
        return;
    LblController->setText(line);
    // A reader would not look at the line for itself.
    if (tell)
        Notice::Announce(line);
    emit ControllerLineChanged(line);
}

bool FrmTcpClient::ControllerLacks(const std::string &message) const
{
    return m_link->ControllerLacks(message);
}

bool FrmTcpClient::HoldEndForSend(const std::string &message, std::function<void()> done, bool sendAnyway)
{
    if (!m_link->HoldEndForSend(message, std::move(done), sendAnyway))
        return false;
    hide();
    return true;
}

void FrmTcpClient::SendForScript(const std::string &message, bool byInternet, const std::optional<HostAndPort> &forRun,
    std::function<void(bool, const QString &)> report)
{
    m_link->SendForScript(message, byInternet, forRun, std::move(report));
}

void FrmTcpClient::OpenControllerDialog()
{
    if (findChild<FrmController *>(QString(), Qt::FindDirectChildrenOnly))
        return;
    auto *dialog = new FrmController(m_controller, this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QDialog::accepted, this, [this] {
        m_link->SetEndpoints(m_controller.Endpoints());
        UseController();
        ShowControllerLine(true);
    });
    dialog->open();
}

const ControllerSettings &FrmTcpClient::Controller() const
{
    return m_controller;
}

void FrmTcpClient::UseController()
{
    const auto dials = [this](const QString &where, bool byInternet) {
        return QCoreApplication::translate("FrmTcpClient",
            "Connects to the controller %1: %2. While the link stands, the whole schedule goes "
            "out every second; three seconds after the controller answers, the link closes.")
            .arg(where, m_controller.Dials(byInternet));
    };
    SetHelp(ButtConnectByLan, dials(QCoreApplication::translate("FrmTcpClient", "on the local network"), false));
    SetHelp(ButtConnectByInternet, dials(QCoreApplication::translate("FrmTcpClient", "on the Internet"), true));
    SetHelp(ButtIpConnect,
        QCoreApplication::translate("FrmTcpClient", "Does what Connect by Internet does. ")
            + dials(QCoreApplication::translate("FrmTcpClient", "on the Internet"), true));
    ExplainError();
}

void FrmTcpClient::closeEvent(QCloseEvent *event)
{
    // Only the schedule window's shutdown closes this window.
    if (m_unloading) {
        event->accept();
        return;
    }
    event->ignore();
    Notice::Announce(QCoreApplication::translate(
        "FrmTcpClient", "The link window closes with the program: close the Timers window to end it"));
}

void FrmTcpClient::Connecting()
{
    m_telling = true;
    ButtDisconnect->setEnabled(true);
    // A button disabled with the focus on it: the focus goes to what can end
    // the link. Elsewhere it stays: an automatic send moves nothing.
    if (focusWidget() == ButtConnectByLan || focusWidget() == ButtConnectByInternet)
        ButtDisconnect->setFocus(Qt::OtherFocusReason);
    ButtConnectByInternet->setEnabled(false);
    ButtConnectByLan->setEnabled(false);
}

void FrmTcpClient::ShowAnswer(qsizetype length, const QString &answer)
{
    TbxMessageLength->setText(QString::number(length));
    // A controller that answers every second the same is told once a link.
    if (answer != TbxMessage->text())
        Notice::Announce(QCoreApplication::translate("FrmTcpClient", "Controller answered: %1").arg(answer));
    PrepareControlPictures(TbxMessage, answer);
    TbxMessage->setText(answer);
    TbxMessage->setCursorPosition(0);
    // Enabling a running timer leaves it running: a chatty controller cannot keep the link open.
    if (!TimerDisconnect->isActive())
        TimerDisconnect->start();
    // Told, once: the answer's notice says what came, the line what the controller now holds.
    ShowControllerLine(true);
}

void FrmTcpClient::ShowError(const QString &error)
{
    TbxError->setText(error);
    TbxError->setCursorPosition(0);
    // The state's notice tells the first error; a later one is told here.
    if (TbxClientState->text() == StateText(LinkSocket::StateError))
        Notice::Announce(LinkErrorNotice(TbxError->text()));
    ExplainError();
}

void FrmTcpClient::ExplainError()
{
    // A text wider than its box is read and shown whole with the help. The
    // start's "No Error" fits, and is not measured before the first paint.
    const int room = TbxError->contentsRect().width() - 2 * TextMargin;
    const QString text = TbxError->text();
    const bool cut = !text.isEmpty() && text != QStringLiteral("No Error")
        && TbxError->fontMetrics().horizontalAdvance(text) > room;
    const QString help = LinkForm::ErrorHelp()
        + QCoreApplication::translate("FrmTcpClient", " Connect by LAN dials %1; Connect by Internet dials %2.")
              .arg(m_controller.Dials(false), m_controller.Dials(true));
    SetHelp(TbxError, cut ? help + QCoreApplication::translate("FrmTcpClient", " Now: ") + text : help);
}

bool FrmTcpClient::event(QEvent *event)
{
    return ShowHelpTip(this, event) || QWidget::event(event);
}
