// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/folderclaim.h"
#include "app/folderdoor.h"
#include "app/script.h"
#include "app/scriptanswer.h"
#include "app/suntimes.h"
#include "link/frmtcpclient.h"
#include "settings/configfile.h"
#include "settings/inifile.h"
#include "ui/chanrow.h"
#include "ui/frmorvik.h"
#include "ui/timebox.h"
#include "widgets/refusalline.h"

#include "support/fakecontroller.h"
#include "support/inifixture.h"
#include "support/loopback.h"
#include "support/windowprobe.h"

#include <QFileInfo>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>

#include <algorithm>
#include <memory>
#include <unistd.h>

namespace {

// Drives the built timers program as child processes and checks exit status, both output streams
// and the bytes left in the folder's Timers.Ini. Start launches a child and Finish waits for it,
// collects a Run and deletes the process. Some tests leave the folder free or hold only its claim;
// others keep it through KeptFolder, whose window lives in this process and answers the child at
// its door. Finish must therefore wait with the event loop running, or a child asking that window
// would wait in vain.
struct Run
{
    // Stays -1 when the child crashed or was still running at the end of the wait, so neither case
    // can pass for a real exit code.
    int status = -1;
    QByteArray out;
    QByteArray err;
};

// The real program in folder, as a script runs it: no display at all;
// under the command given as wrapper, if any.
QProcess *Start(
    const QString &folder, const QStringList &arguments, const QByteArray &input = {}, const QStringList &wrapper = {})
{
    // Belongs to the caller, who hands it to Finish; that deletes it.
    auto *process = new QProcess;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The child inherits everything else from this process, so a variable set with qputenv before
    // Start reaches it.
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    process->setProcessEnvironment(environment);
    process->setWorkingDirectory(folder);
    // The wrapper's words come first, so its first word becomes the program to run and the timers
    // path one of its arguments: unshare, --map-current-user, --net, program, --print.
    const QStringList command = wrapper + QStringList{QStringLiteral(TIMERS_PROGRAM)} + arguments;
    process->start(command.first(), command.mid(1));
    process->write(input);
    // Sends end of file once the input is written. Without it a child reading standard input for
    // "--apply -" would never see the end of its lines.
    process->closeWriteChannel();
    return process;
}

// Waits at most wait milliseconds. A child that outlasts this leaves status at -1 and both streams
// empty, and deleting its QProcess kills it.
Run Finish(QProcess *process, int wait = 30000)
{
    Run run;
    // The event loop runs meanwhile: a window in this process answers its door.
    if (QTest::qWaitFor([process] { return process->state() == QProcess::NotRunning; }, wait))
        run = {process->exitStatus() == QProcess::NormalExit ? process->exitCode() : -1,
            process->readAllStandardOutput(), process->readAllStandardError()};
    delete process;
    return run;
}

// Reads without text translation, so each record keeps its carriage return and can be compared
// byte for byte. A file that does not open gives an empty array.
QByteArray Starter()
{
    QFile file(QStringLiteral(TIMERS_STARTER));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Records by row number.
using Records = QMap<int, QByteArray>;

// A window that keeps folder and answers scripts at its door, wired as the program wires it.
struct KeptFolder
{
    // The clock stands at 12:00:00, which makes times shown by the window predictable. The door's
    // handler captures this, so the object has to stay where it was built.
    KeptFolder(const QString &folder, quint16 port)
        : file(folder)
        , claim(file)
        , window(
              [] {
                  return ClockTime{12, 0, 0};
              },
              file, LoopbackEndpoints(port))
        , door(
              claim.Places(), [] {},
              [this](const QByteArray &request, const QByteArray &payload, const FolderDoor::Reply &reply) {
                  AnswerScript(window, request, payload, reply);
              })
    { }

    // The order of these fields matters: each is built from those above it, and destruction runs
    // backwards. The door goes first, so no request can reach a window that is already gone, and
    // the claim is let go only after both.
    IniFile file;
    FolderClaim claim;
    FrmOrvik window;
    FolderDoor door;
};

} // namespace

// The command line's script: each option alone and combined, each bad
// input, without a window and with one that keeps the folder.
class ScriptTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs this with withoutWindow by the _data suffix and runs that test once for each
    // row added here.
    void withoutWindow_data();
    void withoutWindow();
    void printShowsNoControlByte();
    void noFile();
    void unchangedWritesNothing();
    void recordsPastTheSixteenth();
    void folderOption();
    void runsTakeTurns();
    void waitsForAScript();
    void heldTooLong();
    void sunFromTheSettings();
    void windowAnswers();
    void windowRefusesAnApply();
    void windowSends();
    void windowSendsWhatWasApplied();
    void anotherUsersWindowRefuses();
    void windowAnswersFromAnotherNetworkNamespace();
    void linkThatLeadsNowhereIsNamed();
    void leftoversOfKilledScriptsAreRemoved();
};

void ScriptTest::withoutWindow_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("lines");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("out");
    QTest::addColumn<QByteArray>("err");
    // The rows whose records change, and what they become; the others stay byte for byte.
    QTest::addColumn<Records>("changed");
    // Comment and blank lines are passed over. "I 1 Porch" changes only the mode, to 2, and keeps
    // the stored name "Porch lamp" and its times. "II 2" is the sixth record, four rows to a
    // numeral: 06:00-07:00 and 20:00-21:00 become 360,420 and 1200,1260, with mode 0 for timer.
    const QByteArray two = "# two rows\nI 1 Porch: always off\n\nII 2: timer 06:00-07:00 20:00-21:00\n";
    const Records twoChanged{
        {1, "\"Porch lamp\",420,480,1080,1380,2,30,70\r"}, {6, "\"Bedroom 1\",360,420,1200,1260,0,30,70\r"}};
    // The expected output breaks off inside the second row, because it is compared as a beginning
    // only.
    QTest::newRow("print") << QStringList{"--print"} << QByteArray() << 0
                           << QByteArray("I 1 Porch lamp: timer 07:00-08:00 18:00-23:00\nI 2 Hall: timer ")
                           << QByteArray() << Records{};
    QTest::newRow("apply") << QStringList{"--apply", "lines"} << two << 0 << QByteArray() << QByteArray() << twoChanged;
    // --print stands first on the command line, yet the output shows the row already off: applying
    // comes before printing, whatever the order of the options.
    QTest::newRow("apply standard input, then print")
        << QStringList{"--print", "--apply", "-"} << two << 0
        << QByteArray("I 1 Porch lamp: always off 07:00-08:00 18:00-23:00\n") << QByteArray() << twoChanged;
    QTest::newRow("lines that do not read")
        << QStringList{"--apply", "lines"}
        << QByteArray("I 1: always on\nV 1: timer\nI 2: timer 09:00-08:00 10:00-11:00\n") << 1 << QByteArray()
        << QByteArray("timers: lines:2: it starts with no row's label, I 1 to IV 4\ntimers: lines:3: its times are out "
                      "of order\ntimers: nothing was changed\n")
        << Records{};
    // Columns count from 1: I, space, 2, space, K, then the bad byte at 6. The literal is split
    // because the c of "che" is a hex digit and would otherwise be read as part of the escape.
    QTest::newRow("a byte that is not UTF-8, at its line")
        << QStringList{"--apply", "lines"}
        << QByteArray("I 1: always on\nI 2 K\xfc"
                      "che: light\n")
        << 1 << QByteArray()
        << QByteArray("timers: lines:2: byte 0xFC at column 6 is not UTF-8: the lines are to be saved as UTF-8\n"
                      "timers: nothing was changed\n")
        << Records{};
    // The three bytes EF BB BF stand before the label and have to be dropped, or the line would
    // start with no row's label.
    QTest::newRow("a byte-order mark at the start")
        << QStringList{"--apply", "-"} << QByteArray("\xef\xbb\xbfI 1: always off\n") << 0 << QByteArray()
        << QByteArray() << Records{{1, "\"Porch lamp\",420,480,1080,1380,2,30,70\r"}};
    // The length is given because the text holds a NUL, where a plain conversion would stop: ten
    // characters of "I 1: timer", the NUL and 0xFF make 12. The complaint is about binary data,
    // not about a byte that is not UTF-8.
    QTest::newRow("binary") << QStringList{"--apply", "lines"} << QByteArray("I 1: timer\0\xff", 12) << 1
                            << QByteArray()
                            << QByteArray("timers: lines holds binary data, not lines of text; nothing was changed\n")
                            << Records{};
    // One byte over the limit, 1,048,577 in all, and nothing but blank lines, so only the size can
    // be the reason for refusal.
    QTest::newRow("more than 1 MiB") << QStringList{"--apply", "lines"} << QByteArray(1024 * 1024 + 1, '\n') << 1
                                     << QByteArray() << QByteArray("more than the 1 MiB of lines") << Records{};
    // 300 KiB of name stays well under the 1 MiB for the whole input, so it is the limit on a
    // single line that answers here.
    QTest::newRow("a line longer than a row holds")
        << QStringList{"--apply", "lines"} << "I 1 " + QByteArray(300 * 1024, 'x') + ": always on\n"
        << 1 << QByteArray() << QByteArray("timers: lines:1: it is longer than a row's line can be") << Records{};
    // No file called none is made in the folder. The expected text ends before the system's own
    // reason.
    QTest::newRow("a file that cannot be read") << QStringList{"--apply", "none"} << QByteArray() << 1 << QByteArray()
                                                << QByteArray("timers: none cannot be read: ") << Records{};
    // Mistakes in the command line itself exit with 2; input or files that fail exit with 1.
    QTest::newRow("an unknown option") << QStringList{"--print", "--bogus"} << QByteArray() << 2 << QByteArray()
                                       << QByteArray("timers: Unknown option 'bogus'. Try timers --help.\n")
                                       << Records{};
    QTest::newRow("an argument") << QStringList{"--print", "Timers.Ini"} << QByteArray() << 2 << QByteArray()
                                 << QByteArray("timers: takes no arguments, but was given \"Timers.Ini\"") << Records{};
    QTest::newRow("--internet without --send")
        << QStringList{"--print", "--internet"} << QByteArray() << 2 << QByteArray()
        << QByteArray("timers: --internet goes with --send. Try timers --help.\n") << Records{};
}

void ScriptTest::withoutWindow()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, lines);
    QFETCH(int, status);
    QFETCH(QByteArray, out);
    QFETCH(QByteArray, err);
    QFETCH(Records, changed);
    QTemporaryDir dir;
    QVERIFY(IniFixture::Write(dir.path(), Starter()));
    // The file is made only for rows that name it. The same bytes always go to standard input as
    // well, which is where the rows with "-" read them.
    if (arguments.contains(QStringLiteral("lines"))) {
        QFile file(dir.filePath(QStringLiteral("lines")));
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(lines) == lines.size());
    }
    const Run run = Finish(Start(dir.path(), arguments, lines));
    QCOMPARE(run.status, status);
    QVERIFY2(run.out.startsWith(out), run.out.constData());
    // An empty err demands complete silence. Otherwise the text may stand at the start or anywhere
    // within the message, which lets a row give just the telling part of it.
    QVERIFY2(err.isEmpty() ? run.err.isEmpty() : run.err.startsWith(err) || run.err.contains(err), run.err.constData());
    // Splitting at the newline leaves the carriage return on each record, hence the \r in the
    // changed ones. Row numbers count from 1 and the list from 0. A row with no changes demands
    // the starter file back untouched.
    QList<QByteArray> want = Starter().split('\n');
    for (auto it = changed.begin(); it != changed.end(); ++it)
        want[it.key() - 1] = it.value();
    QCOMPARE(IniFixture::Read(dir.path()).split('\n'), want);
}

void ScriptTest::printShowsNoControlByte()
{
    QTemporaryDir dir;
    // An escape sequence that would clear a terminal, a tab, SOH and DEL.
    QVERIFY(IniFixture::Write(
        dir.path(), IniFixture::Text({{1, QByteArray("\"Porch\x1b[2J\t\x01\x7flamp\",420,480,1080,1380,0,30,70")}})));
    const Run run = Finish(Start(dir.path(), {QStringLiteral("--print")}));
    QCOMPARE(run.status, 0);
    // The cast matters where char is signed: the printed symbols are UTF-8 bytes of 0x80 and up,
    // such as E2 90 9B for U+241B, and would compare as negative numbers below 0x20.
    for (const char c : run.out) {
        const auto byte = static_cast<unsigned char>(c);
        QVERIFY2(byte == '\n' || (byte >= 0x20 && byte != 0x7f), qPrintable(QString::number(byte)));
    }
    // Each control byte is shown as its Unicode control picture, U+2400 plus the byte: 0x1B gives
    // U+241B, tab U+2409 and 0x01 U+2401. DEL has a picture of its own, U+2421. The "[2J" after
    // the escape remains as plain text.
    QCOMPARE(QString::fromUtf8(run.out.split('\n').value(0)),
        QString::fromUtf16(u"I 1 Porch\u241b[2J\u2409\u2401\u2421lamp: timer 07:00-08:00 18:00-23:00"));
}

void ScriptTest::noFile()
{
    QTemporaryDir dir;
    const Run run = Finish(Start(dir.path(), {QStringLiteral("--print")}));
    QCOMPARE(run.status, 1);
    QVERIFY2(run.err.startsWith("timers: Error 53, File not found reading "), run.err.constData());
    QCOMPARE(run.out, QByteArray());
}

void ScriptTest::unchangedWritesNothing()
{
    QTemporaryDir dir;
    QVERIFY(IniFixture::Write(dir.path(), Starter()));
    const QFileInfo before(IniFixture::PathIn(dir.path()));
    // Both lines restate what the rows already hold, one with its name and one without, so
    // applying them succeeds with nothing to change.
    const Run run = Finish(Start(dir.path(), {QStringLiteral("--apply"), QStringLiteral("-")},
        "I 1 Porch lamp: timer 07:00-08:00 18:00-23:00\nI 2: timer 06:30-07:30 17:00-23:30\n"));
    QCOMPARE(run.status, 0);
    QVERIFY2(run.err.isEmpty(), run.err.constData());
    // Not written again: the same file, not a new one in its place.
    QFileInfo after(IniFixture::PathIn(dir.path()));
    after.refresh();
    QCOMPARE(after.fileTime(QFileDevice::FileMetadataChangeTime), before.fileTime(QFileDevice::FileMetadataChangeTime));
    QCOMPARE(IniFixture::Read(dir.path()), Starter());
}

// The file has room for sixteen rows, I 1 to IV 4. One record more makes the whole apply fail,
// even though the line touches only the first row, and the extra record has to survive.
void ScriptTest::recordsPastTheSixteenth()
{
    QTemporaryDir dir;
    const QByteArray file = Starter() + "\"Seventeenth\",0,60,120,180,0,30,70\r\n";
    QVERIFY(IniFixture::Write(dir.path(), file));
    const Run run = Finish(Start(dir.path(), {QStringLiteral("--apply"), QStringLiteral("-")}, "I 1: always off\n"));
    QCOMPARE(run.status, 1);
    QCOMPARE(run.err,
        "timers: " + QFile::encodeName(IniFixture::PathIn(dir.path()))
            + " holds more than sixteen records, which a save would lose: nothing was changed\n");
    QCOMPARE(IniFixture::Read(dir.path()), file);
}

void ScriptTest::folderOption()
{
    QTemporaryDir dir;
    QTemporaryDir elsewhere;
    QVERIFY(IniFixture::Write(dir.path(), Starter()));
    // The child works in one folder and is pointed at another, so a program that ignored --folder
    // would find no file at all.
    Run run = Finish(Start(elsewhere.path(),
        {QStringLiteral("--folder"), dir.path(), QStringLiteral("--apply"), QStringLiteral("-"),
            QStringLiteral("--print")},
        "I 1: always off\n"));
    QCOMPARE(run.status, 0);
    QVERIFY2(run.out.startsWith("I 1 Porch lamp: always off 07:00-08:00 18:00-23:00\n"), run.out.constData());
    QCOMPARE(
        IniFixture::Read(dir.path()).split('\n').value(0), QByteArray("\"Porch lamp\",420,480,1080,1380,2,30,70\r"));
    // Nothing may be created in the working folder while the named one is being changed.
    QVERIFY(!QFileInfo::exists(IniFixture::PathIn(elsewhere.path())));
    // The window's option too, read before any display is needed.
    run = Finish(Start(elsewhere.path(), {QStringLiteral("--folder"), dir.filePath(QStringLiteral("none"))}));
    QCOMPARE(run.status, 1);
    QCOMPARE(run.err,
        "timers: the folder " + QFile::encodeName(dir.filePath(QStringLiteral("none")))
            + " cannot be found: No such file or directory\n");
}

void ScriptTest::runsTakeTurns()
{
    QTemporaryDir dir;
    QVERIFY(IniFixture::Write(dir.path(), Starter()));
    // Twelve at once, as timers that catch up at boot start them: each a row of its own.
    QList<QProcess *> runs;
    // Each run writes its own row with its own first minute. For i = 12 the line is "III 4: always
    // off 00:02-01:00 02:00-03:00", and its record has to end in ",2,60,120,180,2,30,70". The
    // remainder keeps the minute to one digit, so i = 10 gives 00:00.
    for (int i = 1; i <= 12; ++i)
        runs << Start(dir.path(), {QStringLiteral("--apply"), QStringLiteral("-")},
            QByteArray::fromStdString(ChanName(i)) + ": always off 00:0" + QByteArray::number(i % 10)
                + "-01:00 02:00-03:00\n");
    // All twelve are started before the first is waited for. Were two to read the file before
    // either had written it, the later save would put the other's row back, and the check of the
    // records below would show it.
    for (QProcess *process : runs) {
        const Run run = Finish(process);
        QCOMPARE(run.status, 0);
        QVERIFY2(run.err.isEmpty(), run.err.constData());
    }
    const QList<QByteArray> records = IniFixture::Read(dir.path()).split('\n');
    for (int i = 1; i <= 12; ++i)
        QVERIFY2(records.value(i - 1).endsWith("," + QByteArray::number(i % 10) + ",60,120,180,2,30,70\r"),
            records.value(i - 1).constData());
    // Rows 13 to 16, and whatever follows them, stay as the starter file has them.
    QCOMPARE(records.mid(12), Starter().split('\n').mid(12));
}

void ScriptTest::waitsForAScript()
{
    QTemporaryDir dir;
    QVERIFY(IniFixture::Write(dir.path(), Starter()));
    // As another script holds the folder: a claim, no door.
    auto claim = std::make_unique<FolderClaim>(IniFile(dir.path()));
    QVERIFY(!claim->Refused());
    QProcess *process = Start(dir.path(), {QStringLiteral("--apply"), QStringLiteral("-")}, "I 1: always off\n");
    // A second is ample for a run that does not wait, so a child still running afterwards is held
    // up by the claim.
    QTest::qWait(1000);
    QCOMPARE(process->state(), QProcess::Running);
    // Destroying the claim frees the folder, and the waiting child has to go on by itself and
    // save.
    claim.reset();
    const Run run = Finish(process);
    QCOMPARE(run.status, 0);
    QVERIFY2(run.err.isEmpty(), run.err.constData());
    QCOMPARE(
        IniFixture::Read(dir.path()).split('\n').value(0), QByteArray("\"Porch lamp\",420,480,1080,1380,2,30,70\r"));
}

void ScriptTest::heldTooLong()
{
    QTemporaryDir dir;
    QVERIFY(IniFixture::Write(dir.path(), Starter()));
    const FolderClaim claim{IniFile(dir.path())};
    // The program gives up only after 30 s, as long as Finish waits by default, so the wait is
    // doubled to let its message arrive.
    const Run run
        = Finish(Start(dir.path(), {QStringLiteral("--apply"), QStringLiteral("-")}, "I 1: always off\n"), 60000);
    QCOMPARE(run.status, 1);
    // The holder named is this test process, by number and by program name. The name is cut to 15
    // characters because Linux keeps no more than that for a process.
    QCOMPARE(run.err,
        QStringLiteral("timers: Timers is already running in %1 (process %2, %3), and did not let it go within 30 s: "
                       "this script leaves the file as it is.\n")
            .arg(dir.path())
            .arg(getpid())
            .arg(QCoreApplication::applicationFilePath().section('/', -1).left(15))
            .toUtf8());
    QCOMPARE(IniFixture::Read(dir.path()), Starter());
}

void ScriptTest::sunFromTheSettings()
{
    QTemporaryDir dir;
    QVERIFY(IniFixture::Write(dir.path(), Starter()));
    // The script inherits the settings folder.
    QTemporaryDir config;
    // Set in this process, so that ConfigFile and SunTimesOn here and the child started later all
    // use the same settings.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
    const QString settings = config.filePath(QStringLiteral("timers/timers.conf"));
    QCOMPARE(ConfigFile::UserFile(), settings);
    // The first span runs from sunrise to 60 minutes after it, the second from 30 minutes before
    // sunset to 23:00, which is minute 1380.
    const QByteArray lines = "I 1: timer sunrise-sunrise+01:00 sunset-00:30-23:00\n";

    // No place set yet: how to set it.
    Run run = Finish(Start(dir.path(), {QStringLiteral("--apply"), QStringLiteral("-")}, lines));
    QCOMPARE(run.status, 1);
    QCOMPARE(run.err,
        "timers: standard input:1: sunrise and sunset need the place: set Latitude and Longitude in "
            + QFile::encodeName(settings)
            + ", in degrees, north and east positive, such as Latitude=52.37 and Longitude=4.89\ntimers: nothing "
              "was changed\n");

    // Amsterdam: the day's own minutes go into the file, and nothing of the sun.
    {
        // The block ends before the child starts because QSettings writes its values out when it
        // is destroyed; until then they may exist only in memory.
        QSettings place(settings, QSettings::IniFormat);
        place.setValue(QStringLiteral("Latitude"), 52.37);
        place.setValue(QStringLiteral("Longitude"), 4.89);
    }
    const SunTimes sun = SunTimesOn(QDate::currentDate());
    QVERIFY(sun.Sunrise && sun.Sunset);
    run = Finish(Start(dir.path(), {QStringLiteral("--apply"), QStringLiteral("-")}, lines));
    QCOMPARE(run.status, 0);
    QVERIFY2(run.err.isEmpty(), run.err.constData());
    QCOMPARE(IniFixture::Read(dir.path()).split('\n').value(0),
        QStringLiteral("\"Porch lamp\",%1,%2,%3,1380,0,30,70\r")
            .arg(*sun.Sunrise)
            .arg(*sun.Sunrise + 60)
            .arg(*sun.Sunset - 30)
            .toUtf8());

    // Near the pole, in its night and in its day: no sunrise to set, and why.
    QSettings(settings, QSettings::IniFormat).setValue(QStringLiteral("Latitude"), 89);
    // At 89 degrees north the first of January lies in the polar night and the first of June in
    // the polar day. With fixed dates the result does not depend on when the test runs.
    SunTimes polar = SunTimesOn(QDate(2022, 1, 1));
    QVERIFY(!polar.Sunrise && !polar.Sunset);
    QCOMPARE(polar.NoSunrise, "the sun does not rise there on 2022-01-01: it stays down all day");
    QCOMPARE(polar.NoSunset, "the sun does not set there on 2022-01-01: it stays down all day");
    polar = SunTimesOn(QDate(2022, 6, 1));
    QCOMPARE(polar.NoSunset, "the sun does not set there on 2022-06-01: it stays up all day");
    // Later children inherit this process's environment, and the temporary folder is about to be
    // removed.
    qunsetenv("XDG_CONFIG_HOME");
}

void ScriptTest::windowAnswers()
{
    QTemporaryDir dir;
    QVERIFY(IniFixture::Write(dir.path(), Starter()));
    KeptFolder kept(dir.path(), ClosedPort());
    FrmOrvik &window = kept.window;
    QVERIFY(!kept.claim.Refused());
    QCOMPARE(window.Load(), QString());
    QCOMPARE(kept.door.Problem(), QString());

    // What the window shows, not what the file holds.
    window.Row(2).OptUit->click();
    // The window has the row off while the file still has it on timer, so the printed mode tells
    // which of the two answered.
    Run run = Finish(Start(dir.path(), {QStringLiteral("--print")}));
    QCOMPARE(run.status, 0);
    QCOMPARE(run.out.split('\n').value(1), QByteArray("I 2 Hall: always off 06:30-07:30 17:00-23:30"));
    QCOMPARE(IniFixture::Read(dir.path()), Starter());

    // Applied there as one step, and saved.
    const int steps = Probe(window).History()->count();
    run = Finish(Start(dir.path(), {QStringLiteral("--apply"), QStringLiteral("-")},
        "I 3: always on\nI 4: timer 05:00-06:00 19:00-20:00\n"));
    QCOMPARE(run.status, 0);
    QVERIFY2(run.err.isEmpty(), run.err.constData());
    QCOMPARE(Probe(window).Table()[3].ChanMode, ModeAan);
    QCOMPARE(Probe(window).Table()[4].Aan1, std::int16_t(300));
    // Two rows changed, but the history grows by one, so a single Undo has to bring both back.
    QCOMPARE(Probe(window).History()->count(), steps + 1);
    QCOMPARE(
        IniFixture::Read(dir.path()).split('\n').value(3), QByteArray("\"Garden path\",300,360,1140,1200,0,30,70\r"));
    window.Undo();
    QCOMPARE(Probe(window).Table()[3].ChanMode, ModeTimer);
    // Row 4 returns to 360, which is 06:00, after the script's 05:00 had made it 300.
    QCOMPARE(Probe(window).Table()[4].Aan1, std::int16_t(360));

    // A time typed and not entered gives way to the script's, and the window says so.
    window.Row(3).TbxUit1->setFocus();
    // Selecting first makes the keys replace the old time. "18:3" is unfinished and never
    // confirmed, so it lives only in the box when the script arrives.
    window.Row(3).TbxUit1->selectAll();
    QTest::keyClicks(window.Row(3).TbxUit1, QStringLiteral("18:3"));
    run = Finish(Start(dir.path(), {QStringLiteral("--apply"), QStringLiteral("-")}, "I 3: always off\n"));
    QCOMPARE(run.status, 0);
    const QString told = QStringLiteral("The schedule was set from outside: what was typed and not entered "
                                        "(\"18:3\" in %1) gave way to it")
                             .arg(window.Row(3).TbxUit1->accessibleName());
    QCOMPARE(window.findChild<RefusalLine *>()->text(), told);
    // To a reader, by a notice of the same words.
    const auto notices = window.findChildren<QWidget *>();
    QVERIFY(std::any_of(
        notices.begin(), notices.end(), [&told](const QWidget *notice) { return notice->accessibleName() == told; }));
    // The box shows the row's own time again, and the typed piece is gone.
    QCOMPARE(window.Row(3).TbxUit1->text(), QStringLiteral("00 : 00"));
    // Puts row 3 back on timer, without which the "I 3: timer" applied next would be a real
    // change.
    window.Undo();

    // Nor written where nothing changes.
    const QFileInfo saved(IniFixture::PathIn(dir.path()));
    run = Finish(Start(dir.path(), {QStringLiteral("--apply"), QStringLiteral("-")}, "I 3: timer\n"));
    QCOMPARE(run.status, 0);
    QFileInfo unchanged(IniFixture::PathIn(dir.path()));
    unchanged.refresh();
    QCOMPARE(
        unchanged.fileTime(QFileDevice::FileMetadataChangeTime), saved.fileTime(QFileDevice::FileMetadataChangeTime));

    // Lines that do not read change nothing there either.
    run = Finish(Start(dir.path(), {QStringLiteral("--apply"), QStringLiteral("-")}, "I 3: always on\nI 9: light\n"));
    QCOMPARE(run.status, 1);
    // I 9 is no row's label, since the labels end at 4, so the valid line for I 3 ahead of it is
    // held back too.
    QCOMPARE(Probe(window).Table()[3].ChanMode, ModeTimer);
    window.close();
}

void ScriptTest::windowRefusesAnApply()
{
    // The window cannot save what it was given: the script fails as the
    // window says, and what comes after the apply is not asked for.
    QTemporaryDir dir;
    QVERIFY(IniFixture::Write(dir.path(), Starter()));
    KeptFolder kept(dir.path(), ClosedPort());
    QCOMPARE(kept.window.Load(), QString());
    QVERIFY(QFile::remove(IniFixture::PathIn(dir.path())));
    // Puts a directory where the file belongs, with something inside it. A file cannot be renamed
    // over a directory, so the save fails whatever the user's rights.
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("Timers.Ini/kept")));
    const Run run = Finish(Start(
        dir.path(), {QStringLiteral("--apply"), QStringLiteral("-"), QStringLiteral("--print")}, "I 1: always off\n"));
    QCOMPARE(run.status, 1);
    QVERIFY2(run.err.startsWith("timers: Error 75, "), run.err.constData());
    // --print was asked for as well; empty output shows that the run stopped at the failed apply.
    QCOMPARE(run.out, QByteArray());
    kept.window.close();
}

void ScriptTest::windowSends()
{
    QTemporaryDir dir;
    QVERIFY(IniFixture::Write(dir.path(), Starter()));
    FakeController controller;
    KeptFolder kept(dir.path(), controller.Port());
    FrmOrvik &window = kept.window;
    QCOMPARE(window.Load(), QString());
    // Finish is not called yet: the child ends only after the controller has answered, and that
    // answer has to be given from here in the meantime.
    QProcess *process = Start(dir.path(), {QStringLiteral("--send")});
    // The window's own link, as its tick sends.
    QVERIFY(QTest::qWaitFor([&] { return controller.connections == 1; }, 10000));
    QVERIFY(QTest::qWaitFor([&] { return controller.received.size() > 0; }, 10000));
    controller.Answer("OK");
    const Run run = Finish(process);
    QCOMPARE(run.status, 0);
    QCOMPARE(run.out, QByteArray("Controller answered: OK\n"));
    // 12:00 is the fixed clock of KeptFolder.
    QCOMPARE(window.LinkWindow()->LblController->text(), QStringLiteral("Controller answered at 12:00"));
    // A controller given for the run: the window's link dials it, once its own link has closed.
    FakeController second(QStringLiteral("127.0.0.2"));
    // The whole 127 block is loopback on Linux, so a second controller can listen at an address
    // that differs from the first in more than its port.
    const QStringList toSecond{
        QStringLiteral("--send"), QStringLiteral("--controller=127.0.0.2:%1").arg(second.Port())};
    // Closes the link left by the first send and opens one by hand, which brings the first
    // controller to two connections. While that link stands, a run naming another controller is
    // refused; once it is closed, the same arguments succeed.
    window.LinkWindow()->ButtDisconnect_Click();
    window.LinkWindow()->ButtConnectByLan->click();
    QVERIFY(QTest::qWaitFor([&] { return controller.connections == 2; }, 10000));
    const Run refused = Finish(Start(dir.path(), toSecond));
    QCOMPARE(refused.status, 1);
    QVERIFY2(refused.err.contains("The window's link to 127.0.0.1:"), refused.err.constData());
    window.LinkWindow()->ButtDisconnect_Click();
    process = Start(dir.path(), toSecond);
    QVERIFY(QTest::qWaitFor([&] { return second.received.size() > 0; }, 10000));
    second.Answer("SECOND");
    const Run sent = Finish(process);
    QCOMPARE(sent.status, 0);
    QCOMPARE(sent.out, QByteArray("Controller answered: SECOND\n"));
    // Still two: the run for the second controller did not dial the first one again.
    QCOMPARE(controller.connections, 2);
    // The window's own controller is the next connect's, as before.
    QCOMPARE(window.LinkWindow()->Controller().Text(ControllerSettings::Setting::LanHost), QStringLiteral("127.0.0.1"));
    // The record names the controller that really answered, while the setting checked above still
    // names the window's own.
    QCOMPARE(window.LinkWindow()->Record().State().AnsweredBy,
        QStringLiteral("127.0.0.2:%1").arg(second.Port()).toStdString());
    window.close();
}

void ScriptTest::windowSendsWhatWasApplied()
{
    // Applied and sent in one run: the controller is sent the schedule as
    // the apply left it, not as the window's last tick found it.
    QTemporaryDir dir;
    QVERIFY(IniFixture::Write(dir.path(), Starter()));
    FakeController controller;
    // The controller has to answer unaided here, since Finish does not return until the child has
    // ended. Each new connection gets a handler that replies as soon as bytes arrive.
    connect(&controller.Server(), &QTcpServer::newConnection, this, [&controller] {
        connect(controller.Peer(), &QTcpSocket::readyRead, &controller, [&controller] { controller.Answer("OK"); });
    });
    KeptFolder kept(dir.path(), controller.Port());
    FrmOrvik &window = kept.window;
    QCOMPARE(window.Load(), QString());
    const Run run = Finish(Start(
        dir.path(), {QStringLiteral("--apply"), QStringLiteral("-"), QStringLiteral("--send")}, "I 1: always off\n"));
    QCOMPARE(run.status, 0);
    QCOMPARE(run.out, QByteArray("Controller answered: OK\n"));
    QCOMPARE(Probe(window).Table()[1].ChanMode, ModeUit);
    // Builds the message anew from the schedule as it now stands, to compare with the first bytes
    // the controller received.
    window.MakeMessage();
    QVERIFY(controller.received.startsWith(QByteArray::fromStdString(window.Message())));
    window.close();
}

void ScriptTest::anotherUsersWindowRefuses()
{
    if (geteuid() != 0)
        QSKIP("only root can keep a folder as another user");
    QTemporaryDir dir;
    QVERIFY(IniFixture::Write(dir.path(), Starter()));
    constexpr uid_t Nobody = 65534;
    // A temporary folder is open to its owner alone, so it has to be given away before the other
    // user can claim it.
    QVERIFY(::chown(QFile::encodeName(dir.path()).constData(), Nobody, Nobody) == 0);
    // Kept by nobody, door and all; the script runs as root.
    QVERIFY(::setegid(Nobody) == 0 && ::seteuid(Nobody) == 0);
    IniFile file(dir.path());
    auto claim = std::make_unique<FolderClaim>(file);
    // Would print "answered" if the script ever reached it; the empty output checked at the end
    // shows that it did not.
    auto door = std::make_unique<FolderDoor>(
        claim->Places(), [] {},
        [](const QByteArray &, const QByteArray &, const FolderDoor::Reply &reply) {
            reply({0, "answered\n"});
        });
    QVERIFY(::seteuid(0) == 0 && ::setegid(0) == 0);
    QVERIFY(!claim->Refused());
    // Its door is not this user's to find: it waits as for a script, then is turned away.
    const Run run
        = Finish(Start(dir.path(), {QStringLiteral("--apply"), QStringLiteral("-")}, "I 1: always on\n"), 60000);
    QCOMPARE(run.status, 1);
    QVERIFY2(run.err.contains("Timers is already running in " + QFile::encodeName(dir.path())), run.err.constData());
    QVERIFY2(run.err.contains("this script leaves the file as it is."), run.err.constData());
    QCOMPARE(run.out, QByteArray());
    QCOMPARE(IniFixture::Read(dir.path()), Starter());
}

void ScriptTest::windowAnswersFromAnotherNetworkNamespace()
{
    QTemporaryDir runtime;
    // Set before the window opens its door, so that window and child look in the same runtime
    // folder.
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    QTemporaryDir dir;
    QVERIFY(IniFixture::Write(dir.path(), Starter()));
    KeptFolder kept(dir.path(), ClosedPort());
    FrmOrvik &window = kept.window;
    QCOMPARE(window.Load(), QString());
    window.Row(2).OptUit->click();
    // unshare starts the child in a network namespace of its own. Abstract Unix sockets cannot be
    // reached across that border, so an answer shows that the door does not depend on one. Mapping
    // the current user keeps the child's user id the same as the window's.
    const Run run
        = Finish(Start(dir.path(), {QStringLiteral("--print")}, {}, {"unshare", "--map-current-user", "--net"}));
    // Cleared before the checks on the run, since a failed check returns from the test at once.
    qunsetenv("XDG_RUNTIME_DIR");
    QVERIFY2(run.err.isEmpty(), run.err.constData());
    QCOMPARE(run.status, 0);
    QCOMPARE(run.out.split('\n').value(1), QByteArray("I 2 Hall: always off 06:30-07:30 17:00-23:30"));
    window.close();
}

void ScriptTest::linkThatLeadsNowhereIsNamed()
{
    QTemporaryDir dir;
    // The target is relative and its folder does not exist. The link itself is there, so the error
    // has to name both the link and where it points, with the target spelled as it stands in the
    // link.
    QVERIFY(QFile::link(QStringLiteral("../nonexistent-dir/Timers.Ini"), IniFixture::PathIn(dir.path())));
    const Run run = Finish(Start(dir.path(), {QStringLiteral("--print")}));
    QCOMPARE(run.status, 1);
    QCOMPARE(run.err,
        QStringLiteral("timers: Error 53, File not found reading %1: ./Timers.Ini is a symbolic link to "
                       "../nonexistent-dir/Timers.Ini, which cannot be followed (No such file or directory).\n")
            .arg(IniFixture::PathIn(dir.path()))
            .toUtf8());
}

void ScriptTest::leftoversOfKilledScriptsAreRemoved()
{
    // What twenty saves killed before their rename leave.
    QTemporaryDir dir;
    QVERIFY(IniFixture::Write(dir.path(), Starter()));
    for (int i = 0; i < 20; ++i) {
        // Padded to two digits, the names run from left00 to left19.
        QFile left(QDir(dir.path()).filePath(QStringLiteral(".Timers.Ini.saving-left%1").arg(i, 2, 10, QChar('0'))));
        QVERIFY(left.open(QIODevice::WriteOnly) && left.setPermissions(QFile::ReadOwner | QFile::WriteOwner));
    }
    // A run that only prints is enough to clear the leftovers; no apply is needed.
    const Run run = Finish(Start(dir.path(), {QStringLiteral("--print")}));
    QCOMPARE(run.status, 0);
    // Hidden has to be asked for, because the leftovers start with a dot and would otherwise be
    // missing from the list even if they were still there.
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), {"Timers.Ini"});
}

// Creates the application object before the tests run. The windows and the waiting event loops
// need it, and heldTooLong takes this program's name from it.
QTEST_MAIN(ScriptTest)
#include "script_test.moc"
