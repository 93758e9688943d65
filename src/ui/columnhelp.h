// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QWidget;

// The schedule window's columns, whose headers are Dutch as they have
// always been, and what each means in English.
enum class Column {
    Channel,
    Description,
    Aan1,
    Uit1,
    Aan2,
    Uit2,
    Timer,
    ModeAan,
    ModeUit,
    Licht,
    LichtAan,
    Nivo,
    LichtUit,
    NuAan,
};

// help as the tooltip of widget and as what a screen reader reads as its
// description; by default the help of its column.
void Explain(QWidget *widget, const QString &help);
void Explain(QWidget *widget, Column column);
