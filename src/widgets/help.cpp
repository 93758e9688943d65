// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/help.h"

#include "widgets/controlpictures.h"

#include <QHelpEvent>
#include <QString>
#include <QToolTip>
#include <QVariant>
#include <QWidget>

namespace {

constexpr char StandInProperty[] = "timers-help-standing-in";
constexpr char HeldBackProperty[] = "timers-help-held-back";

} // namespace

void SetHelp(QWidget *widget, const QString &help)
{
    widget->setAccessibleDescription(help);
}

void ReplaceHelp(QWidget *widget, const QString &help)
{
    widget->setProperty(StandInProperty, help.isEmpty() ? QVariant() : QVariant(help));
}

QString HelpOf(const QWidget *widget)
{
    const QVariant standing = widget->property(StandInProperty);
    return standing.isValid() ? standing.toString() : widget->accessibleDescription();
}

void HoldBackHelp(QWidget *widget, bool held)
{
    widget->setProperty(HeldBackProperty, held ? QVariant(true) : QVariant());
}

QString DescriptionOf(const QWidget *widget)
{
    return widget->property(HeldBackProperty).isValid() ? QString() : HelpOf(widget);
}

bool ShowHelpTip(QWidget *window, QEvent *event)
{
    if (event->type() != QEvent::ToolTip)
        return false;
    const auto *asked = static_cast<QHelpEvent *>(event);
    for (QWidget *shown = window->childAt(asked->pos()); shown && shown != window; shown = shown->parentWidget())
        if (const QString help = HelpOf(shown); !help.isEmpty()) {
            // As rich text a tooltip wraps its lines, where plain text runs off the screen.
            QString text = help.toHtmlEscaped();
            // A tooltip already shown keeps its font: the pictures' goes with the text.
            if (HoldsControlPictures(help))
                text = RichTextWithControlPictures(text, QToolTip::font());
            QToolTip::showText(asked->globalPos(), QStringLiteral("<p>%1</p>").arg(text), shown, shown->rect());
            return true;
        }
    return false;
}
