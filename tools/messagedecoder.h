// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>
#include <vector>

// What the controller makes of a schedule message: one entry a record of
// sixteen digits and a space, "GGGGUUUUAAAAUUUU ".
struct DecodedRecord
{
    enum class Kind { Window, AlwaysOn, AlwaysOff, Malformed };

    std::string Text; // the 17 characters as received
    Kind What = Kind::Malformed;
    int Group = 0;
    int Unit = 0;
    // Minutes after midnight, for a window.
    int On = 0;
    int Off = 0;
    // Why a malformed record is one.
    std::string Problem;

    // 1..16 from group and unit.
    int Channel() const { return (Group - 1) * 4 + Unit; }
};

struct DecodedMessage
{
    std::vector<DecodedRecord> Records;
    // Characters after the last whole record.
    std::string LeftOver;
};

DecodedMessage DecodeMessage(std::string_view message);

// One line of the simulator's table: "channel  5  II-1  07:00–08:30".
std::string DescribeRecord(const DecodedRecord &record);
