// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/folderclaim.h"

#include "settings/inifile.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QThread>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace {

// The holder of a flock on the file with this status, from the kernel's
// list of locks: "1: FLOCK  ADVISORY  WRITE 4242 08:02:131090 0 EOF".
QString HolderOf(const struct stat &info)
{
    QFile locks(QStringLiteral("/proc/locks"));
    if (!locks.open(QIODevice::ReadOnly))
        return QCoreApplication::translate("FolderClaim", "another process");
    const QByteArray file = QByteArray::number(major(info.st_dev), 16).rightJustified(2, '0') + ':'
        + QByteArray::number(minor(info.st_dev), 16).rightJustified(2, '0') + ':'
        + QByteArray::number(quint64(info.st_ino));
    for (const QByteArray &line : locks.readAll().split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() >= 6 && fields[1] == "FLOCK" && fields[5] == file) {
            QFile name(QStringLiteral("/proc/%1/comm").arg(QString::fromLatin1(fields[4])));
            const QString command
                = name.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(name.readAll().trimmed()) : QString();
            return command.isEmpty()
                ? QCoreApplication::translate("FolderClaim", "process %1").arg(QString::fromLatin1(fields[4]))
                : QCoreApplication::translate("FolderClaim", "process %1, %2")
                      .arg(QString::fromLatin1(fields[4]), command);
        }
    }
    return QCoreApplication::translate("FolderClaim", "another process");
}

} // namespace

FolderClaim::FolderClaim(const IniFile &file)
{
    const QByteArray folder = file.FolderName();
    if (!Claim(::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC), folder, file.Folder()) || m_fds.empty())
        return;
    // Where the way cannot be followed, the load names the link that fails.
    const QByteArray target = file.TargetFolder();
    if (target.isEmpty())
        return;
    // The paths IniFile gives hold no link but the last, which is not
    // followed; a relative one starts where the program does, not in the
    // folder it was given.
    if (!Claim(::open(target.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC), target,
            QDir::cleanPath(QDir::current().absoluteFilePath(QFile::decodeName(target)))))
        return;
    // A file that cannot be opened is not loaded either, and says why then.
    const QByteArray path = file.Target();
    if (const int fd = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_NOFOLLOW | O_CLOEXEC); fd >= 0)
        Claim(fd, path, file.Path());
}

std::unique_ptr<FolderClaim> FolderClaim::Waiting(
    const IniFile &file, const std::function<bool(const FolderClaim &)> &answered, std::chrono::milliseconds wait)
{
    const QDeadlineTimer deadline(wait);
    auto claim = std::make_unique<FolderClaim>(file);
    while (claim->Refused() && !answered(*claim) && !deadline.hasExpired()) {
        QThread::msleep(50);
        claim = std::make_unique<FolderClaim>(file);
    }
    return claim;
}

bool FolderClaim::Claim(int fd, const QByteArray &place, const QString &shown)
{
    // A second lock on what this process holds already would wait for the first.
    struct stat info = {};
    if (fd >= 0 && ::fstat(fd, &info) == 0)
        for (int held : m_fds) {
            struct stat other = {};
            if (::fstat(held, &other) == 0 && other.st_dev == info.st_dev && other.st_ino == info.st_ino) {
                ::close(fd);
                return true;
            }
        }
    if (fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) == 0) {
        m_fds.push_back(fd);
        m_places.push_back(place);
        return true;
    }
    const int why = errno;
    if (fd >= 0 && why == EWOULDBLOCK) {
        m_refused = true;
        m_refusedFolder = shown;
        m_refusedPlace = place;
        m_holder = HolderOf(info);
    } else {
        m_problem = QCoreApplication::translate(
            "FolderClaim", "%1 could not be claimed (%2), so nothing keeps a second program off its Timers.Ini.")
                        .arg(shown, qt_error_string(why));
    }
    if (fd >= 0)
        ::close(fd);
    return !m_refused;
}

FolderClaim::~FolderClaim()
{
    for (int fd : m_fds)
        if (fd >= 0)
            ::close(fd);
}

bool FolderClaim::Refused() const
{
    return m_refused;
}

const QString &FolderClaim::RefusedFolder() const
{
    return m_refusedFolder;
}

const QByteArray &FolderClaim::RefusedPlace() const
{
    return m_refusedPlace;
}

const QList<QByteArray> &FolderClaim::Places() const
{
    return m_places;
}

const QString &FolderClaim::Holder() const
{
    return m_holder;
}

const QString &FolderClaim::Problem() const
{
    return m_problem;
}
