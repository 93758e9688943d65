// SPDX-License-Identifier: GPL-3.0-or-later
#include "messagedecoder.h"

#include "link/schedulemessage.h"
#include "schedule/digits.h"

#include <algorithm>

namespace {

// Builds the value digit by digit without checking, so it relies on Decode having proved all
// sixteen characters to be digits. "0435" gives 0, 4, 43, 435.
int Number(std::string_view four)
{
    int n = 0;
    for (const char c : four)
        n = n * 10 + (c - '0');
    return n;
}

bool IsMarker(int n)
{
    return n == MarkerOn || n == MarkerOff;
}

// What starts as Malformed and changes only once a record passes every check, so an early return
// needs to set just Problem. The text must not be empty, since back() is read; DecodeMessage
// passes whole records only.
DecodedRecord Decode(std::string_view text)
{
    DecodedRecord record;
    record.Text = text;
    const std::string_view digits = text.substr(0, 16);
    if (text.back() != ' ' || !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        record.Problem = "not sixteen digits and a space";
        return record;
    }
    record.Group = Number(text.substr(0, 4));
    record.Unit = Number(text.substr(4, 4));
    const int on = Number(text.substr(8, 4));
    const int off = Number(text.substr(12, 4));
    // DescribeRecord indexes its group names with Group - 1, so nothing outside 1..4 may go on as
    // a valid record.
    if (record.Group < 1 || record.Group > 4 || record.Unit < 1 || record.Unit > 4) {
        record.Problem = "address outside 1..4";
        return record;
    }
    if (on == MarkerOn && off == MarkerOff) {
        record.What = DecodedRecord::Kind::AlwaysOn;
    } else if (on == MarkerOff && off == MarkerOn) {
        record.What = DecodedRecord::Kind::AlwaysOff;
    } else if (IsMarker(on) || IsMarker(off)) {
        record.Problem = "a marker pair that is neither on nor off";
    } else if (on > LastMinute || off > LastMinute) {
        record.Problem = "a time past 1439";
    } else {
        // On and off are not compared with each other, so 1380 to 435, a window over midnight, is
        // accepted.
        record.What = DecodedRecord::Kind::Window;
        record.On = on;
        record.Off = off;
    }
    return record;
}

std::string ClockOf(int minutes)
{
    // 435 minutes gives 435 / 60 = 7 and 435 % 60 = 15, shown as 07:15.
    return PadDigits(minutes / 60, 2) + ':' + PadDigits(minutes % 60, 2);
}

} // namespace

DecodedMessage DecodeMessage(std::string_view message)
{
    DecodedMessage decoded;
    // With records of 17 characters, a message of 40 gives two records and leaves 6 characters
    // over.
    while (message.size() >= MessageRecordLength) {
        decoded.Records.push_back(Decode(message.substr(0, MessageRecordLength)));
        message.remove_prefix(MessageRecordLength);
    }
    decoded.LeftOver = message;
    return decoded;
}

std::string DescribeRecord(const DecodedRecord &record)
{
    static const char *const Groups[] = {"I", "II", "III", "IV"};
    // Must come before the group lookup: a malformed record may still have Group 0, which would
    // index before the array.
    if (record.What == DecodedRecord::Kind::Malformed)
        return "malformed \"" + record.Text + "\": " + record.Problem;
    std::string line = "channel " + PadDigits(record.Channel(), 2) + "  " + Groups[record.Group - 1] + '-'
        + std::to_string(record.Unit) + "  ";
    switch (record.What) {
    case DecodedRecord::Kind::AlwaysOn:
        return line + "always on";
    case DecodedRecord::Kind::AlwaysOff:
        return line + "always off";
    default:
        return line + ClockOf(record.On) + "\u2013" + ClockOf(record.Off);
    }
}
