#include "frmorvik.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    FrmOrvik window(LocalClock);
    window.show();
    return app.exec();
}
