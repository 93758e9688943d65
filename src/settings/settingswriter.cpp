// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/settingswriter.h"

#include <string_view>

namespace {

char Writable(char c)
{
    switch (c) {
    case '"':
        return '\'';
    case '\r':
    case '\n':
        return ' ';
    default:
        return c;
    }
}

void AppendNumber(std::string &text, int n)
{
    text += ',';
    text += std::to_string(n);
}

} // namespace

std::string WriteSettings(const SettingsRecords &records)
{
    std::string text;
    for (const SettingsRecord &record : records) {
        const Chan &fields = record.Fields;
        text += '"';
        for (const char c : record.Name)
            text += Writable(c);
        text += '"';
        for (const int n : {int{fields.Aan1}, int{fields.Uit1}, int{fields.Aan2}, int{fields.Uit2},
                 int{fields.ChanMode}, int{fields.LichtAan}, int{fields.LichtUit}})
            AppendNumber(text, n);
        text += "\r\n";
    }
    return text;
}
