// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/commandline.h"

#include <QCommandLineParser>

#include <cstdio>

std::optional<int> AnswerCommandLine(const QStringList &arguments, const LinkEndpoints &endpoints)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Keeps the daily schedule of sixteen remote-controlled mains switches and hands it to their controller.\n"
        "The schedule is the file Timers.Ini in the current folder: read at start, saved when the program ends."));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Show this help."));
    const QCommandLineOption version(
        {QStringLiteral("v"), QStringLiteral("version")}, QStringLiteral("Show the program's version."));
    parser.addOptions({help, version});
    // Qt's own options, as every Qt program takes them; QApplication reads
    // them from the same command line.
    for (const char *name :
        {"platform", "platformpluginpath", "platformtheme", "plugin", "qmljsdebugger", "qwindowgeometry", "geometry",
            "qwindowicon", "qwindowtitle", "title", "session", "display", "name", "visual", "style", "stylesheet"}) {
        QCommandLineOption option(QString::fromLatin1(name), QString(), QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    for (const char *name : {"reverse", "widgetcount", "nograb", "dograb", "sync", "testability"}) {
        QCommandLineOption option(QString::fromLatin1(name));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    // As Qt reads its own: "-session" is one option, not seven.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);

    if (!parser.parse(arguments)) {
        std::fprintf(stderr, "timers: %s Try timers --help.\n", qPrintable(parser.errorText()));
        return 1;
    }
    if (!parser.positionalArguments().isEmpty()) {
        std::fprintf(stderr, "timers: takes no arguments, but was given \"%s\". Try timers --help.\n",
            qPrintable(parser.positionalArguments().constFirst()));
        return 1;
    }
    if (parser.isSet(help)) {
        // Without an application object yet, Qt cannot name the program.
        std::fputs(qPrintable(parser.helpText().replace(QStringLiteral("<executable_name>"), QStringLiteral("timers"))),
            stdout);
        return 0;
    }
    if (parser.isSet(version)) {
        std::printf("timers %s\n", TIMERS_VERSION);
        std::printf("controller on the local network: %s, port %d\n", qPrintable(endpoints.LanHost), endpoints.Port);
        std::printf("controller on the Internet: %s, port %d\n", qPrintable(endpoints.InternetHost), endpoints.Port);
        return 0;
    }
    return std::nullopt;
}
