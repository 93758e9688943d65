// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/columnhelp.h"

#include "schedule/modes.h"
#include "widgets/help.h"

#include <QWidget>

#include <array>

namespace {

QString TimeHelp(const char *window, const char *what)
{
    return QStringLiteral("Window %1 switches %2 at this time, every day. Type a time such as 18:30, or step it: "
                          "Up and Down a minute, Page Up and Page Down an hour, Home and End to 00:00 and 23:59.")
        .arg(QLatin1String(window), QLatin1String(what));
}

QString LightHelp(const char *what)
{
    return QStringLiteral("The light level to switch %1 at, kept in the file for light mode. The arrows beside it "
                          "move it here only: what it shows is not saved.")
        .arg(QLatin1String(what));
}

QString Meaning(std::int32_t mode)
{
    const std::string_view meaning = ModeNames[std::size_t(mode)].meaning;
    return QString::fromLatin1(meaning.data(), qsizetype(meaning.size()));
}

QString ColumnHelp(Column column)
{
    switch (column) {
    case Column::Channel:
        return QStringLiteral("The switch: its group, I to IV, and its unit, 1 to 4, as the controller knows it.");
    case Column::Description:
        return QStringLiteral("What the switch is for, in your words; saved in Timers.Ini.");
    case Column::Aan1:
        return TimeHelp("1", "on");
    case Column::Uit1:
        return TimeHelp("1", "off");
    case Column::Aan2:
        return TimeHelp("2", "on");
    case Column::Uit2:
        return TimeHelp("2", "off");
    case Column::Timer:
        return Meaning(ModeTimer);
    case Column::ModeAan:
        return Meaning(ModeAan);
    case Column::ModeUit:
        return Meaning(ModeUit);
    case Column::Licht:
        return Meaning(ModeLicht);
    case Column::LichtAan:
        return LightHelp("on");
    case Column::Nivo:
        return QStringLiteral("The light thresholds' arrows: they move the thresholds beside them here only, "
                              "and what those show is not saved.");
    case Column::LichtUit:
        return LightHelp("off");
    case Column::NuAan:
        return QStringLiteral("Whether the schedule has the switch on now. The controller switches it; this box "
                              "only shows what the schedule says.");
    }
    return {};
}

} // namespace

void SetHelp(QWidget *widget, Column column)
{
    // Made once a column and shared by its sixteen rows' controls: a copy
    // each would cost start-up some hundreds of kilobytes.
    static const auto texts = [] {
        std::array<QString, std::size_t(Column::NuAan) + 1> all;
        for (std::size_t c = 0; c < all.size(); ++c)
            all[c] = ColumnHelp(Column(c));
        return all;
    }();
    SetHelp(widget, texts[std::size_t(column)]);
}
