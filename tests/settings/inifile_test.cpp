// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/inifile.h"
#include "settings/settingserror.h"

#include "support/inifixture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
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
    void saveKeepsOwnerAndMode();
    void saveThroughLinkReplacesWhatItNames();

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
    if (geteuid() == 0)
        QSKIP("root reads any file");
    QVERIFY(IniFixture::Write(m_dir->path(), IniFixture::Text()));
    QVERIFY(QFile::setPermissions(IniFixture::PathIn(m_dir->path()), QFile::WriteOwner));
    SettingsRecords records;
    const auto report = IniFile(m_dir->path()).Load(records);
    QVERIFY(report.has_value());
    QVERIFY2(report->startsWith("Error 70, Permission denied reading "), qPrintable(*report));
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
    if (geteuid() == 0)
        QSKIP("root writes into any folder; saveOnFullDiskKeepsPreviousFile covers a failed write");
    const QByteArray previous = IniFixture::Text({{1, "\"previous\",0,0,0,0,1,0,0"}});
    QVERIFY(IniFixture::Write(m_dir->path(), previous));
    QVERIFY(QFile::setPermissions(m_dir->path(), QFile::ReadOwner | QFile::ExeOwner));
    const auto report = IniFile(m_dir->path()).Save(SomeRecords());
    QVERIFY(QFile::setPermissions(m_dir->path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));

    QVERIFY(report.has_value());
    QVERIFY2(report->startsWith("Error 75, Path/File access error writing "), qPrintable(*report));
    QVERIFY(report->endsWith("The previous file is left as it was."));
    QCOMPARE(IniFixture::Read(m_dir->path()), previous);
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
    QVERIFY2(report->contains(IniFixture::PathIn(m_dir->path())), qPrintable(*report));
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

void IniFileTest::saveKeepsOwnerAndMode()
{
    // A save by root in a user's folder, as after "sudo timers".
    const QByteArray path = QFile::encodeName(IniFixture::PathIn(m_dir->path()));
    QVERIFY(IniFixture::Write(m_dir->path(), IniFixture::Text()));
    if (chown(path.constData(), 4321, 4322) != 0)
        QSKIP("this process may not give a file away");
    QVERIFY(chmod(path.constData(), 0640) == 0);

    QCOMPARE(IniFile(m_dir->path()).Save(SomeRecords()), std::nullopt);
    struct stat info = {};
    QVERIFY(stat(path.constData(), &info) == 0);
    QCOMPARE(info.st_uid, uid_t(4321));
    QCOMPARE(info.st_gid, gid_t(4322));
    QCOMPARE(info.st_mode & 07777, mode_t(0640));
}

void IniFileTest::saveThroughLinkReplacesWhatItNames()
{
    QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("kept")));
    const QString kept = QDir(m_dir->path()).filePath(QStringLiteral("kept"));
    QVERIFY(IniFixture::Write(kept, IniFixture::Text()));
    QVERIFY(QFile::link(QStringLiteral("kept/Timers.Ini"), IniFixture::PathIn(m_dir->path())));

    const IniFile file(m_dir->path());
    QCOMPARE(file.Save(SomeRecords()), std::nullopt);
    QVERIFY(QFileInfo(file.Path()).isSymLink());
    SettingsRecords read;
    QCOMPARE(IniFile(kept).Load(read), std::nullopt);
    QVERIFY(read == SomeRecords());
    QCOMPARE(QDir(kept).entryList(QDir::Files), QStringList{"Timers.Ini"});
}

QTEST_GUILESS_MAIN(IniFileTest)
#include "inifile_test.moc"
