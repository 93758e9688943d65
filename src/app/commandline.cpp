// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/commandline.h"

#include <QCommandLineParser>

#include <cstdio>

namespace {

struct Options
{
    QCommandLineOption help{{QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Show this help.")};
    QCommandLineOption version{
        {QStringLiteral("v"), QStringLiteral("version")}, QStringLiteral("Show the program's version.")};
};

void SetUp(QCommandLineParser &parser, const Options &options)
{
    parser.setApplicationDescription(QStringLiteral(
        "Keeps the daily schedule of sixteen remote-controlled mains switches and hands it to their controller.\n"
        "The schedule is the file Timers.Ini in the current folder: read at start, saved when the program ends."));
    parser.addOptions({options.help, options.version});
    // As Qt reads its own: "-session" is one option, not seven.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
}

} // namespace

std::optional<int> AnswerCommandLine(const QStringList &arguments, const LinkEndpoints &endpoints)
{
    QCommandLineParser parser;
    const Options options;
    SetUp(parser, options);
    // Qt's own options are unknown here: what they make of the parse is refused later, or not.
    (void)parser.parse(arguments);
    if (parser.isSet(options.help)) {
        // Without an application object yet, Qt cannot name the program.
        std::fputs(qPrintable(parser.helpText().replace(QStringLiteral("<executable_name>"), QStringLiteral("timers"))),
            stdout);
        return 0;
    }
    if (parser.isSet(options.version)) {
        std::printf("timers %s\n", TIMERS_VERSION);
        std::printf("controller on the local network: %s, port %d\n", qPrintable(endpoints.LanHost), endpoints.Port);
        std::printf("controller on the Internet: %s, port %d\n", qPrintable(endpoints.InternetHost), endpoints.Port);
        return 0;
    }
    return std::nullopt;
}

std::optional<int> RefuseCommandLine(const QStringList &arguments)
{
    QCommandLineParser parser;
    const Options options;
    SetUp(parser, options);
    if (!parser.parse(arguments)) {
        std::fprintf(stderr, "timers: %s Try timers --help.\n", qPrintable(parser.errorText()));
        return 1;
    }
    if (!parser.positionalArguments().isEmpty()) {
        std::fprintf(stderr, "timers: takes no arguments, but was given \"%s\". Try timers --help.\n",
            qPrintable(parser.positionalArguments().constFirst()));
        return 1;
    }
    return std::nullopt;
}
