// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/descriptionvalidator.h"

QValidator::State DescriptionValidator::validate(QString &input, int &) const
{
    for (const QChar c : input)
        if (c == u'"' || c == u'\r' || c == u'\n')
            return Invalid;
    return Acceptable;
}
