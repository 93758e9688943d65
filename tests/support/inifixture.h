// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QMap>

// Settings files for tests.
namespace IniFixture {

// The record start-up would give a channel: always on, no windows.
inline const QByteArray DefaultRecord = "\"Omschrijving\",0,0,0,0,1,0,0";

// Sixteen records, each the one given for its channel or the default.
inline QByteArray Text(const QMap<int, QByteArray> &records = {})
{
    QByteArray text;
    for (int i = 1; i <= 16; ++i)
        text += records.value(i, DefaultRecord) + "\r\n";
    return text;
}

inline QString PathIn(const QString &folder)
{
    return QDir(folder).filePath(QStringLiteral("Timers.Ini"));
}

inline bool Write(const QString &folder, const QByteArray &text)
{
    QFile file(PathIn(folder));
    return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
}

inline QByteArray Read(const QString &folder)
{
    QFile file(PathIn(folder));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace IniFixture
