// SPDX-License-Identifier: GPL-3.0-or-later
#include "schedule/scriptlines.h"

#include "schedule/chantable.h"

#include <algorithm>

namespace {

// The row whose label the text before the line's colon starts with, 0 for none.
int RowOf(std::string_view head)
{
    for (int i = 1; i <= ChanCount; ++i) {
        const std::string label = ChanName(i);
        if (head.starts_with(label) && (head.size() == label.size() || head[label.size()] == ' '))
            return i;
    }
    return 0;
}

} // namespace

std::vector<ScriptLine> ReadScriptLines(
    std::string_view text, std::size_t maxLine, std::vector<ScriptLineError> &errors)
{
    std::vector<ScriptLine> lines;
    int number = 0;
    while (!text.empty()) {
        const std::size_t end = std::min(text.find('\n'), text.size());
        std::string_view line = text.substr(0, end);
        text.remove_prefix(std::min(end + 1, text.size()));
        ++number;
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        const std::size_t start = line.find_first_not_of(" \t");
        if (start == std::string_view::npos || line[start] == '#')
            continue;
        line.remove_prefix(start);
        const auto refuse = [&errors, number](std::string why) { errors.push_back({number, std::move(why)}); };
        if (line.size() > maxLine) {
            refuse("it is longer than a row's line can be (" + std::to_string(maxLine) + " bytes)");
            continue;
        }
        // The label's colon, not a time's.
        std::size_t colon = line.find(':');
        while (colon != std::string_view::npos && colon + 1 < line.size() && line[colon + 1] >= '0'
            && line[colon + 1] <= '9')
            colon = line.find(':', colon + 1);
        if (colon == std::string_view::npos || colon == 0) {
            refuse("no row's label before a colon, such as \"I 3:\"");
            continue;
        }
        const int row = RowOf(line.substr(0, colon));
        if (row == 0) {
            refuse("it starts with no row's label, I 1 to IV 4");
            continue;
        }
        std::string why;
        if (const auto schedule = ReadRowLine(line, &why))
            lines.push_back({row, *schedule});
        else
            refuse(why);
    }
    if (!errors.empty())
        lines.clear();
    return lines;
}
