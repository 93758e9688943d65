// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

// Marks a text for the translators as Qt's own macro does, the same
// definition, without Qt here.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif

// The plain layers' own texts in the user's language, through the
// translation the program installs with its translators; English, the
// texts' own, where none is. Each text is marked for the translators where
// it stands, and said here with its context.
using Translation = std::string (*)(const char *context, const char *text);
void SetTranslation(Translation translation);

// text in the user's language, with %1 to %9 replaced by args in their order.
std::string Worded(const char *context, const char *text, std::initializer_list<std::string_view> args = {});
