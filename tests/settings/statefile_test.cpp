// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/statefile.h"

#include "support/asuser.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

namespace {

mode_t ModeOf(const QString &path)
{
    struct stat info = {};
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode & 07777 : 0;
}

} // namespace

class StateFileTest : public QObject
{
    Q_OBJECT

private slots:
    void writtenAndReadBack();
    void missingOrNoFile();
    void anotherUsersLink();
    void unwritableFolder();
    void oneFileAFolder();
};

void StateFileTest::writtenAndReadBack()
{
    QTemporaryDir dir;
    const StateFile file(dir.filePath(QStringLiteral("state/timers/f")), dir.path());
    QCOMPARE(file.Write("first\n"), std::nullopt);
    QCOMPARE(file.Write("second\n"), std::nullopt);
    QString why;
    QCOMPARE(file.Read(why), std::optional<std::string>("second\n"));
    QCOMPARE(why, QString());
    // Private to the user, and nothing left beside it.
    QCOMPARE(ModeOf(file.Path()), mode_t(0600));
    QCOMPARE(ModeOf(dir.filePath(QStringLiteral("state/timers"))), mode_t(0700));
    QCOMPARE(QDir(dir.filePath(QStringLiteral("state/timers")))
                 .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
        QStringList{"f"});
}

void StateFileTest::missingOrNoFile()
{
    QTemporaryDir dir;
    QString why = QStringLiteral("stale");
    QCOMPARE(StateFile(dir.filePath(QStringLiteral("none")), dir.path()).Read(why), std::nullopt);
    QCOMPARE(why, QString());
    QCOMPARE(StateFile().Read(why), std::nullopt);
    QCOMPARE(why, QString());
    QCOMPARE(StateFile().Write("x"), std::nullopt);
    // A folder in its place, or a file far larger than a state.
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("folder")));
    QVERIFY(!StateFile(dir.filePath(QStringLiteral("folder")), dir.path()).Read(why));
    QCOMPARE(why, QStringLiteral("it is no state file this program wrote"));
    QFile large(dir.filePath(QStringLiteral("large")));
    QVERIFY(large.open(QIODevice::WriteOnly) && large.resize(StateFile::MaxSize + 1));
    large.close();
    QVERIFY(!StateFile(large.fileName(), dir.path()).Read(why));
    QCOMPARE(why, QStringLiteral("it is no state file this program wrote"));
}

void StateFileTest::anotherUsersLink()
{
    if (geteuid() != 0)
        QSKIP("only root can give a link to another user");
    QTemporaryDir dir;
    const QString elsewhere = dir.filePath(QStringLiteral("elsewhere"));
    const StateFile target(elsewhere, dir.path());
    QCOMPARE(target.Write("theirs\n"), std::nullopt);
    const QString link = dir.filePath(QStringLiteral("state"));
    QVERIFY(QFile::link(elsewhere, link));
    QVERIFY(::lchown(QFile::encodeName(link).constData(), 65534, 65534) == 0);
    const StateFile file(link, dir.path());
    QString why;
    QVERIFY(!file.Read(why));
    QVERIFY2(why.contains(QStringLiteral("is a symbolic link that another user owns")), qPrintable(why));
    QVERIFY(file.Write("mine\n"));
    QCOMPARE(target.Read(why), std::optional<std::string>("theirs\n"));
}

void StateFileTest::unwritableFolder()
{
    QTemporaryDir dir;
    AsUser(dir.path(), [&dir] {
        QVERIFY(::chmod(QFile::encodeName(dir.path()).constData(), 0500) == 0);
        const auto why = StateFile(dir.filePath(QStringLiteral("timers/f")), dir.path()).Write("x\n");
        QVERIFY(why);
        QCOMPARE(*why, QStringLiteral("Permission denied"));
        QVERIFY(::chmod(QFile::encodeName(dir.path()).constData(), 0700) == 0);
    });
}

void StateFileTest::oneFileAFolder()
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("schedule"));
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("schedule")) && QDir(dir.path()).mkdir(QStringLiteral("other")));
    QVERIFY(QFile::link(folder, dir.filePath(QStringLiteral("link"))));
    qputenv("XDG_STATE_HOME", QFile::encodeName(dir.filePath(QStringLiteral("state"))));
    const StateFile file = StateFile::ForFolder(folder);
    QVERIFY(file.Path().startsWith(dir.filePath(QStringLiteral("state/timers/"))));
    QCOMPARE(file.Folder(), QFileInfo(folder).canonicalFilePath());
    // Every way to the folder finds the same file; another folder another.
    QCOMPARE(StateFile::ForFolder(dir.filePath(QStringLiteral("link"))).Path(), file.Path());
    QVERIFY(StateFile::ForFolder(dir.filePath(QStringLiteral("other"))).Path() != file.Path());
    // A relative state home is none.
    qputenv("XDG_STATE_HOME", "state");
    QCOMPARE(StateFile::ForFolder(folder).Path(),
        QDir::homePath() + QStringLiteral("/.local/state/timers/") + QFileInfo(file.Path()).fileName());
    QCOMPARE(StateFile::ForFolder(dir.filePath(QStringLiteral("gone"))).Path(), QString());
}

QTEST_APPLESS_MAIN(StateFileTest)
#include "statefile_test.moc"
