// SPDX-License-Identifier: GPL-3.0-or-later
#include "schedule/pushrules.h"

namespace {

constexpr std::int16_t Chan::*TimeFields[] = {&Chan::Aan1, &Chan::Uit1, &Chan::Aan2, &Chan::Uit2};

} // namespace

std::int16_t &TimeField(Chan &chan, TimeSpinner spinner)
{
    return chan.*TimeFields[static_cast<int>(spinner)];
}

std::int16_t TimeField(const Chan &chan, TimeSpinner spinner)
{
    return chan.*TimeFields[static_cast<int>(spinner)];
}

void ReactToTimeChange(TimeSpinnerRow &row, TimeSpinner changed)
{
    using enum TimeSpinner;
    // v is read once; every comparison reads the neighbour as it is at that
    // moment, after any push made earlier in this reaction. A push is equal
    // to v, so an equal neighbour counts as overtaken but is left as it is.
    const std::int16_t v = row.Value(changed);
    const auto value = [&row](TimeSpinner spinner) { return row.Value(spinner); };

    switch (changed) {
    case Aan1:
        // At the top of the range off-1 cannot follow, and need not.
        if (v >= value(Uit1) && value(Uit1) < LastMinute)
            row.SetValue(Uit1, v);
        break;
    case Uit1:
        if (v >= value(Aan2))
            row.SetValue(Aan2, v);
        if (value(Aan1) >= v)
            row.SetValue(Aan1, v);
        break;
    case Aan2:
        if (v >= value(Uit2))
            row.SetValue(Uit2, v);
        if (value(Uit1) >= v)
            row.SetValue(Uit1, v);
        break;
    case Uit2:
        if (value(Aan2) >= v)
            row.SetValue(Aan2, v);
        break;
    }
}
