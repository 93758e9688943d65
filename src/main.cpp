#include "linkendpoints.h"
#include "program.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const LinkEndpoints endpoints{
        QStringLiteral(TIMERS_LAN_HOST), QStringLiteral(TIMERS_INTERNET_HOST), ControllerPort};
    // The file is opened by its relative name, so a folder of any name and
    // path length works.
    return RunProgram(LocalClock, QStringLiteral("."), endpoints, ShowFatalReport);
}
