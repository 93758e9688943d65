#include "inifile.h"

#include "settingserror.h"
#include "settingsreader.h"
#include "settingswriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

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

} // namespace

IniFile::IniFile(const QString &folder)
    : m_path(QDir(folder).absoluteFilePath(QStringLiteral("Timers.Ini")))
{ }

QString IniFile::Path() const
{
    return m_path;
}

std::optional<QString> IniFile::Load(SettingsRecords &records) const
{
    const QFileInfo info(m_path);
    if (!info.exists())
        return ReadingReport(ErrorFileNotFound, m_path, QStringLiteral("there is no such file"));
    if (info.isDir())
        return ReadingReport(ErrorPathAccess, m_path, QStringLiteral("it is a folder, not a file"));
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly))
        return ReadingReport(info.isReadable() ? ErrorPathAccess : ErrorPermissionDenied, m_path, file.errorString());
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return ReadingReport(ErrorPathAccess, m_path, file.errorString());

    if (const auto error = ReadSettings(std::string_view(bytes.constData(), std::size_t(bytes.size())), records))
        return QStringLiteral("%1 in %2 at record %3, field %4 (%5).")
            .arg(ErrorHeading(*error), m_path)
            .arg(error->Record)
            .arg(error->Field)
            .arg(QLatin1String(FieldNames[error->Field]));
    return std::nullopt;
}

std::optional<QString> IniFile::Save(const SettingsRecords &records) const
{
    const std::string text = WriteSettings(records);
    QSaveFile file(m_path);
    // Unbuffered, so that a short write (a full disk) shows in what write
    // returns: a buffered one is lost in the flush, and the cut file committed.
    if (file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)
        && file.write(text.data(), qint64(text.size())) == qint64(text.size()) && file.commit())
        return std::nullopt;

    const SettingsError error
        = MakeSettingsError(file.error() == QFileDevice::ResourceError ? ErrorDiskFull : ErrorPathAccess);
    return QStringLiteral("%1 writing %2: %3. The previous file is left as it was.")
        .arg(ErrorHeading(error), m_path, file.errorString());
}
