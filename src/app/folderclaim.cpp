// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/folderclaim.h"

#include "settings/inifile.h"

#include <QDir>
#include <QFile>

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
        return QStringLiteral("another process");
    const QByteArray file = QByteArray::number(major(info.st_dev), 16).rightJustified(2, '0') + ':'
        + QByteArray::number(minor(info.st_dev), 16).rightJustified(2, '0') + ':'
        + QByteArray::number(quint64(info.st_ino));
    for (const QByteArray &line : locks.readAll().split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() >= 6 && fields[1] == "FLOCK" && fields[5] == file) {
            QFile name(QStringLiteral("/proc/%1/comm").arg(QString::fromLatin1(fields[4])));
            const QString command
                = name.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(name.readAll().trimmed()) : QString();
            return QStringLiteral("process %1%2")
                .arg(QString::fromLatin1(fields[4]), command.isEmpty() ? QString() : ", " + command);
        }
    }
    return QStringLiteral("another process");
}

} // namespace

FolderClaim::FolderClaim(const IniFile &file, const QByteArray &target)
{
    Claim(file.FolderName(), file.Folder());
    if (!m_refused && m_fds[0] >= 0) {
        struct stat claimed = {};
        struct stat other = {};
        // A second lock on the same folder would wait for the first.
        if (::fstat(m_fds[0], &claimed) == 0 && ::stat(target.constData(), &other) == 0
            && (claimed.st_dev != other.st_dev || claimed.st_ino != other.st_ino))
            Claim(target, QDir::cleanPath(QDir(file.Folder()).absoluteFilePath(QFile::decodeName(target))));
    }
}

void FolderClaim::Claim(const QByteArray &folder, const QString &shown)
{
    int &fd = m_fds[m_fds[0] < 0 ? 0 : 1];
    fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) == 0)
        return;
    const int why = errno;
    struct stat info = {};
    if (fd >= 0 && why == EWOULDBLOCK) {
        m_refused = true;
        m_refusedFolder = shown;
        m_holder = ::fstat(fd, &info) == 0 ? HolderOf(info) : QStringLiteral("another process");
    } else {
        m_problem = QStringLiteral("%1 could not be claimed (%2), so nothing keeps a second program off its "
                                   "Timers.Ini.")
                        .arg(shown, qt_error_string(why));
    }
    if (fd >= 0)
        fd = (::close(fd), -1);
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

const QString &FolderClaim::Holder() const
{
    return m_holder;
}

const QString &FolderClaim::Problem() const
{
    return m_problem;
}
