// SPDX-License-Identifier: GPL-3.0-or-later
#include "schedule/chantable.h"

#include <cassert>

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

bool ChanTable::ChanOnAt(int i, std::int16_t t) const
{
    const Chan &chan = (*this)[i];
    return (chan.Aan1 <= t && t < chan.Uit1) || (chan.Aan2 <= t && t < chan.Uit2);
}
