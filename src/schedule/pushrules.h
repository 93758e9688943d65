// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "schedule/chan.h"

#include <cstdint>

// The four time spinners of a row, in the order the push rules keep them:
// Aan1 <= Uit1 <= Aan2 <= Uit2.
enum class TimeSpinner { Aan1, Uit1, Aan2, Uit2 };
// All four, in a row's order.
inline constexpr TimeSpinner TimeSpinners[]
    = {TimeSpinner::Aan1, TimeSpinner::Uit1, TimeSpinner::Aan2, TimeSpinner::Uit2};

// The field of a channel that a time spinner edits.
std::int16_t &TimeField(Chan &chan, TimeSpinner spinner);
std::int16_t TimeField(const Chan &chan, TimeSpinner spinner);

// What the push rules need of one row's four times.
class TimeSpinnerRow
{
public:
    virtual std::int16_t Value(TimeSpinner spinner) const = 0;
    // When v differs from the time, the time takes it and its own reaction
    // runs to its end before this returns; otherwise nothing happens.
    virtual void SetValue(TimeSpinner spinner, std::int16_t v) = 0;

protected:
    ~TimeSpinnerRow() = default;
};

// The reaction of a time whose value has changed: pushes the neighbour its
// new value would overtake, so that the four stay in order.
void ReactToTimeChange(TimeSpinnerRow &row, TimeSpinner changed);
