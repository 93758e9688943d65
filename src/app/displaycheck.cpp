// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/displaycheck.h"

#include <QByteArray>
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
        const QByteArray display
            = qEnvironmentVariable("DISPLAY", qEnvironmentVariable("WAYLAND_DISPLAY")).toLocal8Bit();
        if (display.isEmpty())
            std::fprintf(stderr, "timers: cannot open the display: neither DISPLAY nor WAYLAND_DISPLAY is set\n");
        else
            std::fprintf(stderr, "timers: cannot open the display %s: %s\n", display.constData(),
                qPrintable(
                    s_held.isEmpty() ? QStringLiteral("no platform plugin could start") : s_held.first().message));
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
}

DisplayCheck::~DisplayCheck()
{
    qInstallMessageHandler(m_previous);
    for (const Held &held : std::exchange(s_held, {}))
        Pass(held.type, QMessageLogContext(nullptr, 0, nullptr, held.category), held.message);
}
