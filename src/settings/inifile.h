#pragma once

#include "settingsrecord.h"

#include <QString>

#include <optional>

// "Timers.Ini" in one folder, the current directory for the program: the
// schedule between runs.
//
// Load and Save return nothing on success and the text of the report the
// user is shown on failure: the error's number and text, the file's full
// path and, for a damaged file, where reading stopped.
class IniFile
{
public:
    explicit IniFile(const QString &folder);

    QString Path() const;

    std::optional<QString> Load(SettingsRecords &records) const;

    // Writes a new file beside the old one and puts it in place only once it
    // is whole, so that a failed save leaves the previous file as it was.
    std::optional<QString> Save(const SettingsRecords &records) const;

private:
    QString m_path;
};
