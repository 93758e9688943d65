// SPDX-License-Identifier: GPL-3.0-or-later
#include "schedule/scriptlines.h"

#include "schedule/chantable.h"
#include "schedule/textlines.h"
#include "schedule/wording.h"

#include <array>

namespace {

std::string Said(const char *text, std::initializer_list<std::string_view> args = {})
{
    return Worded("ScriptLines", text, args);
}

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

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

// Where text stops being UTF-8 (overlong forms and surrogates included), npos where it does not.
std::size_t FirstNonUtf8(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t length = 0;
        if (lead < 0x80)
            length = 1;
        else if (lead >= 0xC2 && lead <= 0xDF)
            length = 2;
        else if (lead >= 0xE0 && lead <= 0xEF)
            length = 3;
        else if (lead >= 0xF0 && lead <= 0xF4)
            length = 4;
        if (length == 0 || i + length > text.size())
            return i;
        // The second byte's range narrows where a shorter form or a surrogate would result.
        const auto second = static_cast<unsigned char>(length > 1 ? text[i + 1] : 0x80);
        const unsigned char low = lead == 0xE0 ? 0xA0 : lead == 0xF0 ? 0x90 : 0x80;
        const unsigned char high = lead == 0xED ? 0x9F : lead == 0xF4 ? 0x8F : 0xBF;
        if (length > 1 && (second < low || second > high))
            return i;
        for (std::size_t k = 2; k < length; ++k)
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80)
                return i;
        i += length;
    }
    return std::string_view::npos;
}

std::string Hex(unsigned char byte)
{
    constexpr char Digits[] = "0123456789ABCDEF";
    return {'0', 'x', Digits[byte >> 4], Digits[byte & 15]};
}

} // namespace

std::vector<ScriptLine> ReadScriptLines(
    std::string_view text, std::size_t maxLine, std::vector<ScriptLineError> &errors, const SunTimes *sun)
{
    // As some editors begin a file.
    if (text.starts_with(ByteOrderMark))
        text.remove_prefix(ByteOrderMark.size());
    std::vector<ScriptLine> lines;
    // The line that set each row, 0 for none yet.
    std::array<int, ChanCount + 1> setBy{};
    int number = 0;
    while (!text.empty()) {
        std::string_view line = TakeLine(text);
        ++number;
        const auto refuse = [&errors, number](std::string why) { errors.push_back({number, std::move(why)}); };
        if (const std::size_t mark = line.find(ByteOrderMark); mark != std::string_view::npos) {
            refuse(Said(QT_TRANSLATE_NOOP("ScriptLines",
                            "a byte-order mark (U+FEFF) at column %1, which only the very start of the lines may hold"),
                {std::to_string(mark + 1)}));
            continue;
        }
        if (const std::size_t bad = FirstNonUtf8(line); bad != std::string_view::npos) {
            refuse(Said(QT_TRANSLATE_NOOP(
                            "ScriptLines", "byte %1 at column %2 is not UTF-8: the lines are to be saved as UTF-8"),
                {Hex(static_cast<unsigned char>(line[bad])), std::to_string(bad + 1)}));
            continue;
        }
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        const std::size_t start = line.find_first_not_of(" \t");
        if (start == std::string_view::npos || line[start] == '#')
            continue;
        line.remove_prefix(start);
        if (line.size() > maxLine) {
            refuse(Said(QT_TRANSLATE_NOOP("ScriptLines", "it is longer than a row's line can be (%1 bytes)"),
                {std::to_string(maxLine)}));
            continue;
        }
        const std::size_t colon = LabelColon(line);
        if (colon == std::string_view::npos || colon == 0) {
            refuse(Said(QT_TRANSLATE_NOOP("ScriptLines", "no row's label before a colon, such as \"I 3:\"")));
            continue;
        }
        const int row = RowOf(line.substr(0, colon));
        if (row == 0) {
            refuse(Said(QT_TRANSLATE_NOOP("ScriptLines", "it starts with no row's label, I 1 to IV 4")));
            continue;
        }
        std::string why;
        const auto schedule = ReadRowLine(line, &why, sun);
        if (!schedule) {
            refuse(why);
            continue;
        }
        if (setBy[std::size_t(row)] != 0) {
            refuse(Said(QT_TRANSLATE_NOOP("ScriptLines", "it sets %1, which line %2 sets already: one line a row"),
                {ChanName(row), std::to_string(setBy[std::size_t(row)])}));
            continue;
        }
        setBy[std::size_t(row)] = number;
        lines.push_back({row, *schedule});
    }
    if (!errors.empty())
        lines.clear();
    return lines;
}
