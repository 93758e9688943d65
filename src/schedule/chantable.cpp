// SPDX-License-Identifier: GPL-3.0-or-later
#include "schedule/chantable.h"

#include <cassert>
#include <string_view>

Chan &ChanTable::operator[](int i)
{
    assert(i >= 1 && i <= ChanCount);
    return m_chans[static_cast<std::size_t>(i - 1)];
}

const Chan &ChanTable::operator[](int i) const
{
    assert(i >= 1 && i <= ChanCount);
    return m_chans[static_cast<std::size_t>(i - 1)];
}

std::string ChanLabel(int i)
{
    // Three characters a group; group IV has only two left.
    static constexpr std::string_view Groups = "   I  II III IV";
    return std::string(Groups.substr(std::size_t((ChanGroup(i) - 1) * 4 + 1), 3)) + "   "
        + std::to_string(ChanUnit(i));
}

std::string ChanName(int i)
{
    static constexpr std::string_view Groups[] = {"I", "II", "III", "IV"};
    return std::string(Groups[std::size_t(ChanGroup(i) - 1)]) + ' ' + std::to_string(ChanUnit(i));
}

bool ChanOnAt(const Chan &chan, std::int16_t t)
{
    return (chan.Aan1 <= t && t < chan.Uit1) || (chan.Aan2 <= t && t < chan.Uit2);
}

bool ChanTable::ChanOnAt(int i, std::int16_t t) const
{
    return ::ChanOnAt((*this)[i], t);
}
