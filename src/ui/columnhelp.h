// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "widgets/help.h"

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

// The help of column as what a screen reader reads as widget's description,
// and as its tooltip.
void SetHelp(QWidget *widget, Column column);

// The columns' heads, in window at top, each with its help, in twips: the
// first may run on over the descriptions, up to descriptionsEnd, and the
// last reaches to right.
void AddColumnHeads(QWidget *window, int top, int descriptionsEnd, int right);
