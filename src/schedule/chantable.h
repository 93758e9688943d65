// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "schedule/chan.h"

#include <array>
#include <cstdint>
#include <string>

inline constexpr int ChanCount = 16;

// A channel's address on the controller: group 1..4 and unit 1..4.
constexpr int ChanGroup(int i)
{
    return (i - 1) / 4 + 1;
}
constexpr int ChanUnit(int i)
{
    return (i - 1) % 4 + 1;
}

// The channel's label as the schedule window shows it, "  I   1" to "IV   4".
std::string ChanLabel(int i);

// The same as a screen reader and a copied line name it: "I 1" to "IV 4".
std::string ChanName(int i);

// Whether minute t lies in one of chan's two windows.
bool ChanOnAt(const Chan &chan, std::int16_t t);

// The sixteen channels, indexed by channel number 1..16 like every
// per-channel family of the program.
class ChanTable
{
public:
    Chan &operator[](int i);
    const Chan &operator[](int i) const;

    // Whether minute t lies in one of channel i's two windows.
    bool ChanOnAt(int i, std::int16_t t) const;

private:
    std::array<Chan, ChanCount> m_chans{};
};
