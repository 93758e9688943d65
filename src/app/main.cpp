// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/controllerhosts.h"
#include "app/program.h"
#include "link/linkendpoints.h"
#include "ui/spinneraccessible.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    SpinnerAccessible::Install();
    const LinkEndpoints endpoints{QString::fromUtf8(LanHost), QString::fromUtf8(InternetHost), ControllerPort};
    // The file is opened by its relative name, so a folder of any name and
    // path length works.
    return RunProgram(LocalClock, QStringLiteral("."), endpoints, ShowFatalReport);
}
