// SPDX-License-Identifier: GPL-3.0-or-later
#include "schedule/schedule.h"

#include <algorithm>
#include <utility>

namespace {

// A channel's four times under the push rules: a change runs its reaction
// nested inside the call that made it.
class ChanTimes : public TimeSpinnerRow
{
public:
    explicit ChanTimes(Chan &chan)
        : m_fields(chan)
    { }

    std::int16_t Value(TimeSpinner spinner) const override { return TimeField(m_fields, spinner); }

    void SetValue(TimeSpinner spinner, std::int16_t v) override
    {
        if (TimeField(m_fields, spinner) == v)
            return;
        TimeField(m_fields, spinner) = v;
        ReactToTimeChange(*this, spinner);
    }

private:
    Chan &m_fields;
};

} // namespace

unsigned Differences(const ScheduleRow &before, const ScheduleRow &after)
{
    unsigned fields = 0;
    for (TimeSpinner spinner : TimeSpinners)
        if (TimeField(before.Fields, spinner) != TimeField(after.Fields, spinner))
            fields |= ScheduleField::Time(spinner);
    if (before.Fields.ChanMode != after.Fields.ChanMode)
        fields |= ScheduleField::Mode;
    if (before.Fields.LichtAan != after.Fields.LichtAan || before.Fields.LichtUit != after.Fields.LichtUit)
        fields |= ScheduleField::Light;
    if (before.Name != after.Name)
        fields |= ScheduleField::Name;
    return fields;
}

Schedule::Schedule()
{
    for (int i = 1; i <= ChanCount; ++i) {
        m_table[i] = Chan{Unset, Unset, Unset, Unset, ModeAan};
        m_names[std::size_t(i - 1)] = u"Omschrijving";
    }
}

void Schedule::Watch(Watcher watcher)
{
    m_watchers.push_back(std::move(watcher));
}

const ChanTable &Schedule::Table() const
{
    return m_table;
}

const Chan &Schedule::operator[](int i) const
{
    return m_table[i];
}

const std::u16string &Schedule::Name(int i) const
{
    return m_names[std::size_t(i - 1)];
}

ScheduleRow Schedule::Row(int i) const
{
    return {m_table[i], Name(i)};
}

ScheduleRow Schedule::WithTime(int i, TimeSpinner spinner, std::int16_t minute) const
{
    ScheduleRow row = Row(i);
    ChanTimes(row.Fields).SetValue(spinner, std::clamp<std::int16_t>(minute, 0, LastMinute));
    return row;
}

void Schedule::SetRow(int i, const ScheduleRow &row, bool whole)
{
    const unsigned fields = whole ? ScheduleField::All : Differences(Row(i), row);
    m_table[i] = row.Fields;
    m_names[std::size_t(i - 1)] = row.Name;
    if (fields != 0)
        Tell(i, fields);
}

void Schedule::Load(int i, std::u16string name, const Chan &fields)
{
    // In this order a record whose times are in order loads without a push;
    // one out of order comes out ordered by the push rules.
    Chan chan = fields;
    for (TimeSpinner spinner : TimeSpinners)
        TimeField(chan, spinner) = TimeField(m_table[i], spinner);
    ChanTimes times(chan);
    using enum TimeSpinner;
    for (TimeSpinner spinner : {Uit2, Aan2, Uit1, Aan1})
        times.SetValue(spinner, TimeField(fields, spinner));
    for (TimeSpinner spinner : TimeSpinners)
        times.SetValue(spinner, std::max<std::int16_t>(TimeField(chan, spinner), 0));
    m_table[i] = chan;
    m_names[std::size_t(i - 1)] = std::move(name);
    Tell(i, ScheduleField::All | ScheduleField::FromFile);
}

void Schedule::Tell(int i, unsigned fields) const
{
    for (const Watcher &watcher : m_watchers)
        watcher(i, fields);
}
