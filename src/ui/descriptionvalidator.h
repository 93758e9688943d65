// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QValidator>

#include <limits>

// A description is stored between double quotes on one line of the settings
// file, in the Windows-1252 code page, so neither a quote nor a line break
// may be typed or pasted into it, and no character the code page cannot
// hold: such a character is dropped with a beep, and a paste keeps the rest.
// A plain scan: a regular expression per row cost start-up time and memory.
//
// The descriptions together are bounded, so that the file a save writes is
// one the next start reads: where a key or a paste would make the text
// longer than the room it was given, it is refused with a beep.
class DescriptionValidator : public QValidator
{
    Q_OBJECT

public:
    using QValidator::QValidator;

    State validate(QString &input, int &pos) const override;

    // The most characters the box may hold now; no bound until set.
    void SetRoom(qsizetype room);
    qsizetype Room() const;

private:
    qsizetype m_room = std::numeric_limits<qsizetype>::max();
};
