// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/inifile.h"

#include "settings/settingserror.h"
#include "settings/settingsreader.h"
#include "settings/settingswriter.h"

#include <QDir>
#include <QFile>
#include <QList>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <string>
#include <string_view>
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
    explicit Descriptor(int fd = -1)
        : m_fd(fd)
    { }
    ~Descriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Descriptor(Descriptor &&other) noexcept
        : m_fd(std::exchange(other.m_fd, -1))
    { }
    Descriptor &operator=(Descriptor &&other) noexcept
    {
        std::swap(m_fd, other.m_fd);
        return *this;
    }
    int Get() const { return m_fd; }

private:
    int m_fd;
};

bool WriteAll(int fd, std::string_view text)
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

// Reads fd to its end, or to one byte past limit; the error, or 0.
int ReadAll(int fd, std::size_t expected, std::size_t limit, std::string &bytes)
{
    bytes.assign(std::min(expected, limit) + 1, '\0');
    std::size_t size = 0;
    for (;;) {
        if (size == bytes.size()) {
            if (bytes.size() > limit)
                break;
            bytes.resize(std::min(bytes.size() * 2, limit + 1));
        }
        const ssize_t n = ::read(fd, bytes.data() + size, bytes.size() - size);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return errno;
        if (n == 0)
            break;
        size += std::size_t(n);
    }
    bytes.resize(size);
    return 0;
}

QByteArray FolderOf(const QByteArray &name)
{
    const qsizetype slash = name.lastIndexOf('/');
    return slash < 0 ? QByteArray(".") : slash == 0 ? QByteArray("/") : name.left(slash);
}

QByteArray Child(const QByteArray &folder, const QByteArray &name)
{
    return folder == "/" ? '/' + name : folder + '/' + name;
}

// Where a name leads: the folder it ends in, as a handle, and the last name
// in it, reached component by component so that every symbolic link on the
// way is checked before it is followed. A link is followed only where the
// running user or root owns it, the rule the kernel keeps in sticky folders
// (protected_symlinks), since whoever owns it chooses which file is read or
// gets the schedule. The kernel's own walk (openat2's RESOLVE_NO_SYMLINKS)
// refuses every link, the user's own among them.
struct Place
{
    Descriptor folder;
    // The name in folder: no link, unless one was put there since.
    QByteArray name;
    // The folder's path as walked, every component a real folder.
    QByteArray folderName;
    int error = 0;
    QString why;

    QByteArray Path() const { return Child(folderName, name); }
};

// The kernel's bound on the links one name may go through.
constexpr int MaxLinks = 40;

QByteArray ReadLink(int link, const struct stat &info)
{
    QByteArray text(std::max<qsizetype>(qsizetype(info.st_size), 255) + 1, '\0');
    ssize_t n = 0;
    while ((n = ::readlinkat(link, "", text.data(), std::size_t(text.size()))) == ssize_t(text.size()))
        text.resize(text.size() * 2);
    if (n < 0)
        return {};
    text.truncate(n);
    return text;
}

// The folder above, by the path's own words: each is a real folder, no link.
QByteArray Parent(const QByteArray &folder)
{
    const QByteArray last = folder.mid(folder.lastIndexOf('/') + 1);
    return folder == "/" ? folder : last == "." || last == ".." ? folder + "/.." : FolderOf(folder);
}

Place Resolve(const QByteArray &name)
{
    Place place;
    const auto fail = [&place](int error, const QString &why = {}) {
        place.error = error;
        place.why = why.isEmpty() ? qt_error_string(error) : why;
        return std::move(place);
    };
    const auto root = [&place](bool absolute) {
        place.folder = Descriptor(::open(absolute ? "/" : ".", O_PATH | O_DIRECTORY | O_CLOEXEC));
        place.folderName = absolute ? "/" : ".";
        return place.folder.Get() >= 0;
    };
    if (!root(name.startsWith('/')))
        return fail(errno);
    QList<QByteArray> left = name.split('/');
    int links = 0;
    while (!left.isEmpty()) {
        const QByteArray part = left.takeFirst();
        if (part.isEmpty() || part == ".")
            continue;
        const bool last
            = std::all_of(left.begin(), left.end(), [](const QByteArray &p) { return p.isEmpty() || p == "."; });
        Descriptor next(::openat(place.folder.Get(), part.constData(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
        struct stat info = {};
        if (next.Get() < 0 && errno == ENOENT && last) {
            // Nothing there yet: the save creates it.
            place.name = part;
            return place;
        }
        if (next.Get() < 0 || ::fstat(next.Get(), &info) != 0)
            return fail(errno);
        if (S_ISLNK(info.st_mode)) {
            if (info.st_uid != ::geteuid() && info.st_uid != 0)
                return fail(EACCES,
                    QStringLiteral("%1 is a symbolic link that another user owns, and only the user's own links and "
                                   "root's are followed")
                        .arg(QFile::decodeName(Child(place.folderName, part))));
            const QByteArray text = ReadLink(next.Get(), info);
            if (text.isEmpty())
                return fail(errno ? errno : ENOENT);
            if (++links > MaxLinks)
                return fail(ELOOP);
            if (text.startsWith('/') && !root(true))
                return fail(errno);
            left = text.split('/') + left;
        } else if (last) {
            place.name = part;
            return place;
        } else if (!S_ISDIR(info.st_mode)) {
            return fail(ENOTDIR);
        } else {
            place.folder = std::move(next);
            place.folderName = part == ".." ? Parent(place.folderName) : Child(place.folderName, part);
        }
    }
    // A name that ends in a folder: no file name is left in it.
    return fail(EISDIR);
}

// Why the file is not to be replaced, with the error's number; empty where
// it may be. One the saving user may not write, or that nobody may, was
// made read-only to keep it as it is; root's access alone would not tell.
std::pair<int, QString> ReadOnlyReason(const Place &place, const struct stat &info)
{
    const bool writable = ::faccessat(place.folder.Get(), place.name.constData(), W_OK, AT_EACCESS) == 0;
    if (!writable && errno == EROFS)
        return {ErrorPathAccess, QStringLiteral("it is on a read-only file system")};
    if (!writable || (info.st_mode & 0222) == 0)
        return {ErrorPermissionDenied, QStringLiteral("the file is read-only")};
    return {};
}

// What attr_copy_fd copies: every extended attribute, the ACL among them,
// but those the system's xattr.conf says no copy may take. Its default
// leaves out the ACL as well, for cp to copy through libacl.
int CopiedAttribute(const char *name, error_context *context)
{
    return attr_copy_action(name, context) != ATTR_ACTION_SKIP;
}

// What a save's new file is called until it is whole: a name no user picks
// for a copy of their own, hidden from a listing.
QByteArray NewFilePrefix(const QByteArray &name)
{
    return '.' + name + ".saving-";
}

// mkostemp's letters and length, and its mode.
constexpr char TemporaryLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr int TemporaryLength = 6;
constexpr mode_t TemporaryMode = 0600;

bool IsNewFileName(const QByteArray &entry, const QByteArray &name)
{
    const QByteArray prefix = NewFilePrefix(name);
    if (entry.size() != prefix.size() + TemporaryLength || !entry.startsWith(prefix))
        return false;
    return std::all_of(entry.begin() + prefix.size(), entry.end(),
        [](char c) { return c != '\0' && std::strchr(TemporaryLetters, c) != nullptr; });
}

// A new file beside the kept one, written whole and then put in place of
// final, a name in the same folder, in one rename; what a kill leaves of
// it, a later start removes.
class NewFile
{
public:
    NewFile(const Place &place, const QByteArray &final)
        : m_folder(place.folder.Get())
        , m_final(final)
    {
        // mkostemp's loop, at the folder's handle, which mkostemp cannot take.
        for (int tries = 0; tries < 100 && m_fd < 0; ++tries) {
            QByteArray name = NewFilePrefix(place.name);
            for (int i = 0; i < TemporaryLength; ++i)
                name += TemporaryLetters[QRandomGenerator::global()->bounded(int(sizeof TemporaryLetters - 1))];
            m_fd = ::openat(
                m_folder, name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, TemporaryMode);
            if (m_fd >= 0)
                m_name = name;
            else if (errno != EEXIST)
                break;
        }
    }
    ~NewFile()
    {
        if (m_fd >= 0)
            ::close(m_fd);
        if (!m_name.isEmpty())
            ::unlinkat(m_folder, m_name.constData(), 0);
    }
    NewFile(const NewFile &) = delete;
    NewFile &operator=(const NewFile &) = delete;

    bool IsOpen() const { return m_fd >= 0; }
    int Get() const { return m_fd; }

    // The previous file's owner, group, mode and extended attributes, its
    // ACL among them, as "cp --preserve=all" keeps them; false where the
    // attributes could not all be copied. An owner the process may not give
    // is left as it is.
    bool TakeAttributes(int previousFd, const struct stat &previous)
    {
        if (::fchown(m_fd, previous.st_uid, previous.st_gid) != 0)
            (void)::fchown(m_fd, geteuid(), previous.st_gid);
        ::fchmod(m_fd, previous.st_mode & 07777);
        return ::attr_copy_fd(m_final.constData(), previousFd, m_name.constData(), m_fd, CopiedAttribute, nullptr) == 0;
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

    bool Write(std::string_view text) { return WriteAll(m_fd, text); }
    // The text and the attributes on disk before the rename puts them in place.
    bool Sync() { return ::fsync(m_fd) == 0; }

    bool PutInPlace()
    {
        if (::renameat(m_folder, m_name.constData(), m_folder, m_final.constData()) != 0)
            return false;
        m_name.clear();
        return true;
    }

private:
    int m_folder;
    QByteArray m_final;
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

QString WritingReport(int number, const QString &path, const QString &why, bool previous)
{
    return QStringLiteral("%1 writing %2: %3.%4")
        .arg(ErrorHeading(MakeSettingsError(number)), path, why,
            previous ? QStringLiteral(" The previous file is left as it was.") : QString());
}

qint64 Nanoseconds(const struct timespec &time)
{
    return qint64(time.tv_sec) * 1'000'000'000 + time.tv_nsec;
}

// Keeps a copy of the file at fd, with its attributes, as name beside it; why not, where it cannot be.
std::optional<QString> KeepCopy(const Place &place, const QByteArray &name, int fd, const struct stat &info)
{
    NewFile copy(place, name);
    if (!copy.IsOpen() || ::lseek(fd, 0, SEEK_SET) != 0)
        return qt_error_string(errno);
    char buffer[64 * 1024];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 || (n > 0 && !copy.Write(std::string_view(buffer, std::size_t(n)))))
            return qt_error_string(errno);
        if (n == 0)
            break;
    }
    if (!copy.TakeAttributes(fd, info) || !copy.Sync() || !copy.PutInPlace())
        return qt_error_string(errno);
    return std::nullopt;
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

std::optional<QString> IniFile::Load(SettingsRecords &records, QString *notice)
{
    const auto refused = [this](int number, const QString &why) { return ReadingReport(number, Path(), why); };
    const auto failed = [&refused](int error) {
        return error == ENOENT
            ? refused(ErrorFileNotFound, QStringLiteral("there is no such file"))
            : refused(error == EACCES ? ErrorPermissionDenied : ErrorPathAccess, qt_error_string(error));
    };

    // The file a save would replace: read through another user's link, the
    // schedule could be saved where that user reads it.
    const Place place = Resolve(m_name);
    if (place.error != 0)
        return place.error == ENOENT
            ? failed(ENOENT)
            : refused(place.error == EACCES ? ErrorPermissionDenied : ErrorPathAccess, place.why);

    // Looked at before it is opened, so that no device is opened at all;
    // looked at again once open, in case it was swapped in between. A link
    // put there since is not followed.
    struct stat info = {};
    if (::fstatat(place.folder.Get(), place.name.constData(), &info, AT_SYMLINK_NOFOLLOW) != 0)
        return failed(errno);
    if (const QString why = Refusal(info); !why.isEmpty())
        return refused(ErrorPathAccess, why);

    // Non-blocking: a FIFO put there since would otherwise wait for a writer.
    const Descriptor file(::openat(
        place.folder.Get(), place.name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_NOFOLLOW | O_CLOEXEC));
    if (file.Get() < 0 || ::fstat(file.Get(), &info) != 0)
        return failed(errno);
    if (const QString why = Refusal(info); !why.isEmpty())
        return refused(ErrorPathAccess, why);

    // One byte past the bound tells a file that grew since.
    std::string bytes;
    if (const int error = ReadAll(file.Get(), std::size_t(info.st_size), std::size_t(MaxSize), bytes))
        return failed(error);
    if (bytes.size() > std::size_t(MaxSize))
        return refused(
            ErrorPathAccess, QStringLiteral("it holds more than the %1 bytes a schedule may take").arg(MaxSize));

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
    m_loaded = Snapshot{quint64(info.st_dev), quint64(info.st_ino), Nanoseconds(info.st_mtim), std::move(bytes)};
    return std::nullopt;
}

bool IniFile::ChangedSinceLoad(int file, const struct stat &info) const
{
    if (!m_loaded)
        return false;
    if (quint64(info.st_dev) != m_loaded->device || quint64(info.st_ino) != m_loaded->inode
        || Nanoseconds(info.st_mtim) != m_loaded->modified || std::size_t(info.st_size) != m_loaded->bytes.size())
        return true;
    // Written within the clock's step, by a program that keeps the file's time.
    std::string bytes;
    return ReadAll(file, m_loaded->bytes.size(), m_loaded->bytes.size(), bytes) != 0 || bytes != m_loaded->bytes;
}

// QSaveFile would do most of this, but it follows a link whoever owns it,
// replaces a read-only file when run by root, and drops the ACL and the
// extended attributes.
std::optional<QString> IniFile::Save(const SettingsRecords &records, QString *notice)
{
    if (const long long held = DescriptionsLength(records); held > MaxDescriptions)
        return WritingReport(ErrorPathAccess, Path(),
            QStringLiteral("the descriptions hold %1 characters, more than the %2 a schedule may take")
                .arg(held)
                .arg(MaxDescriptions),
            !Missing());
    const Place place = Resolve(m_name);
    if (place.error != 0)
        return WritingReport(
            place.error == EACCES ? ErrorPermissionDenied : ErrorPathAccess, Path(), place.why, !Missing());
    struct stat previous = {};
    const bool replaces = ::fstatat(place.folder.Get(), place.name.constData(), &previous, AT_SYMLINK_NOFOLLOW) == 0;
    if (replaces && S_ISREG(previous.st_mode))
        if (const auto [number, why] = ReadOnlyReason(place, previous); !why.isEmpty())
            return WritingReport(number, Path(), why, true);
    // The old file's attributes are read through a handle, so that they
    // come from the file that is replaced.
    const Descriptor old(replaces && S_ISREG(previous.st_mode) ? ::openat(place.folder.Get(), place.name.constData(),
                             O_RDONLY | O_NONBLOCK | O_NOCTTY | O_NOFOLLOW | O_CLOEXEC)
                                                               : -1);
    if (old.Get() >= 0 && ChangedSinceLoad(old.Get(), previous)) {
        const QByteArray kept = place.name + ".changed-elsewhere";
        if (const auto why = KeepCopy(place, kept, old.Get(), previous))
            return WritingReport(ErrorPathAccess, Path(),
                QStringLiteral("another program changed the file since it was loaded, and that file could not be "
                               "kept as %1 (%2)")
                    .arg(QFile::decodeName(kept), *why),
                true);
        if (notice)
            *notice = QStringLiteral("%1 was changed by another program since it was loaded; that file is kept as %2, "
                                     "and the schedule the window shows is saved.")
                          .arg(Path(),
                              place.folderName == FolderName() ? Path() + ".changed-elsewhere"
                                                               : QFile::decodeName(Child(place.folderName, kept)));
    }

    // Written first, private to its owner until it takes the old file's
    // attributes: a write by a user clears a setuid bit given before.
    const std::string text = WriteSettings(records);
    NewFile file(place, place.name);
    const bool written = file.IsOpen() && file.Write(text);
    if (written && replaces && S_ISREG(previous.st_mode)
        && (old.Get() < 0 || !file.TakeAttributes(old.Get(), previous)))
        return WritingReport(ErrorPathAccess, Path(),
            QStringLiteral("its extended attributes or ACL could not be kept (%1)").arg(qt_error_string(errno)), true);
    if (written && !replaces)
        file.TakeCreationMode();
    struct stat saved = {};
    if (written && file.Sync() && ::fstat(file.Get(), &saved) == 0 && file.PutInPlace()) {
        m_loaded = Snapshot{quint64(saved.st_dev), quint64(saved.st_ino), Nanoseconds(saved.st_mtim), text};
        return std::nullopt;
    }

    const int why = errno;
    const bool full = why == ENOSPC || why == EDQUOT || why == EFBIG;
    return WritingReport(full ? ErrorDiskFull : ErrorPathAccess, Path(), qt_error_string(why), replaces);
}

QByteArray IniFile::TargetFolder() const
{
    return Resolve(m_name).folderName;
}

QByteArray IniFile::Target() const
{
    return Resolve(m_name).Path();
}

void IniFile::RemoveLeftovers() const
{
    const Place place = Resolve(m_name);
    if (place.error != 0)
        return;
    DIR *listing = ::fdopendir(::openat(place.folder.Get(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!listing)
        return;
    struct stat folder = {};
    struct stat kept = {};
    const mode_t keptMode
        = ::fstatat(place.folder.Get(), place.name.constData(), &kept, 0) == 0 ? kept.st_mode & 07777 : TemporaryMode;
    // In another user's sticky folder the kernel would stop anyone else.
    const bool mayRemove
        = ::fstat(::dirfd(listing), &folder) == 0 && (!(folder.st_mode & S_ISVTX) || folder.st_uid == geteuid());
    while (const dirent *entry = mayRemove ? ::readdir(listing) : nullptr) {
        const QByteArray name(entry->d_name);
        struct stat info = {};
        // As a save leaves it: made with mkostemp's mode, perhaps given the kept file's.
        if (IsNewFileName(name, place.name)
            && ::fstatat(::dirfd(listing), name.constData(), &info, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(info.st_mode)
            && info.st_uid == geteuid() && info.st_nlink == 1
            && ((info.st_mode & 07777) == TemporaryMode || (info.st_mode & 07777) == keptMode))
            ::unlinkat(::dirfd(listing), name.constData(), 0);
    }
    ::closedir(listing);
}
