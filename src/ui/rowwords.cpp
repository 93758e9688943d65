// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/rowwords.h"

#include "schedule/chantable.h"
#include "schedule/modes.h"
#include "schedule/schedule.h"
#include "schedule/timeformats.h"

#include <QCoreApplication>
#include <QHash>
#include <QStringList>

namespace {

// What the row's controls are named by after its label.
const char *const TimeWhat[]
    = {QT_TRANSLATE_NOOP("ChanRow", "first on-time"), QT_TRANSLATE_NOOP("ChanRow", "first off-time"),
        QT_TRANSLATE_NOOP("ChanRow", "second on-time"), QT_TRANSLATE_NOOP("ChanRow", "second off-time")};
// Indexed by the spinner's numeric value, as TimeWhat is, so the entries of both tables must keep
// the order of TimeSpinner's values.
const char *const TimeSpinnerWhat[] = {QT_TRANSLATE_NOOP("ChanRow", "first on-time spinner"),
    QT_TRANSLATE_NOOP("ChanRow", "first off-time spinner"), QT_TRANSLATE_NOOP("ChanRow", "second on-time spinner"),
    QT_TRANSLATE_NOOP("ChanRow", "second off-time spinner")};

} // namespace

QString RowWord(const char *text)
{
    // The key is the pointer, not the characters behind it: text must be a constant that lives as
    // long as the program, since a reused buffer would bring back the word first looked up at its
    // address. A word once kept also stays as it is if a translator is installed later.
    static QHash<const char *, QString> looked;
    QString &word = looked[text];
    if (word.isNull())
        word = QCoreApplication::translate("ChanRow", text);
    return word;
}

QString RowPrefix(int i)
{
    return QString::fromStdString(ChanName(i)) + QLatin1Char(' ');
}

QString TimeWords(TimeSpinner spinner)
{
    return RowWord(TimeWhat[static_cast<int>(spinner)]);
}

QString TimeSpinnerWords(TimeSpinner spinner)
{
    return RowWord(TimeSpinnerWhat[static_cast<int>(spinner)]);
}

QString ModeWords(std::int32_t mode)
{
    // translate reads up to a terminating null, so the words ModeWord gives must end in one.
    const auto word = ModeWord(mode);
    return word ? QCoreApplication::translate("Modes", word->data()) : QString::number(mode);
}

QString RowChangeWords(int i, const ScheduleRow &before, const ScheduleRow &after)
{
    // Compares the two states field by field and names only the new values, so a caller swaps
    // before and after to get the words of an undo.
    QStringList changes;
    for (TimeSpinner spinner : TimeSpinners)
        if (const std::int16_t time = TimeField(after.Fields, spinner); time != TimeField(before.Fields, spinner))
            // Said as the overview and the refusals say a time.
            changes << TimeWords(spinner) + QLatin1Char(' ') + QString::fromStdString(HourMinute(time));
    if (after.Fields.ChanMode != before.Fields.ChanMode)
        changes << QCoreApplication::translate("ChanRow", "mode %1").arg(ModeWords(after.Fields.ChanMode));
    // A description that was cleared is still told, with nothing after the word.
    if (after.Name != before.Name)
        changes << QCoreApplication::translate("ChanRow", "description %1").arg(QString::fromStdU16String(after.Name));
    // The prefix goes on only when something changed, as ChangeWords leaves a row out by its empty
    // string.
    return changes.isEmpty() ? QString() : RowPrefix(i) + changes.join(QStringLiteral(", "));
}
