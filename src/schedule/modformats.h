// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstring>
#include <string>

// n with at least four digits, zero-padded: "0004", "1439", "-0001", "12345".
std::string FormatFourDigits(int n);

inline constexpr bool HasFourDigits(int n)
{
    return n >= 0 && n <= 9999;
}

// "00" to "99", two characters each.
inline constexpr std::array<char, 200> DigitPairs = [] {
    std::array<char, 200> pairs{};
    for (int n = 0; n < 100; ++n) {
        pairs[std::size_t(2 * n)] = char('0' + n / 10);
        pairs[std::size_t(2 * n + 1)] = char('0' + n % 10);
    }
    return pairs;
}();

// The four digits of 0 <= n <= 9999 written at out, as FormatFourDigits
// gives them but with no string: the message is built of them every second.
// Returns the end of what it wrote.
inline char *PutFourDigits(char *out, int n)
{
    std::memcpy(out, DigitPairs.data() + 2 * (n / 100), 2);
    std::memcpy(out + 2, DigitPairs.data() + 2 * (n % 100), 2);
    return out + 4;
}
