// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/controllermemory.h"

#include <cstdio>

ControllerState Recall(const StateFile &file)
{
    QString why;
    if (const auto text = file.Read(why)) {
        std::string damage;
        if (const auto remembered = ReadControllerState(*text, damage))
            return *remembered;
        why = QString::fromStdString(damage);
    }
    if (!why.isEmpty())
        std::fprintf(stderr, "timers: %s: %s; what the controller last answered is forgotten.\n",
            qPrintable(file.Path()), qPrintable(why));
    return {};
}

bool Remember(const StateFile &file, const ControllerState &state, bool tell)
{
    const auto why = file.Write(WriteControllerState(state, file.Folder().toStdString()));
    if (why && tell)
        std::fprintf(stderr, "timers: %s could not be written (%s); what the controller answered is not remembered.\n",
            qPrintable(file.Path()), qPrintable(*why));
    return !why;
}
