// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/help.h"

#include <QHelpEvent>
#include <QString>
#include <QToolTip>
#include <QWidget>

void Explain(QWidget *widget, const QString &help)
{
    widget->setAccessibleDescription(help);
}

bool ShowHelpTip(QWidget *window, QEvent *event)
{
    if (event->type() != QEvent::ToolTip)
        return false;
    const auto *asked = static_cast<QHelpEvent *>(event);
    for (QWidget *shown = window->childAt(asked->pos()); shown && shown != window; shown = shown->parentWidget())
        if (!shown->accessibleDescription().isEmpty()) {
            // As rich text a tooltip wraps its lines, where plain text runs off the screen.
            QToolTip::showText(asked->globalPos(),
                QStringLiteral("<p>%1</p>").arg(shown->accessibleDescription().toHtmlEscaped()), shown, shown->rect());
            return true;
        }
    return false;
}
