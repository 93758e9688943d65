// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/programicon.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QIcon>

namespace {

// Only files that are there: adding an SVG that Qt cannot draw, or one that
// is missing, loads every image format plugin to look for a reader.
QIcon InstalledIcon()
{
    QIcon icon;
    const QString icons = QCoreApplication::applicationDirPath() + QStringLiteral("/../share/icons/hicolor/");
    for (const QString &file : {QStringLiteral("scalable/apps/timers.svg"), QStringLiteral("48x48/apps/timers.png")})
        if (QFileInfo::exists(icons + file))
            icon.addFile(icons + file);
    return icon;
}

} // namespace

void SetProgramIcon()
{
    // Qt's own fallback rule, with the fallback made only when it is used.
    QIcon icon = QIcon::fromTheme(QStringLiteral("timers"));
    if (icon.isNull() || icon.availableSizes().isEmpty())
        icon = InstalledIcon();
    QGuiApplication::setWindowIcon(icon);
}
