// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/folderclaim.h"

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

FolderClaim::FolderClaim(const QString &folder)
    : m_fd(::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC))
{
    if (m_fd < 0 || ::flock(m_fd, LOCK_EX | LOCK_NB) == 0)
        return;
    m_refused = errno == EWOULDBLOCK;
    struct stat info = {};
    if (m_refused)
        m_holder = ::fstat(m_fd, &info) == 0 ? HolderOf(info) : QStringLiteral("another process");
}

FolderClaim::~FolderClaim()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

bool FolderClaim::Refused() const
{
    return m_refused;
}

const QString &FolderClaim::Holder() const
{
    return m_holder;
}
