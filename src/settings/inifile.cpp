// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/inifile.h"

#include "settings/settingserror.h"
#include "settings/settingsreader.h"
#include "settings/settingswriter.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

#include <attr/libattr.h>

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

QByteArray BaseNameOf(const QByteArray &name)
{
    return name.mid(name.lastIndexOf('/') + 1);
}

// mkostemp's letters, which fill the six X of "Timers.Ini.XXXXXX".
constexpr char TemporaryLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr int TemporaryLength = 6;
// The mode mkostemp gives the new file until it takes the previous one's.
constexpr mode_t TemporaryMode = 0600;

bool IsTemporaryName(const QByteArray &name, const QByteArray &target)
{
    const QByteArray prefix = BaseNameOf(target) + '.';
    if (name.size() != prefix.size() + TemporaryLength || !name.startsWith(prefix))
        return false;
    return std::all_of(name.begin() + prefix.size(), name.end(),
        [](char c) { return c != '\0' && std::strchr(TemporaryLetters, c) != nullptr; });
}

// The file a load reads and a save replaces: name itself, or the file that
// the symbolic links at name lead to. Each link is checked and read through a handle on
// the link itself, so that what is checked is what is followed; a link that
// the running user does not own is not followed, the rule the kernel keeps
// in sticky folders (protected_symlinks), since whoever owns it chooses
// which file is read or gets the schedule.
struct SaveTarget
{
    QByteArray name;
    int error = 0;
    QString why;
};

SaveTarget ResolveTarget(const QByteArray &name)
{
    QByteArray current = name;
    for (int hops = 0; hops < 40; ++hops) {
        const Descriptor link(::open(current.constData(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
        struct stat info = {};
        // Nothing there yet: the save creates it.
        if (link.Get() < 0 || ::fstat(link.Get(), &info) != 0 || !S_ISLNK(info.st_mode))
            return {current, 0, {}};
        if (info.st_uid != geteuid())
            return {current, EACCES,
                QStringLiteral("it is a symbolic link that another user owns, and only the user's own links "
                               "are followed")};
        QByteArray text(std::max<qsizetype>(qsizetype(info.st_size), 255) + 1, '\0');
        ssize_t n = 0;
        while ((n = ::readlinkat(link.Get(), "", text.data(), std::size_t(text.size()))) == ssize_t(text.size()))
            text.resize(text.size() * 2);
        if (n < 0)
            return {current, errno, qt_error_string(errno)};
        text.truncate(n);
        current = text.startsWith('/') ? text : FolderOf(current) + '/' + text;
    }
    return {current, ELOOP, qt_error_string(ELOOP)};
}

// Why the file is not to be replaced, with the error's number; empty where
// it may be. One the saving user may not write, or that nobody may, was
// made read-only to keep it as it is; root's access alone would not tell.
std::pair<int, QString> ReadOnlyReason(const QByteArray &name, const struct stat &info)
{
    const bool writable = ::faccessat(AT_FDCWD, name.constData(), W_OK, AT_EACCESS) == 0;
    if (!writable && errno == EROFS)
        return {ErrorPathAccess, QStringLiteral("it is on a read-only file system")};
    if (!writable || (info.st_mode & 0222) == 0)
        return {ErrorPermissionDenied, QStringLiteral("the file is read-only")};
    return {};
}

// What attr_copy_file copies: every extended attribute, the ACL among them,
// but those the system's xattr.conf says no copy may take. Its default
// leaves out the ACL as well, for cp to copy through libacl.
int CopiedAttribute(const char *name, error_context *context)
{
    return attr_copy_action(name, context) != ATTR_ACTION_SKIP;
}

// The new file, "Timers.Ini.XXXXXX" beside target until it is written whole
// and put in place of target in one rename; what a kill leaves of it, a
// later start removes.
class NewFile
{
public:
    explicit NewFile(const QByteArray &target)
        : m_target(target)
        , m_name(target + '.' + QByteArray(TemporaryLength, 'X'))
    {
        m_fd = ::mkostemp(m_name.data(), O_CLOEXEC);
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

    // The previous file's owner, group, mode and extended attributes, its
    // ACL among them, as "cp --preserve=all" keeps them; false where the
    // attributes could not all be copied. An owner the process may not give
    // is left as it is.
    bool TakeAttributes(const QByteArray &previousName, const struct stat &previous)
    {
        if (::fchown(m_fd, previous.st_uid, previous.st_gid) != 0)
            (void)::fchown(m_fd, geteuid(), previous.st_gid);
        ::fchmod(m_fd, previous.st_mode & 07777);
        return ::attr_copy_file(previousName.constData(), m_name.constData(), CopiedAttribute, nullptr) == 0;
    }

    // The mode a file made by open gets: mkostemp's 0600 leaves out what
    // the umask allows.
    void TakeCreationMode()
    {
        // Read by setting it; nothing else here makes files meanwhile.
        const mode_t mask = ::umask(0);
        ::umask(mask);
        ::fchmod(m_fd, 0666 & ~mask);
    }

    bool Write(const std::string &text) { return WriteAll(m_fd, text); }
    // The text and the attributes on disk before the rename puts them in place.
    bool Sync() { return ::fsync(m_fd) == 0; }

    bool PutInPlace()
    {
        if (::rename(m_name.constData(), m_target.constData()) != 0)
            return false;
        m_name.clear();
        return true;
    }

private:
    QByteArray m_target;
    QByteArray m_name;
    int m_fd = -1;
};

long long DescriptionsLength(const SettingsRecords &records)
{
    long long length = 0;
    for (const SettingsRecord &record : records)
        length += static_cast<long long>(record.Name.size());
    return length;
}

QString WritingReport(int number, const QString &path, const QString &why)
{
    return QStringLiteral("%1 writing %2: %3. The previous file is left as it was.")
        .arg(ErrorHeading(MakeSettingsError(number)), path, why);
}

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

QByteArray IniFile::FolderName() const
{
    return FolderOf(m_name);
}

bool IniFile::Missing() const
{
    struct stat info = {};
    return ::lstat(m_name.constData(), &info) != 0 && errno == ENOENT;
}

std::optional<QString> IniFile::Load(SettingsRecords &records, QString *notice) const
{
    const auto refused = [this](int number, const QString &why) { return ReadingReport(number, Path(), why); };
    const auto failed = [&refused](int error) {
        return refused(error == EACCES ? ErrorPermissionDenied : ErrorPathAccess, qt_error_string(error));
    };

    // The file a save would replace: read through another user's link, the
    // schedule could be saved where that user reads it.
    const SaveTarget target = ResolveTarget(m_name);
    if (target.error != 0)
        return refused(target.error == EACCES ? ErrorPermissionDenied : ErrorPathAccess, target.why);

    // Looked at before it is opened, so that no device is opened at all;
    // looked at again once open, in case it was swapped in between. A link
    // put there since is not followed.
    struct stat info = {};
    if (::lstat(target.name.constData(), &info) != 0)
        return errno == ENOENT ? refused(ErrorFileNotFound, QStringLiteral("there is no such file")) : failed(errno);
    if (const QString why = Refusal(info); !why.isEmpty())
        return refused(ErrorPathAccess, why);

    // Non-blocking: a FIFO put there since would otherwise wait for a writer.
    const Descriptor file(::open(target.name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_NOFOLLOW | O_CLOEXEC));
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

    bool more = false;
    if (const auto error = ReadSettings(bytes, records, &more))
        return QStringLiteral("%1 in %2 at record %3, field %4 (%5).")
            .arg(ErrorHeading(*error), Path())
            .arg(error->Record)
            .arg(error->Field)
            .arg(QLatin1String(FieldNames[error->Field]));
    if (const long long held = DescriptionsLength(records); held > MaxDescriptions)
        return refused(ErrorPathAccess,
            QStringLiteral("its descriptions hold %1 characters, more than the %2 a schedule may take")
                .arg(held)
                .arg(MaxDescriptions));
    if (more && notice)
        *notice
            = QStringLiteral("%1 holds more than sixteen records; what follows the sixteenth is not kept.").arg(Path());
    return std::nullopt;
}

// QSaveFile would do most of this, but it follows a link whoever owns it,
// replaces a read-only file when run by root, and drops the ACL and the
// extended attributes.
std::optional<QString> IniFile::Save(const SettingsRecords &records) const
{
    if (const long long held = DescriptionsLength(records); held > MaxDescriptions)
        return WritingReport(ErrorPathAccess, Path(),
            QStringLiteral("the descriptions hold %1 characters, more than the %2 a schedule may take")
                .arg(held)
                .arg(MaxDescriptions));
    const SaveTarget target = ResolveTarget(m_name);
    if (target.error != 0)
        return WritingReport(target.error == EACCES ? ErrorPermissionDenied : ErrorPathAccess, Path(), target.why);
    struct stat previous = {};
    const bool replaces = ::stat(target.name.constData(), &previous) == 0;
    if (replaces && S_ISREG(previous.st_mode))
        if (const auto [number, why] = ReadOnlyReason(target.name, previous); !why.isEmpty())
            return WritingReport(number, Path(), why);

    // Written first, private to its owner until it takes the old file's
    // attributes: a write by a user clears a setuid bit given before.
    NewFile file(target.name);
    const bool written = file.IsOpen() && file.Write(WriteSettings(records));
    if (written && replaces && !file.TakeAttributes(target.name, previous))
        return WritingReport(ErrorPathAccess, Path(),
            QStringLiteral("its extended attributes or ACL could not be kept (%1)").arg(qt_error_string(errno)));
    if (written && !replaces)
        file.TakeCreationMode();
    if (written && file.Sync() && file.PutInPlace())
        return std::nullopt;

    const int why = errno;
    const bool full = why == ENOSPC || why == EDQUOT || why == EFBIG;
    return WritingReport(full ? ErrorDiskFull : ErrorPathAccess, Path(), qt_error_string(why));
}

QByteArray IniFile::TargetFolder() const
{
    return FolderOf(ResolveTarget(m_name).name);
}

void IniFile::RemoveLeftovers() const
{
    const QByteArray target = ResolveTarget(m_name).name;
    const QByteArray folder = FolderOf(target);
    DIR *listing = ::opendir(folder.constData());
    if (!listing)
        return;
    struct stat place = {};
    struct stat kept = {};
    const mode_t keptMode = ::stat(target.constData(), &kept) == 0 ? kept.st_mode & 07777 : TemporaryMode;
    // In another user's sticky folder the kernel would stop anyone else.
    const bool mayRemove
        = ::fstat(::dirfd(listing), &place) == 0 && (!(place.st_mode & S_ISVTX) || place.st_uid == geteuid());
    while (const dirent *entry = mayRemove ? ::readdir(listing) : nullptr) {
        const QByteArray name(entry->d_name);
        struct stat info = {};
        // As a save leaves it: made by mkostemp, perhaps given the kept file's mode.
        if (IsTemporaryName(name, target)
            && ::fstatat(::dirfd(listing), name.constData(), &info, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(info.st_mode)
            && info.st_uid == geteuid() && info.st_nlink == 1
            && ((info.st_mode & 07777) == TemporaryMode || (info.st_mode & 07777) == keptMode))
            ::unlinkat(::dirfd(listing), name.constData(), 0);
    }
    ::closedir(listing);
}
