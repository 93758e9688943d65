// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QEvent;
class QString;
class QWidget;

// help as what a screen reader reads as widget's description, and as its
// tooltip.
void SetHelp(QWidget *widget, const QString &help);

// A help that stands in for widget's own for a while, read and shown as
// its help; an empty one puts the widget's own back. A reader is not told:
// it would speak the help anew on a key typed.
void ReplaceHelp(QWidget *widget, const QString &help);
// What widget tells of itself: the help standing in, else its own.
QString HelpOf(const QWidget *widget);

// While held back, a screen reader is given none of widget's help; its
// tooltip shows it all the while. A reader asks for it anew at each read,
// so nothing tells it that the help is held or let go.
void HoldBackHelp(QWidget *widget, bool held);
// What a reader is given as widget's description: its help, or nothing
// while held back.
QString DescriptionOf(const QWidget *widget);

// For a window's event(): shows the help of the control under the pointer
// as its tooltip, made only when it is asked for (a QEvent::ToolTip that no
// control took goes up to its window). True when it was shown. Such a
// window sets Qt::WA_AlwaysShowToolTips: Qt asks for a tooltip only over
// the active window without it.
bool ShowHelpTip(QWidget *window, QEvent *event);
