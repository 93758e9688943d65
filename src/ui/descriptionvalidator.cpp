// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/descriptionvalidator.h"

#include "schedule/windows1252.h"

#include <QApplication>

void DescriptionValidator::SetRoom(qsizetype room)
{
    m_room = room;
}

qsizetype DescriptionValidator::Room() const
{
    return m_room;
}

QValidator::State DescriptionValidator::validate(QString &input, int &pos) const
{
    bool held = true;
    for (const QChar c : input) {
        if (c == u'"' || c == u'\r' || c == u'\n')
            return Invalid;
        held = held && Windows1252Holds(c.unicode());
    }
    QString kept;
    int keptPos = pos;
    if (!held) {
        kept.reserve(input.size());
        for (qsizetype i = 0; i < input.size(); ++i) {
            if (Windows1252Holds(input[i].unicode()))
                kept += input[i];
            else if (i < pos)
                --keptPos;
        }
    }
    if ((held ? input : kept).size() > m_room) {
        QApplication::beep();
        return Invalid;
    }
    if (held)
        return Acceptable;
    input = kept;
    pos = keptPos;
    QApplication::beep();
    return Acceptable;
}
