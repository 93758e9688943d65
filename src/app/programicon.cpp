// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/programicon.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QIcon>

void SetProgramIcon()
{
    QIcon installed;
    const QString icons = QCoreApplication::applicationDirPath() + QStringLiteral("/../share/icons/hicolor/");
    installed.addFile(icons + QStringLiteral("scalable/apps/timers.svg"));
    installed.addFile(icons + QStringLiteral("48x48/apps/timers.png"));
    QGuiApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("timers"), installed));
}
