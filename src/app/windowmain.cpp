// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/partmain.h"

#include "app/accessibility.h"
#include "app/commandline.h"
#include "app/displaycheck.h"
#include "app/program.h"
#include "link/controllersettings.h"
#include "settings/translations.h"

#include <QApplication>

#include <memory>

extern "C" Q_DECL_EXPORT int TimersWindowMain(
    int *argc, char **argv, const char *lanHost, const char *internetHost, int port)
{
    QStringList arguments;
    for (int i = 0; i < *argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    // The command line is read before anything needs a display, its
    // refusals in the user's language: under an application of its own, for
    // the translations, which the window's takes over from once the line
    // reads. English needs none.
    std::unique_ptr<QCoreApplication> plain;
    if (TranslationsAsked()) {
        plain = std::make_unique<QCoreApplication>(*argc, argv);
        InstallTranslations();
    }
    const auto controller
        = ControllerCommandLine(arguments, {QString::fromUtf8(lanHost), QString::fromUtf8(internetHost), port});
    if (const int *status = std::get_if<int>(&controller))
        return *status;
    const auto folder = WindowCommandLine(arguments);
    if (const int *status = std::get_if<int>(&folder))
        return *status;
    std::unique_ptr<QApplication> app;
    {
        // Made before the plain application goes, for its report in the user's language.
        const DisplayCheck check;
        plain.reset();
        app = std::make_unique<QApplication>(*argc, argv);
    }
    QGuiApplication::setDesktopFileName(QStringLiteral("timers"));
    InstallAccessibility();
    InstallTranslations();

    // The file is opened by its name relative to the folder as given, so
    // that "." works in a folder of any name and path length.
    return RunProgram(LocalClock, std::get<QString>(folder), std::get<ControllerSettings>(controller), ShowFatalReport);
}
