// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/inifile.h"

#include "settings/settingserror.h"
#include "settings/settingsreader.h"
#include "settings/settingswriter.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const char *const FieldNames[]
    = {"", "description", "Aan1", "Uit1", "Aan2", "Uit2", "ChanMode", "LichtAan", "LichtUit"};

QString ErrorHeading(const SettingsError &error)
{
    return QStringLiteral("Error %1, %2").arg(error.Number).arg(QString::fromStdString(error.Text));
}

QString ReadingReport(int number, const QString &path, const QString &why)
{
    return QStringLiteral("%1 reading %2: %3.").arg(ErrorHeading(MakeSettingsError(number)), path, why);
}

QString KindOf(mode_t mode)
{
    if (S_ISDIR(mode))
        return QStringLiteral("a folder");
    if (S_ISFIFO(mode))
        return QStringLiteral("a FIFO");
    if (S_ISSOCK(mode))
        return QStringLiteral("a socket");
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return QStringLiteral("a device");
    return QStringLiteral("not a regular file");
}

// Why a file that is no regular file, or too large, is not read; empty when it may be.
QString Refusal(const struct stat &info)
{
    if (!S_ISREG(info.st_mode))
        return QStringLiteral("it is %1, not a file").arg(KindOf(info.st_mode));
    if (info.st_size > IniFile::MaxSize)
        return QStringLiteral("it holds %1 bytes, more than the %2 a schedule may take")
            .arg(info.st_size)
            .arg(IniFile::MaxSize);
    return {};
}

class Descriptor
{
public:
    explicit Descriptor(int fd)
        : m_fd(fd)
    { }
    ~Descriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;
    int Get() const { return m_fd; }

private:
    int m_fd;
};

bool WriteAll(int fd, const std::string &text)
{
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += std::size_t(n);
    }
    return true;
}

QByteArray FolderOf(const QByteArray &name)
{
    const qsizetype slash = name.lastIndexOf('/');
    return slash < 0 ? QByteArray(".") : slash == 0 ? QByteArray("/") : name.left(slash);
}

// A name beside target that nothing has: "Timers.Ini.XXXXXX".
QByteArray TemporaryName(const QByteArray &target)
{
    static const char Letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QByteArray name = target + ".XXXXXX";
    for (qsizetype i = name.size() - 6; i < name.size(); ++i)
        name[i] = Letters[QRandomGenerator::global()->bounded(int(sizeof Letters - 1))];
    return name;
}

// The new file, written whole and put in place of target in one rename. It
// has no name until then where the file system allows, so that a kill
// mid-save leaves nothing behind; elsewhere it is a TemporaryName.
class NewFile
{
public:
    explicit NewFile(const QByteArray &target)
        : m_target(target)
    {
        m_fd = ::open(FolderOf(target).constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
        for (int tries = 0; m_fd < 0 && tries < 100; ++tries) {
            m_name = TemporaryName(target);
            m_fd = ::open(m_name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            if (m_fd < 0 && errno != EEXIST)
                break;
        }
        if (m_fd < 0)
            m_name.clear();
    }
    ~NewFile()
    {
        if (m_fd >= 0)
            ::close(m_fd);
        if (!m_name.isEmpty())
            ::unlink(m_name.constData());
    }
    NewFile(const NewFile &) = delete;
    NewFile &operator=(const NewFile &) = delete;

    bool IsOpen() const { return m_fd >= 0; }

    // The previous file's mode, owner and group; an owner the process may
    // not give is left as it is.
    void TakeOwnerAndMode(const struct stat &previous)
    {
        if (::fchown(m_fd, previous.st_uid, previous.st_gid) != 0)
            (void)::fchown(m_fd, geteuid(), previous.st_gid);
        ::fchmod(m_fd, previous.st_mode & 07777);
    }

    bool Write(const std::string &text) { return WriteAll(m_fd, text) && ::fdatasync(m_fd) == 0; }

    bool PutInPlace()
    {
        if (m_name.isEmpty()) {
            const QByteArray self = "/proc/self/fd/" + QByteArray::number(m_fd);
            for (int tries = 0; m_name.isEmpty() && tries < 100; ++tries) {
                const QByteArray name = TemporaryName(m_target);
                if (::linkat(AT_FDCWD, self.constData(), AT_FDCWD, name.constData(), AT_SYMLINK_FOLLOW) == 0)
                    m_name = name;
                else if (errno != EEXIST)
                    return false;
            }
        }
        if (m_name.isEmpty() || ::rename(m_name.constData(), m_target.constData()) != 0)
            return false;
        m_name.clear();
        return true;
    }

private:
    QByteArray m_target;
    QByteArray m_name;
    int m_fd = -1;
};

} // namespace

IniFile::IniFile(const QString &folder)
    : m_name(QFile::encodeName(QDir(folder).filePath(QStringLiteral("Timers.Ini"))))
{
    // The current path is empty when the system cannot name it.
    if (QDir::isAbsolutePath(folder))
        m_folder = QDir::cleanPath(folder);
    else if (const QString current = QDir::currentPath(); !current.isEmpty())
        m_folder = QDir::cleanPath(current + QLatin1Char('/') + folder);
}

QString IniFile::Path() const
{
    return m_folder.isEmpty() ? QStringLiteral("Timers.Ini (in a folder whose path is too long to name)")
                              : QDir(m_folder).filePath(QStringLiteral("Timers.Ini"));
}

QString IniFile::Folder() const
{
    return m_folder.isEmpty() ? QStringLiteral("a folder whose path is too long to name") : m_folder;
}

std::optional<QString> IniFile::Load(SettingsRecords &records) const
{
    const auto refused = [this](int number, const QString &why) { return ReadingReport(number, Path(), why); };
    const auto failed = [&refused](int error) {
        return refused(error == EACCES ? ErrorPermissionDenied : ErrorPathAccess, qt_error_string(error));
    };

    // Looked at before it is opened, so that no device is opened at all;
    // looked at again once open, in case it was swapped in between.
    struct stat info = {};
    if (::stat(m_name.constData(), &info) != 0)
        return errno == ENOENT ? refused(ErrorFileNotFound, QStringLiteral("there is no such file")) : failed(errno);
    if (const QString why = Refusal(info); !why.isEmpty())
        return refused(ErrorPathAccess, why);

    // Non-blocking: a FIFO put there since would otherwise wait for a writer.
    const Descriptor file(::open(m_name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (file.Get() < 0 || ::fstat(file.Get(), &info) != 0)
        return failed(errno);
    if (const QString why = Refusal(info); !why.isEmpty())
        return refused(ErrorPathAccess, why);

    // One byte past the bound tells a file that grew since.
    std::string bytes(std::size_t(info.st_size) + 1, '\0');
    std::size_t size = 0;
    for (;;) {
        if (size == bytes.size()) {
            if (bytes.size() > std::size_t(MaxSize))
                break;
            bytes.resize(std::min(bytes.size() * 2, std::size_t(MaxSize) + 1));
        }
        const ssize_t n = ::read(file.Get(), bytes.data() + size, bytes.size() - size);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return failed(errno);
        if (n == 0)
            break;
        size += std::size_t(n);
    }
    if (size > std::size_t(MaxSize))
        return refused(
            ErrorPathAccess, QStringLiteral("it holds more than the %1 bytes a schedule may take").arg(MaxSize));
    bytes.resize(size);

    if (const auto error = ReadSettings(bytes, records))
        return QStringLiteral("%1 in %2 at record %3, field %4 (%5).")
            .arg(ErrorHeading(*error), Path())
            .arg(error->Record)
            .arg(error->Field)
            .arg(QLatin1String(FieldNames[error->Field]));
    return std::nullopt;
}

std::optional<QString> IniFile::Save(const SettingsRecords &records) const
{
    // A symbolic link stays; the file it names is the one replaced.
    QByteArray target = m_name;
    struct stat previous = {};
    if (::lstat(m_name.constData(), &previous) == 0 && S_ISLNK(previous.st_mode)) {
        if (char *resolved = ::realpath(m_name.constData(), nullptr)) {
            target = resolved;
            std::free(resolved);
        }
    }
    const bool replaces = ::stat(target.constData(), &previous) == 0;

    NewFile file(target);
    if (file.IsOpen() && replaces)
        file.TakeOwnerAndMode(previous);
    if (file.IsOpen() && file.Write(WriteSettings(records)) && file.PutInPlace())
        return std::nullopt;

    const int why = errno;
    const bool full = why == ENOSPC || why == EDQUOT || why == EFBIG;
    return QStringLiteral("%1 writing %2: %3. The previous file is left as it was.")
        .arg(ErrorHeading(MakeSettingsError(full ? ErrorDiskFull : ErrorPathAccess)), Path(), qt_error_string(why));
}
