// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/inifile.h"
#include "settings/settingserror.h"

#include "support/asuser.h"
#include "support/inifixture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <csignal>
#include <cstring>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace {

SettingsRecords SomeRecords()
{
    SettingsRecords records;
    for (int i = 1; i <= ChanCount; ++i)
        records[static_cast<std::size_t>(i - 1)]
            = {"Channel " + std::to_string(i), Chan{420, 480, 1080, 1380, ModeTimer, 30, 70}};
    return records;
}

// Files may grow to limit bytes only, as on a disk about to be full; root
// is bound by it too.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t limit)
    {
        getrlimit(RLIMIT_FSIZE, &m_saved);
        m_savedSignal = std::signal(SIGXFSZ, SIG_IGN);
        rlimit lowered = m_saved;
        lowered.rlim_cur = limit;
        setrlimit(RLIMIT_FSIZE, &lowered);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_saved);
        std::signal(SIGXFSZ, m_savedSignal);
    }

private:
    rlimit m_saved{};
    void (*m_savedSignal)(int) = nullptr;
};

} // namespace

class IniFileTest : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void pathIsAbsolute();
    void starterFileLoads();
    void loadFailures_data();
    void loadFailures();
    void unreadableFile();
    void damagedFileNamesWhereReadingStopped();
    void saveWritesWholeFile();
    void saveIntoUnwritableFolderKeepsPreviousFile();
    void saveOnFullDiskKeepsPreviousFile();
    void saveOverFolderIsReported();
    void saveKeepsMode();
    void saveKeepsOwner();
    void saveKeepsAclAndAttributes();
    void saveLeavesReadOnlyFile();
    void saveThroughLinkReplacesWhatItNames();
    void saveDoesNotFollowAnotherUsersLink();
    void saveWithoutProc();
    void leftoversAreRemovedAlone();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
};

void IniFileTest::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void IniFileTest::pathIsAbsolute()
{
    QVERIFY(QDir::setCurrent(m_dir->path()));
    QCOMPARE(IniFile(QStringLiteral(".")).Path(), QDir(m_dir->path()).absoluteFilePath(QStringLiteral("Timers.Ini")));
}

void IniFileTest::starterFileLoads()
{
    SettingsRecords records;
    QCOMPARE(IniFile(QStringLiteral(TIMERS_EXAMPLES_DIR)).Load(records), std::nullopt);
    QCOMPARE(records[0].Name, "Porch lamp");
}

void IniFileTest::loadFailures_data()
{
    QTest::addColumn<bool>("asFolder");
    QTest::addColumn<QString>("heading");
    QTest::newRow("missing file") << false << "Error 53, File not found";
    QTest::newRow("a folder named Timers.Ini") << true << "Error 75, Path/File access error";
}

void IniFileTest::loadFailures()
{
    QFETCH(bool, asFolder);
    QFETCH(QString, heading);
    const IniFile file(m_dir->path());
    if (asFolder)
        QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("Timers.Ini")));

    SettingsRecords records;
    const auto report = file.Load(records);
    QVERIFY(report.has_value());
    QVERIFY2(report->startsWith(heading + " reading " + file.Path() + ": "), qPrintable(*report));
    QCOMPARE(QFileInfo::exists(file.Path()), asFolder);
}

void IniFileTest::unreadableFile()
{
    AsUser(m_dir->path(), [this] {
        QVERIFY(IniFixture::Write(m_dir->path(), IniFixture::Text()));
        QVERIFY(QFile::setPermissions(IniFixture::PathIn(m_dir->path()), QFile::WriteOwner));
        SettingsRecords records;
        const auto report = IniFile(m_dir->path()).Load(records);
        QVERIFY(report.has_value());
        QVERIFY2(report->startsWith("Error 70, Permission denied reading "), qPrintable(*report));
    });
}

void IniFileTest::damagedFileNamesWhereReadingStopped()
{
    QVERIFY(IniFixture::Write(m_dir->path(), IniFixture::Text({{3, "\"x\",0,0,0,0,1,0,lots"}})));
    const IniFile file(m_dir->path());
    SettingsRecords records;
    QCOMPARE(file.Load(records),
        QStringLiteral("Error 13, Type mismatch in %1 at record 3, field 8 (LichtUit).").arg(file.Path()));
}

void IniFileTest::saveWritesWholeFile()
{
    QVERIFY(IniFixture::Write(m_dir->path(), QByteArray(10000, 'x')));
    const SettingsRecords records = SomeRecords();
    const IniFile file(m_dir->path());
    QCOMPARE(file.Save(records), std::nullopt);

    SettingsRecords read;
    QCOMPARE(file.Load(read), std::nullopt);
    QVERIFY(read == records);
    // Nothing is left beside it.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files), QStringList{"Timers.Ini"});
}

void IniFileTest::saveIntoUnwritableFolderKeepsPreviousFile()
{
    AsUser(m_dir->path(), [this] {
        const QByteArray previous = IniFixture::Text({{1, "\"previous\",0,0,0,0,1,0,0"}});
        QVERIFY(IniFixture::Write(m_dir->path(), previous));
        QVERIFY(QFile::setPermissions(m_dir->path(), QFile::ReadOwner | QFile::ExeOwner));
        const auto report = IniFile(m_dir->path()).Save(SomeRecords());
        QVERIFY(QFile::setPermissions(m_dir->path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));

        QVERIFY(report.has_value());
        QVERIFY2(report->startsWith("Error 75, Path/File access error writing "), qPrintable(*report));
        QVERIFY(report->endsWith("The previous file is left as it was."));
        QCOMPARE(IniFixture::Read(m_dir->path()), previous);
    });
}

void IniFileTest::saveOnFullDiskKeepsPreviousFile()
{
    const QByteArray previous = IniFixture::Text({{1, "\"previous\",0,0,0,0,1,0,0"}});
    QVERIFY(IniFixture::Write(m_dir->path(), previous));
    std::optional<QString> report;
    {
        // Room for half the new file only.
        const FileSizeLimit limit(200);
        report = IniFile(m_dir->path()).Save(SomeRecords());
    }
    QVERIFY(report.has_value());
    QVERIFY2(report->startsWith("Error 61, Disk full writing " + IniFixture::PathIn(m_dir->path()) + ": "),
        qPrintable(*report));
    QCOMPARE(IniFixture::Read(m_dir->path()), previous);
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files), QStringList{"Timers.Ini"});
}

void IniFileTest::saveOverFolderIsReported()
{
    QVERIFY(QDir(m_dir->path()).mkpath(QStringLiteral("Timers.Ini/inside")));
    const auto report = IniFile(m_dir->path()).Save(SomeRecords());
    QVERIFY(report.has_value());
    QVERIFY2(report->startsWith("Error 75, Path/File access error writing "), qPrintable(*report));
    QVERIFY(QFileInfo(IniFixture::PathIn(m_dir->path())).isDir());
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files), QStringList());
}

void IniFileTest::saveKeepsMode()
{
    const QByteArray path = QFile::encodeName(IniFixture::PathIn(m_dir->path()));
    QVERIFY(IniFixture::Write(m_dir->path(), IniFixture::Text()));
    QVERIFY(chmod(path.constData(), 0604) == 0);
    QCOMPARE(IniFile(m_dir->path()).Save(SomeRecords()), std::nullopt);
    struct stat info = {};
    QVERIFY(stat(path.constData(), &info) == 0);
    QCOMPARE(info.st_mode & 07777, mode_t(0604));
}

void IniFileTest::saveKeepsOwner()
{
    // Root gives the file away, as a save by root in a user's folder, after
    // "sudo timers", must leave it; a user can give it only another of
    // their own groups.
    uid_t owner = 4321;
    gid_t group = 4322;
    if (geteuid() != 0) {
        gid_t groups[64];
        const int count = getgroups(64, groups);
        const auto other = std::find_if(groups, groups + std::max(count, 0), [](gid_t g) { return g != getegid(); });
        if (other == groups + std::max(count, 0))
            QSKIP("this user has no second group to give the file");
        owner = geteuid();
        group = *other;
    }
    const QByteArray path = QFile::encodeName(IniFixture::PathIn(m_dir->path()));
    QVERIFY(IniFixture::Write(m_dir->path(), IniFixture::Text()));
    QVERIFY(chown(path.constData(), owner, group) == 0);

    QCOMPARE(IniFile(m_dir->path()).Save(SomeRecords()), std::nullopt);
    struct stat info = {};
    QVERIFY(stat(path.constData(), &info) == 0);
    QCOMPARE(info.st_uid, owner);
    QCOMPARE(info.st_gid, group);
}

void IniFileTest::saveKeepsAclAndAttributes()
{
    const QByteArray path = QFile::encodeName(IniFixture::PathIn(m_dir->path()));
    QVERIFY(IniFixture::Write(m_dir->path(), IniFixture::Text()));
    // user::rw- user:nobody:rw- group::r-- mask::rw- other::---, as the
    // kernel keeps it; the mode's group bits then show the mask.
    const auto entry = [](quint16 tag, quint16 permissions, quint32 id) {
        QByteArray bytes(8, '\0');
        std::memcpy(bytes.data(), &tag, 2);
        std::memcpy(bytes.data() + 2, &permissions, 2);
        std::memcpy(bytes.data() + 4, &id, 4);
        return bytes;
    };
    const quint32 none = 0xffffffff;
    const QByteArray acl = QByteArray("\x02\0\0\0", 4) + entry(0x01, 6, none) + entry(0x02, 6, 65534)
        + entry(0x04, 4, none) + entry(0x10, 6, none) + entry(0x20, 0, none);
    if (setxattr(path.constData(), "system.posix_acl_access", acl.constData(), std::size_t(acl.size()), 0) != 0
        || setxattr(path.constData(), "user.note", "kept", 4, 0) != 0)
        QSKIP("this file system keeps no ACL or extended attribute");
    struct stat before = {};
    QVERIFY(stat(path.constData(), &before) == 0);

    QCOMPARE(IniFile(m_dir->path()).Save(SomeRecords()), std::nullopt);
    const auto attribute = [&path](const char *key) {
        QByteArray value(256, '\0');
        const ssize_t n = getxattr(path.constData(), key, value.data(), std::size_t(value.size()));
        return n < 0 ? QByteArray() : value.left(n);
    };
    QCOMPARE(attribute("system.posix_acl_access"), acl);
    QCOMPARE(attribute("user.note"), QByteArray("kept"));
    struct stat after = {};
    QVERIFY(stat(path.constData(), &after) == 0);
    QCOMPARE(after.st_mode & 07777, before.st_mode & 07777);
}

void IniFileTest::saveLeavesReadOnlyFile()
{
    // Read-only to everyone: root's access alone would allow the save.
    const QByteArray previous = IniFixture::Text({{1, "\"previous\",0,0,0,0,1,0,0"}});
    QVERIFY(IniFixture::Write(m_dir->path(), previous));
    QVERIFY(QFile::setPermissions(IniFixture::PathIn(m_dir->path()), QFile::ReadOwner | QFile::ReadGroup));
    const IniFile file(m_dir->path());
    QCOMPARE(file.Save(SomeRecords()),
        QStringLiteral("Error 70, Permission denied writing %1: the file is read-only. The previous file is left as "
                       "it was.")
            .arg(file.Path()));
    QCOMPARE(IniFixture::Read(m_dir->path()), previous);
}

void IniFileTest::saveThroughLinkReplacesWhatItNames()
{
    // Two links: Timers.Ini -> link -> kept/Timers.Ini.
    QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("kept")));
    const QString kept = QDir(m_dir->path()).filePath(QStringLiteral("kept"));
    QVERIFY(IniFixture::Write(kept, IniFixture::Text()));
    QVERIFY(QFile::link(QStringLiteral("kept/Timers.Ini"), QDir(m_dir->path()).filePath(QStringLiteral("link"))));
    QVERIFY(QFile::link(QStringLiteral("link"), IniFixture::PathIn(m_dir->path())));

    const IniFile file(m_dir->path());
    QCOMPARE(file.TargetFolder(), QFile::encodeName(m_dir->path()) + "/kept");
    QCOMPARE(file.Save(SomeRecords()), std::nullopt);
    QVERIFY(QFileInfo(file.Path()).isSymLink());
    SettingsRecords read;
    QCOMPARE(IniFile(kept).Load(read), std::nullopt);
    QVERIFY(read == SomeRecords());
    QCOMPARE(QDir(kept).entryList(QDir::Files), QStringList{"Timers.Ini"});
}

void IniFileTest::saveDoesNotFollowAnotherUsersLink()
{
    if (geteuid() != 0)
        QSKIP("only root can give a link to another user");
    // Another user who may write the folder puts a link to one of root's
    // files in place of Timers.Ini while root's program runs.
    const QString victim = QDir(m_dir->path()).filePath(QStringLiteral("root's"));
    QFile file(victim);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write("secret\n") == 7);
    file.close();
    QVERIFY(QFile::setPermissions(victim, QFile::ReadOwner | QFile::WriteOwner));
    const QByteArray link = QFile::encodeName(IniFixture::PathIn(m_dir->path()));
    QVERIFY(QFile::link(victim, IniFixture::PathIn(m_dir->path())));
    QVERIFY(lchown(link.constData(), 65534, 65534) == 0);

    const IniFile ini(m_dir->path());
    QCOMPARE(ini.Save(SomeRecords()),
        QStringLiteral("Error 70, Permission denied writing %1: it is a symbolic link that another user owns, and a "
                       "save follows only the saving user's own links. The previous file is left as it was.")
            .arg(ini.Path()));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("secret\n"));
    QVERIFY(QFileInfo(IniFixture::PathIn(m_dir->path())).isSymLink());
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System).size(), 2);
}

void IniFileTest::saveWithoutProc()
{
    // In a child with a mount namespace of its own, where an empty file
    // system stands over /proc, as in some containers and chroots.
    QVERIFY(IniFixture::Write(m_dir->path(), IniFixture::Text()));
    std::fflush(stdout);
    const pid_t child = fork();
    QVERIFY(child >= 0);
    if (child == 0) {
        const int flags = geteuid() == 0 ? CLONE_NEWNS : CLONE_NEWUSER | CLONE_NEWNS;
        if (unshare(flags) != 0 || mount("none", "/proc", "tmpfs", 0, nullptr) != 0)
            _exit(3);
        if (access("/proc/self", F_OK) == 0)
            _exit(4);
        _exit(IniFile(m_dir->path()).Save(SomeRecords()) ? 1 : 0);
    }
    int status = 0;
    QVERIFY(waitpid(child, &status, 0) == child);
    QVERIFY(WIFEXITED(status));
    if (WEXITSTATUS(status) == 3)
        QSKIP("this system allows no mount namespace here");
    QCOMPARE(WEXITSTATUS(status), 0);
    SettingsRecords read;
    QCOMPARE(IniFile(m_dir->path()).Load(read), std::nullopt);
    QVERIFY(read == SomeRecords());
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files), QStringList{"Timers.Ini"});
}

void IniFileTest::leftoversAreRemovedAlone()
{
    const QDir dir(m_dir->path());
    QVERIFY(IniFixture::Write(m_dir->path(), IniFixture::Text()));
    const QStringList leftovers = {"Timers.Ini.aZ09xY", "Timers.Ini.ABCDEF"};
    const QStringList others = {"Timers.Ini.abcde", "Timers.Ini.abcdefg", "Timers.Ini.ab-def", "Timers.ini.abcdef",
        "Other.Ini.abcdef", "notes.txt"};
    for (const QString &name : leftovers + others) {
        QFile file(dir.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    // Of the save's naming, but no file it would leave.
    QVERIFY(dir.mkdir(QStringLiteral("Timers.Ini.folder")));
    QVERIFY(QFile::link(QStringLiteral("notes.txt"), dir.filePath(QStringLiteral("Timers.Ini.linked"))));

    IniFile(m_dir->path()).RemoveLeftovers();
    QStringList kept = others + QStringList{"Timers.Ini", "Timers.Ini.folder", "Timers.Ini.linked"};
    kept.sort();
    QCOMPARE(dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System, QDir::Name), kept);
}

QTEST_GUILESS_MAIN(IniFileTest)
#include "inifile_test.moc"
