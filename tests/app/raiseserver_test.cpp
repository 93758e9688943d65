// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/raiseserver.h"

#include <QFile>
#include <QLocalSocket>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <thread>

#include <sys/stat.h>
#include <unistd.h>

// Drives a RaiseServer over its local socket in a folder made fresh for each test: a request must
// reach the callback exactly once, and other text must not reach it. The tests also cover asking
// where no server listens, and the type, permission bits and owner of the socket file.
class RaiseServerTest : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void requestRaises();
    void otherTextIsIgnored();
    void noProgramNoRaise();
    void doorIsTheUsersAlone();

private:
    // AskToRaise waits for its answer without an event loop, so the server
    // answers on this thread while another thread asks.
    bool AskFromAnotherThread();

    std::unique_ptr<QTemporaryDir> m_dir;
    QByteArray m_folder;
};

// Qt Test runs this before each test function; replacing m_dir deletes the previous folder, so no
// test finds an earlier one's socket.
void RaiseServerTest::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_folder = QFile::encodeName(m_dir->path());
}

bool RaiseServerTest::AskFromAnotherThread()
{
    std::atomic<bool> raised = false;
    std::atomic<bool> done = false;
    std::thread asker([&] {
        // Stored before done, so once done reads true the answer is in.
        raised = RaiseServer::AskToRaise(m_folder);
        done = true;
    });
    const bool answered = QTest::qWaitFor([&] { return done.load(); }, 5000);
    // Joined even after a timeout, because the thread writes to this function's locals.
    asker.join();
    return answered && raised;
}

void RaiseServerTest::requestRaises()
{
    int raises = 0;
    const RaiseServer server(m_folder, [&raises] { ++raises; });
    QVERIFY(AskFromAnotherThread());
    QCOMPARE(raises, 1);
}

void RaiseServerTest::otherTextIsIgnored()
{
    int raises = 0;
    const RaiseServer server(m_folder, [&raises] { ++raises; });
    QLocalSocket socket;
    socket.connectToServer(QFile::decodeName(RaiseServer::DoorOf(m_folder)));
    QVERIFY(socket.waitForConnected(2000));
    socket.write("quit!\n");
    QVERIFY(socket.waitForBytesWritten(2000));
    // Runs the event loop, which the server on this thread needs to read the text and hang up.
    QTRY_COMPARE(socket.state(), QLocalSocket::UnconnectedState);
    QCOMPARE(socket.readAll(), QByteArray());
    QCOMPARE(raises, 0);
}

void RaiseServerTest::noProgramNoRaise()
{
    QVERIFY(!RaiseServer::AskToRaise(m_folder));
}

void RaiseServerTest::doorIsTheUsersAlone()
{
    const RaiseServer server(m_folder, [] {});
    struct stat info = {};
    QVERIFY(stat(RaiseServer::DoorOf(m_folder).constData(), &info) == 0);
    QVERIFY(S_ISSOCK(info.st_mode));
    QCOMPARE(info.st_mode & 0777, mode_t(0600));
    QCOMPARE(info.st_uid, geteuid());
}

QTEST_GUILESS_MAIN(RaiseServerTest)
#include "raiseserver_test.moc"
