// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QEvent;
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

// help as what a screen reader reads as widget's description, and as its
// tooltip; by default the help of its column.
void Explain(QWidget *widget, const QString &help);
void Explain(QWidget *widget, Column column);

// For a container's event(): shows the help of the control under the
// pointer as its tooltip, made only when it is asked for (a QEvent::ToolTip
// that no control took goes up to the container). True when it was shown.
bool ShowHelpTip(QWidget *container, QEvent *event);
