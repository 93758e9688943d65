// SPDX-License-Identifier: GPL-3.0-or-later
// Any pasted text either reads as schedules or not at all; what reads holds
// times of day in order, and written as a line reads back the same.
#include "check.h"
#include "schedule/rowline.h"

#include <algorithm>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char *>(data), size);
    const auto rows = ReadRowLines(text);
    if (!rows)
        return 0;
    Check(!rows->empty());
    for (const RowSchedule &row : *rows) {
        Check(std::is_sorted(row.Times.begin(), row.Times.end()));
        Check(row.Times.front() >= 0 && row.Times.back() <= LastMinute);
        const Chan chan{row.Times[0], row.Times[1], row.Times[2], row.Times[3], row.Mode};
        // A line written always carries times: a mode typed alone gets the row's.
        RowSchedule written = row;
        written.WithTimes = true;
        const auto again = ReadRowLine(RowLine("I 1", text.substr(0, 40), chan));
        Check(again && *again == written);
    }
    return 0;
}
