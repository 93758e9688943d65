// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QValidator>

// A description is stored between double quotes on one line of the settings
// file, so neither a quote nor a line break may be typed or pasted into it.
// A plain scan: a regular expression per row cost start-up time and memory.
class DescriptionValidator : public QValidator
{
    Q_OBJECT

public:
    using QValidator::QValidator;

    State validate(QString &input, int &pos) const override;
};
