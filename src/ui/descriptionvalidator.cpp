// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/descriptionvalidator.h"

#include "schedule/windows1252.h"

#include <QApplication>

QValidator::State DescriptionValidator::validate(QString &input, int &pos) const
{
    bool held = true;
    for (const QChar c : input) {
        if (c == u'"' || c == u'\r' || c == u'\n')
            return Invalid;
        held = held && Windows1252Holds(c.unicode());
    }
    if (held)
        return Acceptable;
    QString kept;
    kept.reserve(input.size());
    for (qsizetype i = 0; i < input.size(); ++i) {
        if (Windows1252Holds(input[i].unicode()))
            kept += input[i];
        else if (i < pos)
            --pos;
    }
    input = kept;
    QApplication::beep();
    return Acceptable;
}
