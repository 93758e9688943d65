// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "schedule/pushrules.h"

#include <QString>

#include <cstdint>

struct ScheduleRow;

// The words a reader hears of a row, in the user's language: its controls'
// names and its changes.

// A row's word (of the context "ChanRow"), looked up once for all sixteen
// rows: a lookup in a translation costs as much as a row's own work.
QString RowWord(const char *text);
// What every name of row i's controls starts with: "III 2 ".
QString RowPrefix(int i);
// "first on-time" to "second off-time".
QString TimeWords(TimeSpinner spinner);
// "first on-time spinner" to "second off-time spinner".
QString TimeSpinnerWords(TimeSpinner spinner);
// A mode's word, or its number where it has none.
QString ModeWords(std::int32_t mode);
// What changed in row i from before to after, in the words of the row's
// controls' names: "I 1 first off-time 18:30, second on-time 18:30".
// Empty when nothing did.
QString RowChangeWords(int i, const ScheduleRow &before, const ScheduleRow &after);
