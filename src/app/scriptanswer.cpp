// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/scriptanswer.h"

#include "app/script.h"
#include "link/controlleraddress.h"
#include "link/frmtcpclient.h"
#include "ui/frmorvik.h"

#include <QCoreApplication>

void AnswerScript(
    FrmOrvik &window, const QByteArray &request, const QByteArray &payload, const FolderDoor::Reply &reply)
{
    if (request == "print") {
        reply({0, window.ScheduleLines().toUtf8()});
    } else if (request == "apply") {
        QString why;
        const auto rows = ParseScriptLines(payload, QCoreApplication::translate("Script", "the lines"), why);
        const QString before = window.ScheduleLines();
        if (rows)
            window.ApplySchedules(*rows);
        // An apply that changes nothing writes nothing, as without a window.
        if (rows && window.ScheduleLines() != before)
            window.WriteIniFile();
        const QString failed = rows ? window.SaveError() : why;
        reply({failed.isEmpty() ? 0 : 1, failed.isEmpty() ? QByteArray() : "timers: " + failed.toUtf8() + '\n'});
    } else if (FrmTcpClient *link = window.LinkWindow()) {
        // The controller the script was given for its run, if any.
        std::optional<HostAndPort> forRun;
        if (!payload.isEmpty()) {
            const auto read = ReadHostAndPort(QString::fromUtf8(payload));
            if (const QString *why = std::get_if<QString>(&read)) {
                reply({1, "timers: " + why->toUtf8() + '\n'});
                return;
            }
            forRun = std::get<HostAndPort>(read);
        }
        // The schedule as an apply just left it, not as the last tick found it.
        window.MakeMessage();
        link->SendForScript(
            window.Message(), request == "send internet", forRun, [reply](bool answered, const QString &said) {
                reply({answered ? 0 : 1, (answered ? QByteArray() : QByteArray("timers: ")) + said.toUtf8() + '\n'});
            });
    }
}
