// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/controllersettings.h"
#include "link/frmcontroller.h"
#include "link/frmtcpclient.h"

#include "support/fakecontroller.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// The Controller dialog as a user meets it, by keyboard alone, with a
// controller at 127.0.0.1 and a second at 127.0.0.2 on the same port.
class FrmControllerTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function, and before each row of a table, so every run
    // starts with an empty folder and connection counts at zero.
    void init();
    void cleanup();
    void setByKeyboardReachesTheSecond();
    void cancelAndEscapeKeepNothing();
    void refusalBesideItsField_data();
    void refusalBesideItsField();
    void notWrittenIsSaid();
    void sendsByItselfToTheNewOne();

private:
    // Builds the settings anew from the same file on each call, which is how a test plays a
    // restart of the program.
    ControllerSettings Settings() const;
    FrmTcpClient &Open();
    // Returns null when the dialog did not open, so each caller checks the result before using it.
    FrmController *OpenDialog();
    // Types text over what the focused field holds.
    static void Retype(const QString &text);

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<FakeController> m_first;
    std::unique_ptr<FakeController> m_second;
    // Declared last and so destroyed first, before the controllers it may be linked to and the
    // folder its files are in.
    std::unique_ptr<FrmTcpClient> m_window;
};

void FrmControllerTest::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_first = std::make_unique<FakeController>(QStringLiteral("127.0.0.1"));
    // The settings hold one port for both addresses, so the second controller has to listen on the
    // port the first one got. Only the address then tells them apart.
    m_second = std::make_unique<FakeController>(QStringLiteral("127.0.0.2"), quint16(m_first->Port()));
    QVERIFY(m_first->IsListening() && m_second->IsListening());
}

void FrmControllerTest::cleanup()
{
    // A test that fails before Open leaves no window here. Unload comes before the window is
    // destroyed.
    if (m_window)
        m_window->Unload();
    m_window.reset();
}

ControllerSettings FrmControllerTest::Settings() const
{
    return ControllerSettings({QStringLiteral("127.0.0.1"), QStringLiteral("Fill in yours"), m_first->Port()},
        ConfigFile(m_dir->filePath(QStringLiteral("config/timers/timers.conf")), {}));
}

FrmTcpClient &FrmControllerTest::Open()
{
    m_window = std::make_unique<FrmTcpClient>(
        Settings(), StateFile(m_dir->filePath(QStringLiteral("state/timers/f")), m_dir->path()));
    m_window->show();
    // Key presses below go to QApplication::focusWidget(), which needs an active window to name a
    // widget.
    QApplication::setActiveWindow(m_window.get());
    m_window->ButtConnectByLan->setFocus();
    return *m_window;
}

FrmController *FrmControllerTest::OpenDialog()
{
    QApplication::setActiveWindow(m_window.get());
    // keyClick returns once the key has been handled, so the dialog has to open without an event
    // loop of its own. Otherwise the lines below would not run until it was closed.
    QTest::keyClick(m_window.get(), Qt::Key_K, Qt::ControlModifier);
    auto *dialog = m_window->findChild<FrmController *>();
    if (dialog) {
        QApplication::setActiveWindow(dialog);
        dialog->TbxLanHost->setFocus();
    }
    return dialog;
}

void FrmControllerTest::Retype(const QString &text)
{
    QWidget *focus = QApplication::focusWidget();
    // Selects the whole content, so the first typed character replaces it. With an empty text
    // nothing is typed and the old content stays, only selected.
    QTest::keyClick(focus, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(focus, text);
}

void FrmControllerTest::setByKeyboardReachesTheSecond()
{
    FrmTcpClient &window = Open();
    // This clock time, not the real one, is where the 14:03 in the controller line comes from.
    window.SetSchedule("0001", {14, 3, 0, 2026, 12, 24});
    // The first controller answers.
    window.ButtConnectByLan->click();
    // The comma expression calls ShowStatus on every retry, so the check does not have to wait for
    // the window's own poll.
    QTRY_VERIFY_WITH_TIMEOUT((window.ShowStatus(), window.Connected()), 5000);
    window.SendData("0001");
    QTRY_COMPARE(m_first->received, QByteArray("0001"));
    m_first->Answer("OK");
    QTRY_COMPARE(window.ControllerLine(), QStringLiteral("Controller answered at 14:03"));
    window.ButtDisconnect_Click();

    FrmController *dialog = OpenDialog();
    QVERIFY(dialog);
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Controller"));
    QCOMPARE(QApplication::focusWidget(), dialog->TbxLanHost);
    QCOMPARE(dialog->TbxLanHost->text(), QStringLiteral("127.0.0.1"));
    QCOMPARE(dialog->TbxLanHost->accessibleName(), QStringLiteral("LAN address"));
    Retype(QStringLiteral("127.0.0.2"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    // Waited for, not checked at once, as the dialog may be deleted only in a later pass of the
    // event loop.
    QTRY_VERIFY(!window.findChild<FrmController *>());
    // The first controller's answer at 14:03 does not count for the new address: the line goes
    // back to not answered.
    QCOMPARE(window.ControllerLine(),
        QStringLiteral("The controller at 127.0.0.2:%1 has not answered yet").arg(m_first->Port()));
    QVERIFY(window.ButtConnectByLan->accessibleDescription().contains(
        QStringLiteral("127.0.0.2, port %1 (the address from the user's settings, ").arg(m_first->Port())));

    window.ButtConnectByLan->click();
    QTRY_COMPARE_WITH_TIMEOUT(m_second->connections, 1, 5000);
    // Still the one connection from before the change, so the new connect did not go to the old
    // address.
    QCOMPARE(m_first->connections, 1);
    QTRY_VERIFY_WITH_TIMEOUT((window.ShowStatus(), window.Connected()), 5000);
    window.SendData("0001");
    QTRY_COMPARE(m_second->received, QByteArray("0001"));
    m_second->Answer("OK");
    QTRY_COMPARE(window.ControllerLine(), QStringLiteral("Controller answered at 14:03"));
    window.ButtDisconnect_Click();

    // Kept over a restart.
    const ControllerSettings again = Settings();
    QCOMPARE(again.Text(ControllerSettings::Setting::LanHost), QStringLiteral("127.0.0.2"));
    // The source tells a value read from the user's file from the one Settings passes in, which
    // would be 127.0.0.1.
    QCOMPARE(again.SourceOf(ControllerSettings::Setting::LanHost), ControllerSettings::Source::User);
}

void FrmControllerTest::cancelAndEscapeKeepNothing()
{
    FrmTcpClient &window = Open();
    // The first pass leaves by Cancel, the second by Escape. Each opens a new dialog, and the
    // second also shows that the first left nothing behind.
    for (const bool escape : {false, true}) {
        FrmController *dialog = OpenDialog();
        QVERIFY(dialog);
        Retype(QStringLiteral("127.0.0.2"));
        if (escape) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        } else {
            // Tab on past the Internet address and the port to OK, and on to Cancel.
            for (int i = 0; i < 4; ++i)
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), dialog->Buttons->button(QDialogButtonBox::Cancel));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        }
        QTRY_VERIFY(!window.findChild<FrmController *>());
        QCOMPARE(window.Controller().Text(ControllerSettings::Setting::LanHost), QStringLiteral("127.0.0.1"));
    }
    // Not even a file with the old values may be written.
    QVERIFY(!QFileInfo::exists(m_dir->filePath(QStringLiteral("config/timers/timers.conf"))));
    // The window itself must still dial the first controller, not only report its address.
    window.ButtConnectByLan->click();
    QTRY_COMPARE_WITH_TIMEOUT(m_first->connections, 1, 5000);
    QCOMPARE(m_second->connections, 0);
}

void FrmControllerTest::refusalBesideItsField_data()
{
    // How many times Tab is pressed from the LAN address: 0 stays there, 1 reaches the Internet
    // address, 2 the port.
    QTest::addColumn<int>("tabs");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("why");
    QTest::newRow("port 0") << 2 << "0"
                            << "A port is a whole number from 1 to 65535.";
    QTest::newRow("port in words") << 2 << "http"
                                   << "A port is a whole number from 1 to 65535.";
    QTest::newRow("LAN address with a space")
        << 0 << "my controller"
        << "A host name holds letters, digits and hyphens, in parts split by dots.";
    QTest::newRow("Internet address empty") << 1 << ""
                                            << "Empty: give an IPv4 or IPv6 address or a host name.";
}

void FrmControllerTest::refusalBesideItsField()
{
    QFETCH(int, tabs);
    QFETCH(QString, text);
    QFETCH(QString, why);
    FrmTcpClient &window = Open();
    FrmController *dialog = OpenDialog();
    QVERIFY(dialog);
    for (int i = 0; i < tabs; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    // The field is taken from where the focus really is, not from the row, so the label to check
    // is the one beside the field that gets the text.
    QLineEdit *field = QApplication::focusWidget() == dialog->TbxPort ? dialog->TbxPort
        : QApplication::focusWidget() == dialog->TbxInternetHost      ? dialog->TbxInternetHost
                                                                      : dialog->TbxLanHost;
    QLabel *refused = field == dialog->TbxPort ? dialog->LblPortRefused
        : field == dialog->TbxInternetHost     ? dialog->LblInternetHostRefused
                                               : dialog->LblLanHostRefused;
    Retype(text);
    // Retype has only selected the old content for the empty row, so Delete has to remove it.
    if (text.isEmpty())
        QTest::keyClick(field, Qt::Key_Delete);
    QTest::keyClick(field, Qt::Key_Return);
    // Still open, the reason beside the field, read with it, and the focus back on it.
    QVERIFY(window.findChild<FrmController *>());
    QCOMPARE(refused->text(), why);
    QVERIFY(field->accessibleDescription().startsWith(why));
    QCOMPARE(QApplication::focusWidget(), field);
    // A refusal shows beside one field alone; the other two labels stay empty.
    for (QLabel *other : {dialog->LblLanHostRefused, dialog->LblInternetHostRefused, dialog->LblPortRefused})
        if (other != refused)
            QCOMPARE(other->text(), QString());
    QVERIFY(!QFileInfo::exists(m_dir->filePath(QStringLiteral("config/timers/timers.conf"))));
    // An edit takes the reason away.
    QTest::keyClick(field, Qt::Key_1);
    // One character typed is enough, whether or not the new text would be accepted.
    QCOMPARE(refused->text(), QString());
    QTest::keyClick(field, Qt::Key_Escape);
    QTRY_VERIFY(!window.findChild<FrmController *>());
}

void FrmControllerTest::notWrittenIsSaid()
{
    // A file where the settings' folder would be.
    QVERIFY(QDir(m_dir->path()).mkpath(QStringLiteral("config")));
    // With a plain file named timers in its place, the folder for timers.conf cannot be made.
    // Unlike a read-only folder, this also stops a user with full rights.
    QFile blocker(m_dir->filePath(QStringLiteral("config/timers")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    FrmTcpClient &window = Open();
    FrmController *dialog = OpenDialog();
    QVERIFY(dialog);
    Retype(QStringLiteral("127.0.0.2"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    // The dialog stays open with the reason, so what was typed is not lost.
    QVERIFY(window.findChild<FrmController *>());
    QVERIFY2(dialog->LblKeepRefused->text().startsWith(QStringLiteral("Not kept: ")),
        qPrintable(dialog->LblKeepRefused->text()));
    // What could not be written is not used either: the window keeps the old address, in step with
    // the file.
    QCOMPARE(window.Controller().Text(ControllerSettings::Setting::LanHost), QStringLiteral("127.0.0.1"));
}

void FrmControllerTest::sendsByItselfToTheNewOne()
{
    FrmTcpClient &window = Open();
    const ClockTime now{14, 3, 0, 2026, 12, 24};
    window.SetSchedule("0001", now);
    window.CbxSendAutomatically->setChecked(true);
    // Five seconds after the change, the first controller gets it and answers.
    for (int second = 0; second < 5 && m_first->connections == 0; ++second)
        window.Offer("0001", now);
    QTRY_COMPARE_WITH_TIMEOUT(m_first->connections, 1, 5000);
    QTRY_VERIFY_WITH_TIMEOUT((window.ShowStatus(), window.Connected()), 5000);
    // The test sends the message itself once the link is up; Offer has brought about the connect.
    window.SendData("0001");
    QTRY_COMPARE(m_first->received, QByteArray("0001"));
    m_first->Answer("OK");
    QTRY_COMPARE(window.ControllerLine(), QStringLiteral("Controller answered at 14:03"));
    // The link is closed first, because a connect on an open link starts no new one.
    window.ButtDisconnect_Click();

    FrmController *dialog = OpenDialog();
    QVERIFY(dialog);
    Retype(QStringLiteral("127.0.0.2"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTRY_VERIFY(!window.findChild<FrmController *>());
    // The same schedule, unanswered by the new one: it goes there by itself.
    for (int second = 0; second < 5 && m_second->connections == 0; ++second)
        window.Offer("0001", now);
    QTRY_COMPARE_WITH_TIMEOUT(m_second->connections, 1, 5000);
    // The first controller has had this schedule and must not get it again.
    QCOMPARE(m_first->connections, 1);
}

// Widgets need an application object, which this macro creates before the tests run.
QTEST_MAIN(FrmControllerTest)
#include "frmcontroller_test.moc"
