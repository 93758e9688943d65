// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/displaycheck.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QList>
#include <QString>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

QtMessageHandler s_previous = nullptr;

// The platform plugins' warnings, held back until it is known whether the
// display opened: the first says why it did not, "could not connect to display :5".
struct Held
{
    QtMsgType type;
    const char *category;
    QString message;
};
QList<Held> s_held;

// The report's words, taken in the user's language while an application is there to translate them.
QString s_unset;
QString s_cannotOpen;
QString s_noPlugin;

void Pass(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (s_previous)
        s_previous(type, context, message);
    else
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

void OnMessage(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtFatalMsg) {
        const QString display = qEnvironmentVariable("DISPLAY", qEnvironmentVariable("WAYLAND_DISPLAY"));
        std::fprintf(stderr, "timers: %s\n",
            qPrintable(display.isEmpty()
                    ? s_unset
                    : s_cannotOpen.arg(display, s_held.isEmpty() ? s_noPlugin : s_held.first().message)));
        std::_Exit(1);
    }
    // Categories are string literals, so the pointer stays good.
    if (context.category && std::strncmp(context.category, "qt.qpa", 6) == 0)
        s_held.append({type, context.category, message});
    else
        Pass(type, context, message);
}

} // namespace

DisplayCheck::DisplayCheck()
    : m_previous(qInstallMessageHandler(OnMessage))
{
    s_previous = m_previous;
    s_unset = QCoreApplication::translate(
        "DisplayCheck", "cannot open the display: neither DISPLAY nor WAYLAND_DISPLAY is set");
    //: %1 is the display's name, %2 why it does not open, in Qt's words.
    s_cannotOpen = QCoreApplication::translate("DisplayCheck", "cannot open the display %1: %2");
    s_noPlugin = QCoreApplication::translate("DisplayCheck", "no platform plugin could start");
}

DisplayCheck::~DisplayCheck()
{
    qInstallMessageHandler(m_previous);
    for (const Held &held : std::exchange(s_held, {}))
        Pass(held.type, QMessageLogContext(nullptr, 0, nullptr, held.category), held.message);
}
