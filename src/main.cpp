#include "program.h"

#include <QApplication>
#include <QDir>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    return RunProgram(LocalClock, QDir::currentPath(), ShowFatalReport);
}
