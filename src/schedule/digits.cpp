// SPDX-License-Identifier: GPL-3.0-or-later
#include "schedule/digits.h"

#include <algorithm>
#include <charconv>

std::string PadDigits(int n, int width)
{
    // Negating in unsigned arithmetic keeps INT_MIN defined.
    const unsigned magnitude = n < 0 ? 0u - static_cast<unsigned>(n) : static_cast<unsigned>(n);
    char digits[16];
    const char *end = std::to_chars(digits, digits + sizeof digits, magnitude).ptr;
    const auto count = static_cast<int>(end - digits);

    // At most a sign and ten digits: the short-string buffer holds it, so no heap.
    std::string text;
    if (n < 0)
        text += '-';
    text.append(static_cast<std::size_t>(std::max(0, width - count)), '0');
    text.append(digits, static_cast<std::size_t>(count));
    return text;
}
