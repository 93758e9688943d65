// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>

// Layout is given in twips; at 96 dots per inch fifteen make one pixel.
constexpr int Twips(int twips)
{
    return (twips + 7) / 15;
}

constexpr QRect TwipsRect(int left, int top, int width, int height)
{
    return {Twips(left), Twips(top), Twips(width), Twips(height)};
}
