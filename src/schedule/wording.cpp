// SPDX-License-Identifier: GPL-3.0-or-later
#include "schedule/wording.h"

namespace {

Translation s_translation = nullptr;

} // namespace

void SetTranslation(Translation translation)
{
    s_translation = translation;
}

std::string Worded(const char *context, const char *text, std::initializer_list<std::string_view> args)
{
    const std::string translated = s_translation ? s_translation(context, text) : std::string(text);
    std::string worded;
    for (std::size_t i = 0; i < translated.size(); ++i) {
        const std::size_t number = i + 1 < translated.size() ? std::size_t(translated[i + 1] - '0') : 0;
        if (translated[i] == '%' && number >= 1 && number <= args.size() && number <= 9) {
            worded += args.begin()[number - 1];
            ++i;
        } else {
            worded += translated[i];
        }
    }
    return worded;
}
