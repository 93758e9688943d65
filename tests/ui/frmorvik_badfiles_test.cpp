// SPDX-License-Identifier: GPL-3.0-or-later
#include "schedule/windows1252.h"
#include "settings/inifile.h"
#include "ui/chanrow.h"
#include "ui/frmorvik.h"

#include "support/asuser.h"
#include "support/heapbytes.h"
#include "support/inifixture.h"
#include "support/loopback.h"
#include "support/windowprobe.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <memory>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <utility>

// Whatever "Timers.Ini" holds, start-up either loads it as the reader's rules
// say or stops with the report, and leaves the file as it was.
class FrmOrvikBadFilesTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls the slot with the _data ending first, then runs the test of the same name once
    // for each row it added. Renaming one of the pair without the other parts the test from its
    // rows.
    void startUp_data();
    void startUp();
    void longDescriptionIsSavedWhole();
    void descriptionsStopAtTheirBound();
    void hugePasteIsRefusedCheaply();
    void pasteThatJustFitsIsTaken();
    void recordsPastTheSixteenthAreToldInTheWindow();
    void unreadableFile();
    void leftoverTemporaryFileIsIgnored();
    void notAFile_data();
    void notAFile();
    void anyFolderName_data();
    void anyFolderName();
};

namespace {

// The record sixteen times, with end after each one including the last. It lets a row choose a
// line end other than the CR LF that IniFixture::Text() writes.
QByteArray Sixteen(const QByteArray &record, const QByteArray &end)
{
    QByteArray text;
    for (int i = 0; i < 16; ++i)
        text += record + end;
    return text;
}

const QByteArray Record = IniFixture::DefaultRecord;

// A description as the file keeps it: no quote, no line break.
QString AsSaved(QString description)
{
    // A line break shows as its picture, and is saved as a space.
    return description.replace(u'"', u'\'').replace(u'\u240D', u' ').replace(u'\u240A', u' ');
}

// On Linux ru_maxrss is the process's high-water mark in kilobytes. It does not fall when memory
// is freed, so a difference of two readings shows growth beyond the earlier peak, even if that
// memory has since been given back.
long PeakKilobytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// Makes "Timers.Ini" in folder something that is not a regular file of a
// sane size; the socket's descriptor is returned, to be closed after.
int MakeNotAFile(const QString &kind, const QString &folder)
{
    // The system calls below take bytes, so the name is encoded once here, as QFile would encode
    // it. A result of -1 means made with no descriptor to close, -2 means it could not be made.
    const QByteArray path = QFile::encodeName(IniFixture::PathIn(folder));
    if (kind == "fifo")
        return mkfifo(path.constData(), 0600) == 0 ? -1 : -2;
    // Opening the link follows it to the device, which has no end to read to.
    if (kind == "zero")
        return symlink("/dev/zero", path.constData()) == 0 ? -1 : -2;
    if (kind == "folder")
        return mkdir(path.constData(), 0700) == 0 ? -1 : -2;
    if (kind == "sparse") {
        QFile file(QFile::decodeName(path));
        // Resizing sets the length without writing data, so the file takes next to no disk space.
        // The qint64 comes before the shift because 2 << 30 is 2147483648, one more than a 32-bit
        // int holds. The report expected in notAFile_data() names the same number.
        return file.open(QIODevice::WriteOnly) && file.resize(qint64(2) << 30) ? -1 : -2;
    }
    // Reached by whichever kind the tests above did not match; notAFile_data() uses "socket" for
    // it.
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // Refusing an equal length too keeps one byte for the closing NUL, which the zeroed address
    // already supplies.
    if (std::size_t(path.size()) >= sizeof address.sun_path)
        return -2;
    std::copy(path.begin(), path.end(), address.sun_path);
    // Binding is what makes the name appear in the folder. Closing the descriptor later leaves
    // that name there.
    return bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0 ? fd : -2;
}

// Makes and enters, below the current folder, a folder that only a relative
// name reaches well: one whose name is not UTF-8, or whose path is longer
// than the system names. Leave() removes it again.
class AwkwardFolder
{
public:
    // Each level is made and entered by its short name, as the whole path would be refused once it
    // passes PATH_MAX. A level adds 200 letters and a slash: with a PATH_MAX of 4096, 20 levels
    // give 4020 and the loop goes on, 21 give 4221 and it stops. The other name holds the byte E9
    // with no continuation bytes after it, which is not valid UTF-8.
    explicit AwkwardFolder(bool overLong)
    {
        const QByteArray name = overLong ? QByteArray(200, 'n') : QByteArray("caf\xe9");
        do {
            if (mkdir(name.constData(), 0700) != 0 || chdir(name.constData()) != 0)
                return;
            ++m_depth;
        } while (overLong && m_depth * (name.size() + 1) <= PATH_MAX);
        // Set last, so that IsMade() is true only when the whole chain was made and entered.
        m_name = name;
    }
    bool IsMade() const { return !m_name.isEmpty(); }
    // Must be called with the innermost folder still the current one. The schedule goes first
    // because rmdir takes only empty folders; then each turn steps up and removes the folder just
    // left. One name serves every level, and the current folder ends as the one the constructor
    // started from.
    void Leave()
    {
        unlink("Timers.Ini");
        for (; m_depth > 0; --m_depth)
            if (chdir("..") != 0 || rmdir(m_name.constData()) != 0)
                return;
    }

private:
    QByteArray m_name;
    int m_depth = 0;
};

} // namespace

void FrmOrvikBadFilesTest::startUp_data()
{
    // report: how the report starts, empty for a file that loads; name: row 1's description then.
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("report");
    QTest::addColumn<QString>("name");

    // The %1 stays open here and is filled by startUp(), since the temporary folder's path is not
    // known until the test runs.
    const QString at = QStringLiteral(" in %1 at record ");
    // Puts the given record in place of the first; the other fifteen keep the default, so a report
    // can only be about record 1.
    const auto first = [](const QByteArray &record) { return IniFixture::Text({{1, record}}); };

    QTest::newRow("CR only") << Sixteen(Record, "\r") << QString() << "Omschrijving";
    QTest::newRow("LF only") << Sixteen(Record, "\n") << QString() << "Omschrijving";
    // Takes off the last CR LF, so record 16 ends with the file.
    QTest::newRow("no final line end") << IniFixture::Text().chopped(2) << QString() << "Omschrijving";
    // The mark is no space, so the first description is the unquoted text up to the comma.
    QTest::newRow("a UTF-8 byte-order mark")
        << "\xEF\xBB\xBF" + IniFixture::Text() << QString() << QStringLiteral("ï»¿\"Omschrijving\"");
    // The length is given because the constructor would otherwise stop at the NUL: five bytes for
    // the quoted a, NUL, b and fourteen for the rest make 19. In the next row it is 18, for the
    // same reason.
    QTest::newRow("a NUL in a description")
        << first(QByteArray("\"a\0b\",0,0,0,0,1,0,0", 19)) << QString() << QStringLiteral("a") + QChar(0) + "b";
    QTest::newRow("a NUL in a number") << first(QByteArray("\"x\",0\0,0,0,0,1,0,0", 18))
                                       << "Error 13, Type mismatch" + at + "1, field 2" << QString();
    // With no comma or line end among the NULs, the description takes in the whole file and
    // nothing is left for field 2.
    QTest::newRow("a file of NULs") << QByteArray(4096, '\0') << "Error 62, Input past end of file" + at + "1, field 2"
                                    << QString();
    // The description runs to the next quote, the next line's, and the rest of that text is dropped.
    QTest::newRow("an unclosed quote takes in the next line")
        << "\"Porch lamp,420,480\r\n" + IniFixture::Text() << QString() << "Porch lamp,420,480\r\n";
    // Fifteen records are complete before it. The sixteenth's description then runs to the end of
    // the file, so it is field 2 that finds nothing.
    QTest::newRow("an unclosed quote at the end")
        << IniFixture::Text({{16, "\"Spare 4,0,0,0,0,1,0,0"}})
        << "Error 62, Input past end of file" + at + "16, field 2" << QString();
    QTest::newRow("a description of 100,000 characters")
        << first("\"" + QByteArray(100000, 'd') + "\",0,0,0,0,1,0,0") << QString() << QString(100000, 'd');
    // Records past the sixteenth do not stop the load, however many follow. The save then keeps
    // sixteen, and the second start in startUp() compares just those.
    QTest::newRow("8,000 records") << IniFixture::Text() + QByteArray(Record + "\r\n").repeated(8000 - 16) << QString()
                                   << "Omschrijving";
    // The long line has no comma, so all of it becomes the description. Field 2 is then read from
    // the next line, where it meets "Omschrijving" instead of a number.
    QTest::newRow("a 200 KiB line") << QByteArray(200 * 1024, 'x') + "\r\n" + IniFixture::Text()
                                    << "Error 13, Type mismatch" + at + "1, field 2" << QString();
    // Tabs cost a line edit the most memory a character.
    const QByteArray rest = IniFixture::Text().mid(IniFixture::DefaultRecord.size() + 2);
    const QByteArray tail = "\",0,0,0,0,1,0,0\r\n" + rest;
    // The bound counts all sixteen descriptions together. The fifteen defaults take 12 characters
    // each, 180 in all, and the first description gets the rest.
    const QByteArray padding(IniFile::MaxDescriptions - 15 * 12, '\t');
    // Fills the file up to exactly IniFile::MaxSize; the 1 is the quote that opens the first
    // description.
    const QByteArray spaces(IniFile::MaxSize - 1 - padding.size() - tail.size(), ' ');
    QTest::newRow("a file at the bound, descriptions at theirs, of tabs")
        << "\"" + padding + tail + spaces << QString() << QString::fromLatin1(padding);
    // One more space makes the file too large. The report is about the file as a whole and names
    // no record, and the row gives just its start because the size follows.
    QTest::newRow("a byte past the bound")
        << "\"" + padding + tail + spaces + " "
        << QStringLiteral("Error 75, Path/File access error reading %1: it holds") << QString();
    // The numbers read as 420, -1, 600, 1439, 1, 0 and 0: blanks around a number, a plus sign,
    // leading zeros and a minus before zero are all accepted.
    QTest::newRow("signs, spaces and leading zeros")
        << first("\"x\", +0420 ,-0001, 00600 ,+1439,  01 ,+000,  -0") << QString() << "x";
    QTest::newRow("the lowest time") << first("\"x\",-1,0,0,0,1,0,0") << QString() << "x";
    // A number that fits the field's width but not its range gives error 380. One that does not
    // fit the width gives error 6, as the rows at 16, 32 and 8 bits show.
    QTest::newRow("just below it") << first("\"x\",-2,0,0,0,1,0,0")
                                   << "Error 380, Invalid property value" + at + "1, field 2" << QString();
    QTest::newRow("the highest time") << first("\"x\",0,0,0,1439,1,0,0") << QString() << "x";
    QTest::newRow("just above it") << first("\"x\",0,0,0,1440,1,0,0")
                                   << "Error 380, Invalid property value" + at + "1, field 5" << QString();
    // 32767 still fits 16 bits and so fails on range; 32768 in the next row fails as an overflow
    // before any range matters.
    QTest::newRow("the top of 16 bits") << first("\"x\",32767,0,0,0,1,0,0")
                                        << "Error 380, Invalid property value" + at + "1, field 2" << QString();
    QTest::newRow("just past 16 bits") << first("\"x\",32768,0,0,0,1,0,0") << "Error 6, Overflow" + at + "1, field 2"
                                       << QString();
    QTest::newRow("just below 16 bits") << first("\"x\",-32769,0,0,0,1,0,0") << "Error 6, Overflow" + at + "1, field 2"
                                        << QString();
    QTest::newRow("the ends of 32 bits") << first("\"x\",0,0,0,0,-2147483648,0,0")
            + first("\"x\",0,0,0,0,2147483647,0,0")
                                         << QString() << "x";
    QTest::newRow("just past 32 bits") << first("\"x\",0,0,0,0,-2147483649,0,0")
                                       << "Error 6, Overflow" + at + "1, field 6" << QString();
    QTest::newRow("the highest threshold") << first("\"x\",0,0,0,0,1,100,100") << QString() << "x";
    QTest::newRow("just above it") << first("\"x\",0,0,0,0,1,0,101")
                                   << "Error 380, Invalid property value" + at + "1, field 8" << QString();
    // 255 fits 8 bits and is refused for its range, 256 no longer fits and overflows. Fields 7 and
    // 8 thus differ in width from the 16-bit times.
    QTest::newRow("the top of 8 bits") << first("\"x\",0,0,0,0,1,255,0")
                                       << "Error 380, Invalid property value" + at + "1, field 7" << QString();
    QTest::newRow("just past 8 bits") << first("\"x\",0,0,0,0,1,256,0") << "Error 6, Overflow" + at + "1, field 7"
                                      << QString();
}

// A row with a report must fail with it and leave the folder untouched, even after the window
// closes. A row without one must load, show its description, save on closing, and load again to
// the same table.
void FrmOrvikBadFilesTest::startUp()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, report);
    QFETCH(QString, name);

    QTemporaryDir dir;
    QVERIFY(IniFixture::Write(dir.path(), file));
    // Called twice on the same folder: once for the row's file, and once for what the first window
    // saved.
    const auto start = [&dir] {
        auto window = std::make_unique<FrmOrvik>(
            [] {
                return ClockTime{12, 0, 0};
            },
            IniFile(dir.path()), LoopbackEndpoints());
        // std::move only casts here, and make_pair takes references, so the pointer is still in
        // window while Load() runs. It is moved out afterwards, inside make_pair.
        return std::make_pair(std::move(window), window->Load());
    };
    auto [window, failure] = start();
    if (!report.isEmpty()) {
        // Only the start is compared, as some rows leave out what follows. The message is cut to
        // 300 characters for the sake of the rows with very long text.
        QVERIFY2(failure.startsWith(report.arg(IniFixture::PathIn(dir.path()))), qPrintable(failure.left(300)));
        // Closing is where a window saves. After a failed load it must not, or the defaults would
        // replace a file the user could still mend.
        window->close();
        QVERIFY(IniFixture::Read(dir.path()) == file);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"Timers.Ini"});
        return;
    }
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    // Its control characters shown as their pictures.
    std::u16string shown = name.toStdU16String();
    // Changes shown in place. The row with the unclosed quote, for one, ends in CR LF and is shown
    // ending in the two pictures U+240D and U+240A.
    PictureControls(shown);
    QCOMPARE(window->Row(1).TbxName->text(), QString::fromStdU16String(shown));

    // What loaded is saved as a file that loads the same.
    window->close();
    QVERIFY2(window->SaveError().isEmpty(), qPrintable(window->SaveError()));
    auto [again, refusal] = start();
    QVERIFY2(refusal.isEmpty(), qPrintable(refusal.left(300)));
    // Saving changes some characters, so the texts are compared through AsSaved(): the byte-order
    // mark row comes back with ' around Omschrijving, and the pictured CR LF comes back as two
    // spaces. The tables must match exactly. Rows and table entries count from 1.
    for (int i = 1; i <= ChanCount; ++i) {
        QCOMPARE(again->Row(i).TbxName->text(), AsSaved(window->Row(i).TbxName->text()));
        QVERIFY(Probe(*again).Table()[i] == Probe(*window).Table()[i]);
    }
    // Hidden files are listed too, since a temporary file left by a save would have a name
    // starting with a dot.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"Timers.Ini"});
}

void FrmOrvikBadFilesTest::longDescriptionIsSavedWhole()
{
    QTemporaryDir dir;
    // The text is already in the form a save writes, so the file must come back byte for byte.
    const QByteArray file = IniFixture::Text({{3, "\"" + QByteArray(100000, 'd') + "\",0,0,0,0,1,0,0"}});
    QVERIFY(IniFixture::Write(dir.path(), file));
    {
        FrmOrvik window([] { return ClockTime{}; }, IniFile(dir.path()), LoopbackEndpoints());
        const QString failure = window.Load();
        QVERIFY(failure.isEmpty());
        window.close();
        QVERIFY(window.SaveError().isEmpty());
    }
    QVERIFY(IniFixture::Read(dir.path()) == file);
}

void FrmOrvikBadFilesTest::descriptionsStopAtTheirBound()
{
    // One character short of the bound: a key fits, a second does not, nor a paste.
    QTemporaryDir dir;
    // The other fifteen descriptions take 15 * 12 characters, so this length brings the sum to one
    // below IniFile::MaxDescriptions.
    const QByteArray file
        = IniFixture::Text({{3, "\"" + QByteArray(IniFile::MaxDescriptions - 15 * 12 - 1, 'd') + "\",0,0,0,0,1,0,0"}});
    QVERIFY(IniFixture::Write(dir.path(), file));
    FrmOrvik window([] { return ClockTime{}; }, IniFile(dir.path()), LoopbackEndpoints());
    QVERIFY(window.Load().isEmpty());
    QLineEdit *box = window.Row(7).TbxName;
    box->setFocus();
    // Puts the cursor at the end and drops any selection, so that the keys add to the text instead
    // of replacing it.
    box->end(false);
    QTest::keyClicks(box, QStringLiteral("xy"));
    QCOMPARE(box->text(), QStringLiteral("Omschrijvingx"));
    // Replacing the 13 characters by these 18 needs five more, and there is no room left. The
    // insertion is refused as a whole and the selected text stays.
    box->selectAll();
    box->insert(QStringLiteral("longer than it was"));
    QCOMPARE(box->text(), QStringLiteral("Omschrijvingx"));
    // Room made in another box is room in this one.
    window.Row(1).TbxName->setFocus();
    window.Row(1).TbxName->end(false);
    QTest::keyClick(window.Row(1).TbxName, Qt::Key_Backspace);
    box->setFocus();
    box->end(false);
    // The backspace in row 1 freed one character, so y fits and z does not: the bound is on the
    // sum, not on each box.
    QTest::keyClicks(box, QStringLiteral("yz"));
    QCOMPARE(box->text(), QStringLiteral("Omschrijvingxy"));

    window.close();
    QVERIFY(window.SaveError().isEmpty());
    // A schedule filled by typing up to the bound must be one that a later start accepts.
    FrmOrvik again([] { return ClockTime{}; }, IniFile(dir.path()), LoopbackEndpoints());
    QVERIFY(again.Load().isEmpty());
    QCOMPARE(again.Row(7).TbxName->text(), QStringLiteral("Omschrijvingxy"));
}

void FrmOrvikBadFilesTest::unreadableFile()
{
    QTemporaryDir dir;
    // Permission bits do not keep root from reading a file, so the body runs through AsUser(). A
    // failed QVERIFY in it returns from the lambda, not from the test function.
    AsUser(dir.path(), [&dir] {
        QVERIFY(IniFixture::Write(dir.path(), IniFixture::Text()));
        // Writing stays allowed, so an unwanted save on closing would not be held back by the
        // permissions and would show in the last comparison.
        QVERIFY(QFile::setPermissions(IniFixture::PathIn(dir.path()), QFile::WriteOwner));
        FrmOrvik window([] { return ClockTime{}; }, IniFile(dir.path()), LoopbackEndpoints());
        const QString failure = window.Load();
        QVERIFY2(failure.startsWith("Error 70, Permission denied"), qPrintable(failure));
        window.close();
        // Reading is allowed again so that the test itself can look at the file.
        QVERIFY(QFile::setPermissions(IniFixture::PathIn(dir.path()), QFile::ReadOwner | QFile::WriteOwner));
        QCOMPARE(IniFixture::Read(dir.path()), IniFixture::Text());
    });
}

void FrmOrvikBadFilesTest::hugePasteIsRefusedCheaply()
{
    // The line edit kept each character of a paste for its own undo before
    // the room was checked: 50 MB pasted held a gigabyte for good.
    QTemporaryDir dir;
    QVERIFY(IniFixture::Write(dir.path(), IniFixture::Text({{1, "\"Porch lamp\",420,480,1080,1380,0,30,70"}})));
    FrmOrvik window([] { return ClockTime{}; }, IniFile(dir.path()), LoopbackEndpoints());
    QVERIFY(window.Load().isEmpty());
    QLineEdit *box = window.Row(1).TbxName;
    box->setFocus();
    // Set before both measurements, so the clipboard's own copy, two bytes a character, is not
    // counted as growth.
    QApplication::clipboard()->setText(QString(50'000'000, u'x'));
    rusage before = {};
    getrusage(RUSAGE_SELF, &before);
    const std::size_t heap = HeapBytes();
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(box->text(), QStringLiteral("Porch lamp"));
    QApplication::clipboard()->clear();
    rusage after = {};
    getrusage(RUSAGE_SELF, &after);
    constexpr long Limit = 100 * 1024 * 1024;
    // The heap difference shows what is still held after the refusal; the peak below shows what
    // was used even for a moment. The cast to a signed type matters because clearing the clipboard
    // can leave the heap smaller than before.
    QVERIFY2(std::ptrdiff_t(HeapBytes() - heap) < Limit, qPrintable(QString::number(HeapBytes() - heap)));
    QVERIFY2((after.ru_maxrss - before.ru_maxrss) * 1024 < Limit,
        qPrintable(QString::number(after.ru_maxrss - before.ru_maxrss)));
    // A paste that fits is still taken.
    QApplication::clipboard()->setText(QStringLiteral(", front"));
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(box->text(), QStringLiteral("Porch lamp, front"));
}

void FrmOrvikBadFilesTest::pasteThatJustFitsIsTaken()
{
    // Room for three characters more, the descriptions' bound after them.
    QTemporaryDir dir;
    // 180 characters for the other fifteen and 3 kept free make up the difference to the bound.
    QVERIFY(IniFixture::Write(dir.path(),
        IniFixture::Text({{3, "\"" + QByteArray(IniFile::MaxDescriptions - 15 * 12 - 3, 'd') + "\",0,0,0,0,1,0,0"}})));
    FrmOrvik window([] { return ClockTime{}; }, IniFile(dir.path()), LoopbackEndpoints());
    QVERIFY(window.Load().isEmpty());
    QLineEdit *box = window.Row(7).TbxName;
    box->setFocus();
    box->end(false);
    // Four characters do not fit in three. The paste is refused whole and not cut down to "abc",
    // which is then pasted by itself and taken.
    QApplication::clipboard()->setText(QStringLiteral("abcd"));
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(box->text(), QStringLiteral("Omschrijving"));
    QApplication::clipboard()->setText(QStringLiteral("abc"));
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(box->text(), QStringLiteral("Omschrijvingabc"));
}

void FrmOrvikBadFilesTest::recordsPastTheSixteenthAreToldInTheWindow()
{
    QTemporaryDir dir;
    // A seventeenth record, without a line end. Load() still succeeds, as the surplus is a notice
    // and not a failure.
    QVERIFY(IniFixture::Write(dir.path(), IniFixture::Text() + IniFixture::DefaultRecord));
    FrmOrvik window([] { return ClockTime{}; }, IniFile(dir.path()), LoopbackEndpoints());
    QVERIFY(window.Load().isEmpty());
    window.show();
    QMessageBox *box = nullptr;
    // The box appears some time after show(), so the search is repeated while events run. The
    // assignment inside the condition keeps the pointer for the checks below.
    QTRY_VERIFY((box = window.findChild<QMessageBox *>()) && box->isVisible());
    QCOMPARE(box->text(),
        IniFixture::PathIn(dir.path()) + " holds more than sixteen records; what follows the sixteenth is not kept.");
    box->accept();
    // Once.
    window.hide();
    window.show();
    QCoreApplication::processEvents();
    // Either outcome is right: the accepted box may be gone, or still be a hidden child of the
    // window.
    QVERIFY(!window.findChild<QMessageBox *>() || !window.findChild<QMessageBox *>()->isVisible());
}

void FrmOrvikBadFilesTest::leftoverTemporaryFileIsIgnored()
{
    // What a save killed before it put the new file in place leaves beside the old one.
    QTemporaryDir dir;
    const QByteArray file = IniFixture::Text({{1, "\"Porch lamp\",420,480,1080,1380,0,30,70"}});
    QVERIFY(IniFixture::Write(dir.path(), file));
    QFile leftover(QDir(dir.path()).filePath(QStringLiteral(".Timers.Ini.saving-aB3xYz")));
    QVERIFY(leftover.open(QIODevice::WriteOnly));
    // The quote is never closed, so reading this file instead of the schedule would fail the load.
    leftover.write("\"half a sav");
    leftover.close();

    {
        FrmOrvik window([] { return ClockTime{}; }, IniFile(dir.path()), LoopbackEndpoints());
        const QString failure = window.Load();
        QVERIFY(failure.isEmpty());
        QCOMPARE(window.Row(1).TbxName->text(), QStringLiteral("Porch lamp"));
        window.close();
    }
    QCOMPARE(IniFixture::Read(dir.path()), file);
}

void FrmOrvikBadFilesTest::notAFile_data()
{
    // kind is passed to MakeNotAFile(); why is the end of the report, after the path.
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("why");
    QTest::newRow("a FIFO") << "fifo"
                            << "it is a FIFO, not a file.";
    QTest::newRow("a link to /dev/zero") << "zero"
                                         << "it is a device, not a file.";
    QTest::newRow("a socket") << "socket"
                              << "it is a socket, not a file.";
    QTest::newRow("a folder") << "folder"
                              << "it is a folder, not a file.";
    QTest::newRow("a 2 GB sparse file")
        << "sparse"
        << QStringLiteral("it holds 2147483648 bytes, more than the %1 a schedule may take.").arg(IniFile::MaxSize);
}

void FrmOrvikBadFilesTest::notAFile()
{
    QFETCH(QString, kind);
    QFETCH(QString, why);
    QTemporaryDir dir;
    const int socket = MakeNotAFile(kind, dir.path());
    // -1 is fine here: the thing was made and there is no descriptor to close.
    QVERIFY(socket != -2);
    // Taken before the window exists, so that reading /dev/zero or the 2 GB file into memory would
    // raise the peak by more than the limit below, which is 64 MiB in kilobytes.
    const long peak = PeakKilobytes();
    {
        // Neither blocks on opening nor reads what it is not meant to.
        FrmOrvik window([] { return ClockTime{}; }, IniFile(dir.path()), LoopbackEndpoints());
        const QString failure = window.Load();
        QCOMPARE(failure,
            QStringLiteral("Error 75, Path/File access error reading %1: %2").arg(IniFixture::PathIn(dir.path()), why));
        window.close();
    }
    QVERIFY2(PeakKilobytes() - peak < 64 * 1024, "memory grew by more than 64 MiB");
    if (socket >= 0)
        ::close(socket);
    // QDir::System is needed because Qt leaves FIFOs, sockets and devices out of a listing without
    // it. The entry must still be there, alone, after the window closed.
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot | QDir::System),
        QStringList{"Timers.Ini"});
}

void FrmOrvikBadFilesTest::anyFolderName_data()
{
    QTest::addColumn<bool>("overLong");
    QTest::newRow("a folder name that is not UTF-8") << false;
    QTest::newRow("a path longer than the system names") << true;
}

void FrmOrvikBadFilesTest::anyFolderName()
{
    QFETCH(bool, overLong);
    QTemporaryDir dir;
    // The current folder belongs to the whole process, so it is kept here and set back at the end
    // for the tests that follow.
    const QString start = QDir::currentPath();
    QVERIFY(QDir::setCurrent(dir.path()));
    // Works below the current folder, so the temporary folder has to be entered first.
    AwkwardFolder folder(overLong);
    QVERIFY(folder.IsMade());

    const ClockTime noon{12, 0, 0};
    {
        FrmOrvik window([noon] { return noon; }, IniFile(QStringLiteral(".")), LoopbackEndpoints());
        const QString failure = window.Load();
        // The new folder holds no schedule yet, so the load fails, and the report has to name the
        // file even where the full path cannot be given.
        QVERIFY(failure.contains("Timers.Ini"));
        if (overLong)
            QVERIFY2(failure.contains("Timers.Ini (in a folder whose path is too long to name)"), qPrintable(failure));
        window.close();
    }
    const QByteArray file = IniFixture::Text({{1, "\"Porch lamp\",420,480,1080,1380,0,30,70"}});
    // Written through the relative name, like the reads below: from here on "." is the one name
    // that reaches the folder in both rows.
    QVERIFY(IniFixture::Write(QStringLiteral("."), file));
    {
        FrmOrvik window([noon] { return noon; }, IniFile(QStringLiteral(".")), LoopbackEndpoints());
        const QString failure = window.Load();
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        QCOMPARE(window.Row(1).TbxName->text(), QStringLiteral("Porch lamp"));
        window.Row(1).TbxName->setText(QStringLiteral("Hall"));
        window.close();
        QVERIFY2(window.SaveError().isEmpty(), qPrintable(window.SaveError()));
    }
    // The load, the edit and the save went through the relative folder, and nothing but the one
    // description changed.
    QCOMPARE(IniFixture::Read(QStringLiteral(".")), QByteArray(file).replace("Porch lamp", "Hall"));
    QCOMPARE(QDir(QStringLiteral(".")).entryList(QDir::Files | QDir::Hidden), QStringList{"Timers.Ini"});

    // Has to come before the current folder is set back, as it climbs out step by step from the
    // innermost one.
    folder.Leave();
    QVERIFY(QDir::setCurrent(start));
}

QTEST_MAIN(FrmOrvikBadFilesTest)
#include "frmorvik_badfiles_test.moc"
