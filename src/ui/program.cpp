#include "program.h"

#include "frmorvik.h"

#include <QApplication>
#include <QMessageBox>

#include <cstdio>
#include <utility>

void ShowFatalReport(const QString &text)
{
    std::fprintf(stderr, "timers: %s\n", qPrintable(text));
    QMessageBox::critical(nullptr, QStringLiteral("Timers"), text);
}

int RunProgram(Clock clock, const QString &folder, const LinkEndpoints &endpoints, const FatalReport &report)
{
    FrmOrvik window(std::move(clock), folder, endpoints);
    if (!window.StartUpError().isEmpty()) {
        report(window.StartUpError());
        return 1;
    }
    window.show();
    QApplication::exec();
    if (!window.SaveError().isEmpty()) {
        report(window.SaveError());
        return 1;
    }
    return 0;
}
