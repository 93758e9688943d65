#include "linkendpoints.h"
#include "program.h"

#include <QApplication>
#include <QDir>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const LinkEndpoints endpoints{
        QStringLiteral(TIMERS_LAN_HOST), QStringLiteral(TIMERS_INTERNET_HOST), ControllerPort};
    return RunProgram(LocalClock, QDir::currentPath(), endpoints, ShowFatalReport);
}
