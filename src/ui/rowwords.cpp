// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/rowwords.h"

#include "schedule/chantable.h"
#include "schedule/modes.h"
#include "schedule/schedule.h"
#include "schedule/timeformats.h"

#include <QStringList>

QString RowPrefix(int i)
{
    return QString::fromStdString(ChanName(i)) + QLatin1Char(' ');
}

QString TimeWords(TimeSpinner spinner)
{
    static const char *const words[] = {"first on-time", "first off-time", "second on-time", "second off-time"};
    return QLatin1String(words[static_cast<int>(spinner)]);
}

QString ModeWords(std::int32_t mode)
{
    const auto word = ModeWord(mode);
    return word ? QString::fromLatin1(*word) : QString::number(mode);
}

QString RowChangeWords(int i, const ScheduleRow &before, const ScheduleRow &after)
{
    QStringList changes;
    for (TimeSpinner spinner : TimeSpinners)
        if (const std::int16_t time = TimeField(after.Fields, spinner); time != TimeField(before.Fields, spinner))
            // Said as the overview and the refusals say a time.
            changes << TimeWords(spinner) + QLatin1Char(' ') + QString::fromStdString(HourMinute(time));
    if (after.Fields.ChanMode != before.Fields.ChanMode)
        changes << QStringLiteral("mode ") + ModeWords(after.Fields.ChanMode);
    if (after.Name != before.Name)
        changes << QStringLiteral("description ") + QString::fromStdU16String(after.Name);
    return changes.isEmpty() ? QString() : RowPrefix(i) + changes.join(QStringLiteral(", "));
}
