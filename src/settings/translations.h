// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The program's own texts and Qt's in the user's language, as the locale
// names it (LANGUAGE, LC_ALL, LC_MESSAGES, LANG); English, the texts' own,
// where the program has no translation; the plain layers' texts too
// (schedule/wording.h). Called once the application exists.
void InstallTranslations();

// Whether the locale asks for another language than English.
bool TranslationsAsked();
