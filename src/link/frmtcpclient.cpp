// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/frmtcpclient.h"

#include "link/answertext.h"
#include "link/controllermemory.h"
#include "link/frmcontroller.h"
#include "link/linksocket.h"
#include "link/schedulesend.h"
#include "widgets/controlpictures.h"
#include "widgets/help.h"
#include "widgets/notice.h"
#include "widgets/readonlybox.h"
#include "widgets/twips.h"
#include "widgets/windowfont.h"
#include "widgets/wrappingbutton.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

#include <cstdio>
#include <utility>

namespace {

// The window's outer size leaves no room for a title bar over the error
// row (it ends at 1245), so that width is the client area's; below that row
// stand the controller's line and the check box, and a margin of 120 under them.
constexpr int ClientWidth = 9945;
constexpr int ControllerTop = 1320;
constexpr int AutomaticTop = ControllerTop + 255 + 60;
constexpr int ClientHeight = AutomaticTop + 255 + 120;
// How long the end waits for the controller's answer.
constexpr int EndingWait = 3000;

// A line edit's text stands this far inside its frame, on each side.
constexpr int TextMargin = 2;

QString ErrorHelp()
{
    return QCoreApplication::translate("FrmTcpClient",
        "The last connect or send error: its number, then its text. \"No Error\" "
        "until the first one; Disconnect and the link's own close empty it. After an "
        "error, Disconnect comes before a new connect: until then Connect by LAN and "
        "Connect by Internet stay off.");
}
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
    , m_endpoints(controller.Endpoints())
    , m_stateFile(std::move(stateFile))
{
    m_record.State() = Recall(m_stateFile);
    setFont(ArialFont(8.25));
    setWindowTitle(QStringLiteral("TCP-Client"));
    setAttribute(Qt::WA_AlwaysShowToolTips);
    setFixedSize(Twips(ClientWidth), Twips(ClientHeight));
    move(Twips(390), Twips(2160));

    TcpClient = new LinkSocket(m_endpoints.Port, this);
    connect(TcpClient, &LinkSocket::DataArrival, this, &FrmTcpClient::DataArrival);
    connect(TcpClient, &LinkSocket::Error, this, &FrmTcpClient::ShowError);

    // The labels have room to spare at any scale, so that none is measured.
    auto *received = new QLabel(QStringLiteral("Received Response"), this);
    received->setGeometry(TwipsRect(120, 0, 2055, 255));
    TbxMessageLength = AddTextBox(
        120, 240, 615, QStringLiteral("Len"), QCoreApplication::translate("FrmTcpClient", "Received response length"));
    TbxMessage = AddTextBox(
        840, 240, 8775, QStringLiteral("Message"), QCoreApplication::translate("FrmTcpClient", "Received response"));
    const QString answerHelp = QCoreApplication::translate("FrmTcpClient",
        "The controller's last answer, its control bytes shown as symbols such "
        "as \u2400 and \u240a, never obeyed.");
    SetHelp(received, answerHelp);
    SetHelp(TbxMessage, answerHelp);
    SetHelp(TbxMessageLength,
        QCoreApplication::translate("FrmTcpClient", "The length of the controller's last answer, in bytes."));

    ButtConnectByLan = AddButton(120, 1215, QStringLiteral("Connect by LAN"));
    ButtConnectByInternet = AddButton(1440, 975, QStringLiteral("Connect by Internet"));
    ButtIpConnect = AddButton(2520, 975, QStringLiteral("ConnIP"));
    ButtDisconnect = AddButton(3600, 975, QStringLiteral("Disconnect"));
    SetHelp(ButtDisconnect,
        QCoreApplication::translate("FrmTcpClient", "Closes the link to the controller and empties the Error box."));
    for (QPushButton *button : {ButtConnectByLan, ButtConnectByInternet, ButtIpConnect})
        connect(button, &QPushButton::clicked, this, [this, button] {
            ChooseWay(button != ButtConnectByLan);
            button == ButtConnectByLan ? ConnectByLan() : ConnectByInternet();
        });
    connect(ButtDisconnect, &QPushButton::clicked, this, &FrmTcpClient::ButtDisconnect_Click);

    // "State" ends where its box of the design ended, and reaches left up to the buttons.
    auto *state = new QLabel(QStringLiteral("State"), this);
    state->setGeometry(TwipsRect(4590, 600, 585, 255));
    state->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    TbxClientState = AddTextBox(5280, 600, 1575, QStringLiteral("Client State"), QStringLiteral("State"));
    const QString stateHelp = QCoreApplication::translate("FrmTcpClient",
        "Where the link to the controller stands: Closed, Resolving Host, "
        "Connecting, Connected, Peer is closing or Error.");
    SetHelp(state, stateHelp);
    SetHelp(TbxClientState, stateHelp);
    auto *error = new QLabel(QStringLiteral("Error"), this);
    error->setGeometry(TwipsRect(4800, 960, 495, 255));
    SetHelp(error, ErrorHelp());
    // Settings that do not read are told where a failed connect would be.
    TbxError = AddTextBox(5280, 960, 4335,
        m_controller.Problems().isEmpty() ? QStringLiteral("No Error") : m_controller.Problems().join(QLatin1Char(' ')),
        QStringLiteral("Error"));
    SetHelp(TbxError, ErrorHelp());
    // A reader takes the box's name from the label beside it.
    error->setBuddy(TbxError);

    LblController = new QLabel(this);
    LblController->setGeometry(TwipsRect(120, ControllerTop, ClientWidth - 240, 255));
    SetHelp(LblController, QCoreApplication::translate("ControllerRecord", ControllerRecord::Help));
    CbxSendAutomatically = new QCheckBox(QStringLiteral("Send changes automatically"), this);
    CbxSendAutomatically->setGeometry(TwipsRect(120, AutomaticTop, ClientWidth - 240, 255));
    CbxSendAutomatically->setChecked(m_record.State().SendAutomatically);
    SetHelp(CbxSendAutomatically,
        QCoreApplication::translate("FrmTcpClient",
            "When checked, a schedule the controller has not answered goes to it by itself, 5 seconds "
            "after the last change, by the connect button last used; a failed try is tried again "
            "1, 2, 5 and 10 minutes later and then every 15 minutes, and the program's end sends the "
            "last changes."));
    connect(CbxSendAutomatically, &QCheckBox::toggled, this, [this](bool on) {
        m_record.State().SendAutomatically = on;
        m_autoSend.Changed();
        RememberState();
    });

    // Beside the state box, where the design has nothing.
    ButtController = new QPushButton(QStringLiteral("Controller\u2026"), this);
    ButtController->setGeometry(TwipsRect(6960, 600, 2655, 285));
    SetHelp(ButtController,
        QCoreApplication::translate("FrmTcpClient",
            "Sets the controller's LAN address, Internet address and port, kept for the next "
            "connect (Ctrl+K)."));
    connect(ButtController, &QPushButton::clicked, this, &FrmTcpClient::OpenControllerDialog);
    auto *controllerKey = new QAction(this);
    controllerKey->setShortcut(Qt::CTRL | Qt::Key_K);
    controllerKey->setShortcutContext(Qt::WindowShortcut);
    addAction(controllerKey);
    connect(controllerKey, &QAction::triggered, this, &FrmTcpClient::OpenControllerDialog);
    UseController();

    Timer_ShowStatus = new QTimer(this);
    Timer_ShowStatus->setInterval(800);
    connect(Timer_ShowStatus, &QTimer::timeout, this, &FrmTcpClient::ShowStatus);
    TimerDisconnect = new QTimer(this);
    TimerDisconnect->setInterval(3000);
    connect(TimerDisconnect, &QTimer::timeout, this, &FrmTcpClient::ButtDisconnect_Click);

    // Load.
    Timer_ShowStatus->start();
}

bool FrmTcpClient::Connected() const
{
    return m_connected;
}

void FrmTcpClient::SendData(std::string_view text)
{
    TcpClient->SendData(text);
    m_record.Sent(text);
}

void FrmTcpClient::ButtDisconnect_Click()
{
    ButtConnectByLan->setEnabled(true);
    ButtConnectByInternet->setEnabled(true);
    // Qt would pass the focus on to the check box; it goes where a new link starts.
    if (focusWidget() == ButtDisconnect)
        ButtConnectByLan->setFocus(Qt::OtherFocusReason);
    ButtDisconnect->setEnabled(false);
    CloseLink();
}

void FrmTcpClient::CloseLink()
{
    // An answer's countdown ends with its link: left running, it would close
    // the next link the user opens before that link has had any answer.
    TimerDisconnect->stop();
    m_connected = false;
    TcpClient->Close();
    TbxError->clear();
    TbxMessage->clear();
    ExplainError();
    m_record.LinkEnded();
}

void FrmTcpClient::BringToFront()
{
    if (isMinimized())
        showNormal();
    raise();
    activateWindow();
    // After a failed connect, Disconnect before ConnIP: it is what comes first.
    for (QPushButton *button : {ButtConnectByLan, ButtConnectByInternet, ButtDisconnect, ButtIpConnect})
        if (button->isEnabled()) {
            button->setFocus(Qt::ShortcutFocusReason);
            return;
        }
}

void FrmTcpClient::ShowStatus()
{
    m_connected = false;
    const int state = TcpClient->State();
    // Setting the same text again would clear a selection the user made to
    // copy it, and wake the line edit's editing machinery for nothing.
    if (const QString text = StateText(state); text != TbxClientState->text()) {
        TbxClientState->setText(text);
        // From a connect on, each new state is told, up to the link's close;
        // an error with its reason, which the state's notice would otherwise
        // replace before a reader speaks it.
        if (m_telling)
            Notice::Announce(state == LinkSocket::StateError
                    ? LinkErrorNotice(TbxError->text())
                    : QCoreApplication::translate("FrmTcpClient", "Link %1").arg(text));
        m_telling = m_telling && state != LinkSocket::StateClosed;
    }
    if (state == LinkSocket::StateConnected)
        m_connected = true;
    else if (state == LinkSocket::StatePeerClosing)
        TcpClient->Close();
}

void FrmTcpClient::Unload()
{
    m_unloading = true;
    m_ending = nullptr;
    Timer_ShowStatus->stop();
    TimerDisconnect->stop();
    m_connected = false;
    TcpClient->Close();
    close();
}

void FrmTcpClient::SetSchedule(const std::string &message, const ClockTime &now)
{
    m_now = now;
    m_offered = message;
    m_record.Started(message);
    ShowControllerLine(false);
}

void FrmTcpClient::Offer(const std::string &message, bool busy, const ClockTime &now)
{
    m_now = now;
    if (message != m_offered) {
        m_offered = message;
        m_autoSend.Changed();
    }
    if (!LinkStands())
        m_record.LinkEnded();
    if (CbxSendAutomatically->isChecked() && !m_ending)
        switch (m_autoSend.Second(m_record.Unanswered(message), LinkStands(), busy)) {
        case AutoSend::Then::Connect:
            ConnectBy(m_record.State().ByInternet);
            break;
        case AutoSend::Then::Failed: {
            const int minutes = m_autoSend.Wait() / 60;
            Notice::Announce(minutes == 1
                    ? QCoreApplication::translate("FrmTcpClient", "The changes were not sent; trying again in 1 minute")
                    : QCoreApplication::translate(
                        "FrmTcpClient", "The changes were not sent; trying again in %1 minutes")
                          .arg(minutes));
            break;
        }
        case AutoSend::Then::Wait:
            break;
        }
    ShowControllerLine(true);
}

QString FrmTcpClient::ControllerLine() const
{
    // What becomes of a change: the line says what will happen, not what could.
    QString then = QCoreApplication::translate("FrmTcpClient", "connect to send");
    if (LinkStands())
        then = QCoreApplication::translate("FrmTcpClient", "sending");
    else if (const int retry = m_autoSend.Retry(); CbxSendAutomatically->isChecked() && retry > 0)
        then = retry == 60 ? QCoreApplication::translate("FrmTcpClient", "trying again in 1 minute")
                           : QCoreApplication::translate("FrmTcpClient", "trying again in %1 minutes").arg(retry / 60);
    else if (CbxSendAutomatically->isChecked())
        then = QCoreApplication::translate("FrmTcpClient", "sending in %1 s").arg(AutoSend::AfterChange);
    return QString::fromStdString(m_record.Line(m_offered, m_now, then.toStdString()));
}

const ControllerRecord &FrmTcpClient::Record() const
{
    return m_record;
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
    return m_record.State().Answered && m_record.Unanswered(message) && !CbxSendAutomatically->isChecked();
}

bool FrmTcpClient::HoldEndForSend(const std::string &message, std::function<void()> done, bool sendAnyway)
{
    if (!m_record.Unanswered(message))
        return false;
    if (!CbxSendAutomatically->isChecked() && !sendAnyway) {
        if (m_record.State().Answered)
            std::fprintf(stderr, "timers: %s\n",
                qPrintable(QCoreApplication::translate("FrmTcpClient",
                    "the controller has not been sent the last changes; the next connect sends them.")));
        return false;
    }
    m_lastMessage = message;
    m_ending = std::move(done);
    hide();
    if (!LinkStands())
        ConnectBy(m_record.State().ByInternet);
    // Sent as soon as the link stands, not at the next tick; the tick goes on sending too.
    auto *poll = new QTimer(this);
    connect(poll, &QTimer::timeout, this, [this, poll] {
        if (!m_ending) {
            poll->deleteLater();
            return;
        }
        ShowStatus();
        if (TcpClient->State() == LinkSocket::StateError)
            EndUnanswered(TbxError->text());
        else if (Connected() && !std::exchange(m_endSent, true))
            SendData(m_lastMessage);
    });
    poll->start(50);
    QTimer::singleShot(
        EndingWait, this, [this] { EndUnanswered(QCoreApplication::translate("FrmTcpClient", "no answer in 3 s")); });
    return true;
}

void FrmTcpClient::EndUnanswered(const QString &why)
{
    if (!m_ending)
        return;
    std::fprintf(stderr, "timers: %s\n",
        qPrintable(
            QCoreApplication::translate("FrmTcpClient", "the last changes could not be sent to the controller (%1).")
                .arg(why)));
    std::exchange(m_ending, {})();
}

void FrmTcpClient::SendForScript(
    bool byInternet, const std::optional<HostAndPort> &forRun, std::function<void(bool, const QString &)> report)
{
    if (m_scriptReport) {
        report(false, QCoreApplication::translate("FrmTcpClient", "Another script's send is under way"));
        return;
    }
    if (forRun) {
        LinkEndpoints given = m_endpoints;
        (byInternet ? given.InternetHost : given.LanHost) = forRun->Host;
        if (forRun->Port)
            (byInternet ? given.InternetPort : given.Port) = *forRun->Port;
        if (LinkStands() && m_linkAddress != given.Address(byInternet)) {
            report(false,
                QCoreApplication::translate("FrmTcpClient", "The window's link to %1 stands; send once it has closed")
                    .arg(QString::fromStdString(m_linkAddress)));
            return;
        }
        m_scriptEndpoints = given;
    }
    m_scriptReport = std::move(report);
    if (!m_scriptWait) {
        m_scriptWait = new QTimer(this);
        m_scriptWait->setSingleShot(true);
        m_scriptWait->setInterval(ScheduleSend::AnswerWait);
        connect(m_scriptWait, &QTimer::timeout, this, [this] {
            ReportToScript(
                false, QCoreApplication::translate("FrmTcpClient", "The controller did not answer within 10 s"));
        });
    }
    m_scriptWait->start();
    if (!LinkStands())
        ConnectBy(byInternet);
}

void FrmTcpClient::ReportToScript(bool answered, const QString &said)
{
    if (!m_scriptReport)
        return;
    m_scriptWait->stop();
    m_scriptEndpoints.reset();
    std::exchange(m_scriptReport, {})(answered, said);
}

bool FrmTcpClient::LinkStands() const
{
    const int state = TcpClient->State();
    return state != LinkSocket::StateClosed && state != LinkSocket::StateError;
}

void FrmTcpClient::ConnectBy(bool byInternet)
{
    // As Disconnect and a connect button would, so that a failed link's
    // error does not refuse it; the buttons end as they stand, and the focus
    // with them.
    if (TcpClient->State() == LinkSocket::StateError)
        CloseLink();
    byInternet ? ConnectByInternet() : ConnectByLan();
}

void FrmTcpClient::ChooseWay(bool byInternet)
{
    const bool changed = std::exchange(m_record.State().ByInternet, byInternet) != byInternet;
    m_record.Choose(m_endpoints.Address(byInternet));
    if (changed)
        RememberState();
}

void FrmTcpClient::OpenControllerDialog()
{
    if (findChild<FrmController *>(QString(), Qt::FindDirectChildrenOnly))
        return;
    auto *dialog = new FrmController(m_controller, this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QDialog::accepted, this, [this] {
        m_endpoints = m_controller.Endpoints();
        // The socket's port is the controller's, which an Internet connect keeps.
        TcpClient->SetRemotePort(m_endpoints.Port);
        UseController();
        m_autoSend.Changed();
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
    m_record.Choose(m_endpoints.Address(m_record.State().ByInternet));
}

const LinkEndpoints &FrmTcpClient::Dialled() const
{
    return m_scriptEndpoints ? *m_scriptEndpoints : m_endpoints;
}

void FrmTcpClient::RememberState()
{
    // Told once a run: every answer and click would tell it again.
    if (!Remember(m_stateFile, m_record.State(), !m_stateFailed))
        m_stateFailed = true;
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

void FrmTcpClient::ConnectByLan()
{
    if (!PrepareConnect())
        return;
    TcpClient->SetRemoteHost(Dialled().LanHost);
    TcpClient->SetRemotePort(Dialled().Port);
    m_linkAddress = Dialled().Address(false);
    TcpClient->Connect();
}

void FrmTcpClient::ConnectByInternet()
{
    // The port stays what it was: the controller's, once a LAN connect has set it.
    if (!PrepareConnect())
        return;
    TcpClient->SetRemoteHost(Dialled().InternetHost);
    if (Dialled().InternetPort)
        TcpClient->SetRemotePort(Dialled().InternetPort);
    m_linkAddress = Dialled().Address(true);
    TcpClient->Connect();
}

bool FrmTcpClient::PrepareConnect()
{
    m_telling = true;
    ButtDisconnect->setEnabled(true);
    // A button disabled with the focus on it: the focus goes to what can end
    // the link. Elsewhere it stays: an automatic send moves nothing.
    if (focusWidget() == ButtConnectByLan || focusWidget() == ButtConnectByInternet)
        ButtDisconnect->setFocus(Qt::OtherFocusReason);
    ButtConnectByInternet->setEnabled(false);
    ButtConnectByLan->setEnabled(false);
    return TcpClient->State() != LinkSocket::StateConnected;
}

void FrmTcpClient::DataArrival()
{
    const QByteArray received = TcpClient->GetData();
    TbxMessageLength->setText(QString::number(received.size()));
    const QString answer = QString::fromStdU16String(
        AnswerText(std::string_view(received.constData(), std::size_t(received.size())), AnswerShown));
    // A controller that answers every second the same is told once a link.
    if (answer != TbxMessage->text())
        Notice::Announce(QCoreApplication::translate("FrmTcpClient", "Controller answered: %1").arg(answer));
    PrepareControlPictures(TbxMessage, answer);
    TbxMessage->setText(answer);
    TbxMessage->setCursorPosition(0);
    // Enabling a running timer leaves it running: a chatty controller cannot keep the link open.
    if (!TimerDisconnect->isActive())
        TimerDisconnect->start();
    m_record.Answered(m_now, m_linkAddress);
    m_autoSend.Answered();
    RememberState();
    // Told, once: the answer's notice says what came, the line what the controller now holds.
    ShowControllerLine(true);
    if (m_ending && !m_record.Unanswered(m_lastMessage))
        std::exchange(m_ending, {})();
    ReportToScript(true, QCoreApplication::translate("FrmTcpClient", "Controller answered: %1").arg(answer));
}

void FrmTcpClient::ShowError(
    qint16 Number, const QString &Description, qint32, const QString &, const QString &HelpFile, qint32, bool)
{
    TbxError->setText(QString::number(Number) + Description + HelpFile);
    TbxError->setCursorPosition(0);
    // The state's notice tells the first error; a later one is told here.
    if (TbxClientState->text() == StateText(LinkSocket::StateError))
        Notice::Announce(LinkErrorNotice(TbxError->text()));
    ExplainError();
    ReportToScript(false, TbxError->text());
}

void FrmTcpClient::ExplainError()
{
    // A text wider than its box is read and shown whole with the help. The
    // start's "No Error" fits, and is not measured before the first paint.
    const int room = TbxError->contentsRect().width() - 2 * TextMargin;
    const QString text = TbxError->text();
    const bool cut = !text.isEmpty() && text != QStringLiteral("No Error")
        && TbxError->fontMetrics().horizontalAdvance(text) > room;
    const QString help = ErrorHelp()
        + QCoreApplication::translate("FrmTcpClient", " Connect by LAN dials %1; Connect by Internet dials %2.")
              .arg(m_controller.Dials(false), m_controller.Dials(true));
    SetHelp(TbxError, cut ? help + QCoreApplication::translate("FrmTcpClient", " Now: ") + text : help);
}

bool FrmTcpClient::event(QEvent *event)
{
    return ShowHelpTip(this, event) || QWidget::event(event);
}

QLineEdit *FrmTcpClient::AddTextBox(int left, int top, int width, const QString &text, const QString &name)
{
    QLineEdit *box = ReadOnlyBox(this, text, TwipsRect(left, top, width, 285), name);
    // As in the schedule window, the Tab chain holds what can be used, so
    // that the window opens on "Connect by LAN"; a click still reaches the
    // boxes, and their changes are spoken.
    box->setFocusPolicy(Qt::ClickFocus);
    return box;
}

QPushButton *FrmTcpClient::AddButton(int left, int width, const QString &text)
{
    auto *button = new WrappingButton(text, this);
    button->setGeometry(TwipsRect(left, 600, width, 495));
    return button;
}
