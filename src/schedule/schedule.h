// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "schedule/chantable.h"
#include "schedule/pushrules.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

// One row of the schedule: its channel and its description.
struct ScheduleRow
{
    Chan Fields;
    std::u16string Name;

    bool operator==(const ScheduleRow &) const = default;
};

// What a change of a row touched, as a set of bits.
namespace ScheduleField {
constexpr unsigned Time(TimeSpinner spinner)
{
    return 1U << static_cast<unsigned>(spinner);
}
inline constexpr unsigned Times = 0xF;
inline constexpr unsigned Mode = 0x10;
inline constexpr unsigned Light = 0x20;
inline constexpr unsigned Name = 0x40;
inline constexpr unsigned All = 0x7F;
// Set by the load alone, beside All.
inline constexpr unsigned FromFile = 0x80;
} // namespace ScheduleField

// The fields in which two rows differ.
unsigned Differences(const ScheduleRow &before, const ScheduleRow &after);

// The schedule window's one document: the sixteen channels of the table
// with their descriptions. Every view, the file, the message and the
// history read it here; every change is made here and runs to its end
// before the watchers hear of it, each once per row it changed.
//
// Until the load a row's times are Unset and its mode ModeAan, as the
// start-up's rows are.
class Schedule
{
public:
    // Row i changed in fields.
    using Watcher = std::function<void(int i, unsigned fields)>;

    Schedule();
    Schedule(const Schedule &) = delete;
    Schedule &operator=(const Schedule &) = delete;

    void Watch(Watcher watcher);

    const ChanTable &Table() const;
    const Chan &operator[](int i) const;
    const std::u16string &Name(int i) const;
    ScheduleRow Row(int i) const;

    // Row i as setting its time to minute leaves it, by the push rules.
    ScheduleRow WithTime(int i, TimeSpinner spinner, std::int16_t minute) const;

    // Puts row in place of row i as it is, without the push rules; its
    // watchers hear of the fields that changed, or of all of them if whole.
    void SetRow(int i, const ScheduleRow &row, bool whole = false);

    // Applies a record as the settings load does: the fields and the
    // description straight in, then the times from the last to the first,
    // each from Unset by the push rules, and last any time still Unset
    // raised to 0, by the push rules too.
    void Load(int i, std::u16string name, const Chan &fields);

private:
    void Tell(int i, unsigned fields) const;

    ChanTable m_table;
    std::array<std::u16string, ChanCount> m_names;
    std::vector<Watcher> m_watchers;
};
