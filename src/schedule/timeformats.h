// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>

// Minutes of day as hours and minutes: 75 gives "01 : 15".
std::string TijdvandeDag(std::int16_t ValMin);

// The time box text: (7, 5, 9) gives "07:05:09".
std::string ClockText(int hour, int minute, int second);
