// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/accessibility.h"
#include "app/commandline.h"
#include "app/controllerhosts.h"
#include "app/displaycheck.h"
#include "app/program.h"
#include "app/script.h"
#include "link/linkendpoints.h"

#include <QApplication>

#include <memory>

int main(int argc, char *argv[])
{
    const LinkEndpoints endpoints{QString::fromUtf8(LanHost), QString::fromUtf8(InternetHost), ControllerPort};
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    if (const auto status = AnswerCommandLine(arguments, endpoints))
        return *status;
    // A script needs no display: nothing of the windows is made.
    if (const auto script = ScriptCommandLine(arguments)) {
        if (const int *refused = std::get_if<int>(&*script))
            return *refused;
        const QCoreApplication app(argc, argv);
        return RunScript(std::get<ScriptOptions>(*script), QStringLiteral("."), endpoints);
    }

    std::unique_ptr<QApplication> app;
    {
        const DisplayCheck check;
        app = std::make_unique<QApplication>(argc, argv);
    }
    if (const auto status = RefuseCommandLine(QCoreApplication::arguments()))
        return *status;
    QGuiApplication::setDesktopFileName(QStringLiteral("timers"));
    InstallAccessibility();

    // The file is opened by its relative name, so a folder of any name and
    // path length works.
    return RunProgram(LocalClock, QStringLiteral("."), endpoints, ShowFatalReport);
}
