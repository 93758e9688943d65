// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes decode into whole records and a short left-over, each record
// either well formed or named malformed with a reason, and describable.
#include "check.h"
#include "link/schedulemessage.h"
#include "messagedecoder.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char *>(data), size);
    const DecodedMessage decoded = DecodeMessage(text);
    Check(decoded.LeftOver.size() < MessageRecordLength);
    Check(decoded.Records.size() * MessageRecordLength + decoded.LeftOver.size() == size);
    for (const DecodedRecord &record : decoded.Records) {
        const bool malformed = record.What == DecodedRecord::Kind::Malformed;
        Check(malformed != record.Problem.empty());
        if (!malformed)
            Check(record.Channel() >= 1 && record.Channel() <= ChanCount);
        if (record.What == DecodedRecord::Kind::Window)
            Check(record.On <= LastMinute && record.Off <= LastMinute);
        Check(!DescribeRecord(record).empty());
    }
    return 0;
}
