// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/schedulemessage.h"

#include "schedule/modformats.h"

#include <array>
#include <cassert>
#include <cstring>

namespace {

constexpr bool HasFourDigits(int n)
{
    return n >= 0 && n <= 9999;
}

// "00" to "99", two characters each.
constexpr std::array<char, 200> DigitPairs = [] {
    std::array<char, 200> pairs{};
    for (int n = 0; n < 100; ++n) {
        pairs[std::size_t(2 * n)] = char('0' + n / 10);
        pairs[std::size_t(2 * n + 1)] = char('0' + n % 10);
    }
    return pairs;
}();

// The four digits of n written at out, as FormatFourDigits gives them but
// with no string: the message is built of them every second. Returns the
// end of what it wrote.
char *PutFourDigits(char *out, int n)
{
    assert(HasFourDigits(n));
    std::memcpy(out, DigitPairs.data() + 2 * (n / 100), 2);
    std::memcpy(out + 2, DigitPairs.data() + 2 * (n % 100), 2);
    return out + 4;
}

void AppendRecord(std::string &message, int i, int on, int off)
{
    if (!HasFourDigits(on) || !HasFourDigits(off)) {
        // No time the window holds, but the message says what the table does.
        message += FormatFourDigits(ChanGroup(i)) + FormatFourDigits(ChanUnit(i)) + FormatFourDigits(on)
            + FormatFourDigits(off) + ' ';
        return;
    }
    char record[MessageRecordLength];
    char *out = PutFourDigits(record, ChanGroup(i));
    out = PutFourDigits(out, ChanUnit(i));
    out = PutFourDigits(out, on);
    out = PutFourDigits(out, off);
    *out = ' ';
    message.append(record, MessageRecordLength);
}

} // namespace

void MakeMessage(const ChanTable &table, std::string &message)
{
    message.reserve(MessageMaxLength);
    message.clear();
    for (int i = 1; i <= ChanCount; ++i) {
        const Chan &chan = table[i];
        switch (chan.ChanMode) {
        case ModeTimer:
            AppendRecord(message, i, chan.Aan1, chan.Uit1);
            AppendRecord(message, i, chan.Aan2, chan.Uit2);
            break;
        case ModeAan:
            AppendRecord(message, i, MarkerOn, MarkerOff);
            break;
        case ModeUit:
            AppendRecord(message, i, MarkerOff, MarkerOn);
            break;
        default:
            // A bare address would run into the next record and misalign
            // every channel after it, so such a channel sends nothing.
            break;
        }
    }
}
