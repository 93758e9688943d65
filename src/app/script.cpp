// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/script.h"

#include "app/folderclaim.h"
#include "app/folderdoor.h"
#include "app/suntimes.h"
#include "link/controllerlink.h"
#include "link/schedulemessage.h"
#include "link/schedulesend.h"
#include "schedule/chantable.h"
#include "schedule/rowline.h"
#include "schedule/scriptlines.h"
#include "schedule/windows1252.h"
#include "settings/inifile.h"
#include "settings/statefile.h"

#include <QCoreApplication>
#include <QFile>

#include <cstdio>
#include <utility>
#include <vector>

namespace {

// What a row's line may take: its label, the longest description the
// descriptions' room allows, its mode and its times.
constexpr std::size_t MaxLine = std::size_t(IniFile::MaxDescriptions) + 64;
// How long the window may take for a send: its link's wait, and some.
constexpr int SendWait = int(std::chrono::milliseconds(ControllerLink::ScriptWait).count()) + 5000;

void Say(std::FILE *stream, const QByteArray &text)
{
    std::fwrite(text.constData(), 1, std::size_t(text.size()), stream);
}

// The lines to apply, read and checked whole; why not, where they are not.
std::optional<QByteArray> ReadLines(const QString &name, QString &why)
{
    QFile file;
    const bool opened = name == QStringLiteral("-") ? file.open(stdin, QIODevice::ReadOnly)
                                                    : (file.setFileName(name), file.open(QIODevice::ReadOnly));
    const QString shown = name == QStringLiteral("-") ? QCoreApplication::translate("Script", "standard input") : name;
    if (!opened) {
        why = QCoreApplication::translate("Script", "%1 cannot be read: %2").arg(shown, file.errorString());
        return std::nullopt;
    }
    const QByteArray text = file.read(FolderDoor::MaxPayload + 1);
    if (file.error() != QFileDevice::NoError) {
        why = QCoreApplication::translate("Script", "%1 cannot be read: %2").arg(shown, file.errorString());
        return std::nullopt;
    }
    if (text.size() > FolderDoor::MaxPayload) {
        why = QCoreApplication::translate(
            "Script", "%1 holds more than the 1 MiB of lines a schedule may take; nothing was changed")
                  .arg(shown);
        return std::nullopt;
    }
    // Text that is not UTF-8 is named at its line; a NUL is no text's.
    if (text.contains('\0')) {
        why = QCoreApplication::translate("Script", "%1 holds binary data, not lines of text; nothing was changed")
                  .arg(shown);
        return std::nullopt;
    }
    return text;
}

QByteArray Lines(const SettingsRecords &records)
{
    std::array<std::pair<std::string, Chan>, ChanCount> rows;
    for (std::size_t k = 0; k < rows.size(); ++k)
        rows[k] = {QString::fromStdU16String(DecodeDescription(records[k].Name)).toStdString(), records[k].Fields};
    return QByteArray::fromStdString(RowLines(rows));
}

// Through the door of the window that keeps the folder: what it answered;
// nothing where no window of this user's answered at all.
std::optional<int> AskTheWindow(
    const ScriptOptions &options, const QByteArray &place, const QByteArray &lines, const QByteArray &forRun)
{
    std::vector<std::pair<QByteArray, QByteArray>> requests;
    if (!options.Apply.isEmpty())
        requests.push_back({"apply " + QByteArray::number(lines.size()), lines});
    if (options.Print)
        requests.push_back({"print", {}});
    if (options.Send)
        requests.push_back({QByteArray(options.Internet ? "send internet" : "send lan")
                + (forRun.isEmpty() ? QByteArray() : ' ' + QByteArray::number(forRun.size())),
            forRun});
    bool first = true;
    for (const auto &[request, payload] : requests) {
        const auto answer = FolderDoor::Ask(place, request, payload, request.startsWith("send") ? SendWait : 5000);
        if (!answer && std::exchange(first, false))
            return std::nullopt;
        if (!answer) {
            std::fprintf(stderr, "timers: %s\n",
                qPrintable(QCoreApplication::translate("Script", "the window that keeps this folder did not answer.")));
            return 1;
        }
        first = false;
        Say(answer->Status == 0 ? stdout : stderr, answer->Text);
        if (answer->Status != 0)
            return 1;
    }
    return 0;
}

} // namespace

std::optional<std::vector<ScriptLine>> ParseScriptLines(const QByteArray &text, const QString &name, QString &why)
{
    std::vector<ScriptLineError> errors;
    const SunTimes sun = SunTimesOn(QDate::currentDate());
    std::vector<ScriptLine> lines = ReadScriptLines(text.toStdString(), MaxLine, errors, &sun);
    if (errors.empty())
        return lines;
    const QString shown = name == QStringLiteral("-") ? QCoreApplication::translate("Script", "standard input") : name;
    QStringList said;
    for (const ScriptLineError &error : errors)
        said << QStringLiteral("%1:%2: %3").arg(shown).arg(error.Line).arg(QString::fromStdString(error.Why));
    why = said.join(QStringLiteral("\ntimers: ")) + QStringLiteral("\ntimers: ")
        + QCoreApplication::translate("Script", "nothing was changed");
    return std::nullopt;
}

int RunScript(const ScriptOptions &options, const QString &folder, const ControllerSettings &controller)
{
    const auto refuse = [](const QString &why) {
        std::fprintf(stderr, "timers: %s\n", qPrintable(why));
        return 1;
    };
    QByteArray lines;
    std::vector<ScriptLine> rows;
    if (!options.Apply.isEmpty()) {
        QString why;
        const auto text = ReadLines(options.Apply, why);
        const auto parsed = text ? ParseScriptLines(*text, options.Apply, why) : std::nullopt;
        if (!parsed)
            return refuse(why);
        lines = *text;
        rows = *parsed;
    }

    IniFile file(folder);
    // Another script's turn ends soon; a window answers at once, and one
    // whose door stands unanswering is not waited for. The window dials its
    // own controller, unless this run was given one.
    const QByteArray forRun = controller.GivenForRun(options.Internet)
        ? QByteArray::fromStdString(controller.Endpoints().Address(options.Internet))
        : QByteArray();
    std::optional<int> answered;
    bool window = false;
    const auto held = FolderClaim::Waiting(file, [&](const FolderClaim &other) {
        answered = AskTheWindow(options, other.RefusedPlace(), lines, forRun);
        return answered || (window = FolderDoor::Stands(other.RefusedPlace()));
    });
    const FolderClaim &claim = *held;
    if (answered)
        return *answered;
    if (claim.Refused())
        return refuse(QCoreApplication::translate("Script",
            "Timers is already running in %1 (%2), and %3: this script leaves the file as "
            "it is.")
                          .arg(claim.RefusedFolder(), claim.Holder(),
                              window ? QCoreApplication::translate("Script", "its window cannot be asked")
                                     : QCoreApplication::translate("Script", "did not let it go within %1 s")
                                           .arg(FolderClaim::HeldWait.count())));
    if (!claim.Problem().isEmpty())
        std::fprintf(stderr, "timers: %s\n", qPrintable(claim.Problem()));
    else
        file.RemoveLeftovers();

    SettingsRecords records;
    QString notice;
    if (const auto report = file.Load(records, &notice))
        return refuse(*report);
    // The load's one notice: records past the sixteenth, which a save drops.
    if (!notice.isEmpty() && !options.Apply.isEmpty())
        return refuse(QCoreApplication::translate("Script",
            "%1 holds more than sixteen records, which a save would lose: nothing was "
            "changed")
                          .arg(file.Path()));
    if (!notice.isEmpty())
        std::fprintf(stderr, "timers: %s\n", qPrintable(notice));
    SettingsRecords applied = records;
    for (const ScriptLine &row : rows)
        applied[std::size_t(row.Row - 1)].Fields = Applied(applied[std::size_t(row.Row - 1)].Fields, row.Schedule);
    if (applied != records) {
        records = applied;
        if (const auto report = file.Save(records, &notice))
            return refuse(*report);
        if (!notice.isEmpty())
            std::fprintf(stderr, "timers: %s\n", qPrintable(notice));
    }
    if (options.Print)
        Say(stdout, Lines(records));
    if (options.Send) {
        ChanTable table;
        for (int i = 1; i <= ChanCount; ++i)
            table[i] = records[std::size_t(i - 1)].Fields;
        std::string message;
        MakeMessage(table, message);
        ScheduleSend send(controller.Endpoints(), options.Internet, message, StateFile::ForFolder(folder));
        const int status = send.Run();
        Say(status == 0 ? stdout : stderr,
            (status == 0 ? QByteArray() : QByteArray("timers: ")) + send.Said().toUtf8() + '\n');
        return status;
    }
    return 0;
}
