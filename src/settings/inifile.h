// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "settings/settingsrecord.h"

#include <QByteArray>
#include <QString>

#include <optional>

// "Timers.Ini" in one folder, the current directory for the program: the
// schedule between runs.
//
// The file is opened by a name relative to the folder as given, so that "."
// works in a folder of any name and any path length. Load and Save return
// nothing on success and the text of the report the user is shown on
// failure: the error's number and text, the file's full path and, for a
// damaged file, where reading stopped.
class IniFile
{
public:
    explicit IniFile(const QString &folder);

    // The full paths of the file and its folder where they can be known, for reports.
    QString Path() const;
    QString Folder() const;

    // Reads only a regular file of at most MaxSize bytes, and never waits on
    // what it opens.
    std::optional<QString> Load(SettingsRecords &records) const;

    // Writes a new file beside the old one and puts it in place only once it
    // is whole, so that a failed save leaves the previous file as it was. The
    // new file gets the old one's mode and, where the process may set them,
    // its owner and group.
    std::optional<QString> Save(const SettingsRecords &records) const;

    // Far more than sixteen records take, descriptions of a million
    // characters included; a larger file is refused unread.
    static constexpr long long MaxSize = 16 * 1024 * 1024;

private:
    QByteArray m_name;
    // Empty when the folder's path is too long to name.
    QString m_folder;
};
