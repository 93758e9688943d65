// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "schedule/chan.h"

#include <cstdint>
#include <string>

// The four time spinners of a row, in the order the push rules keep them:
// Aan1 <= Uit1 <= Aan2 <= Uit2.
enum class TimeSpinner { Aan1, Uit1, Aan2, Uit2 };
// All four, in a row's order.
inline constexpr TimeSpinner TimeSpinners[]
    = {TimeSpinner::Aan1, TimeSpinner::Uit1, TimeSpinner::Aan2, TimeSpinner::Uit2};

// The field of a channel that a time spinner edits.
std::int16_t &TimeField(Chan &chan, TimeSpinner spinner);
std::int16_t TimeField(const Chan &chan, TimeSpinner spinner);

// What the push rules need of one row's time spinners.
class TimeSpinnerRow
{
public:
    virtual std::int16_t Value(TimeSpinner spinner) const = 0;
    // When v differs from the spinner's value, the spinner takes it and its
    // own reaction runs to its end before this returns; otherwise nothing happens.
    virtual void SetValue(TimeSpinner spinner, std::int16_t v) = 0;
    // Lets pending events run (repaints, ticks, the user's next key).
    virtual void Yield() = 0;
    virtual void ShowTime(TimeSpinner spinner, const std::string &text) = 0;

protected:
    ~TimeSpinnerRow() = default;
};

// The reaction of a time spinner whose value has changed: pushes the
// neighbour its new value would overtake, so that the four stay in order,
// then stores the value in chan and shows it beside the spinner.
void ReactToTimeChange(TimeSpinnerRow &row, Chan &chan, TimeSpinner changed);
