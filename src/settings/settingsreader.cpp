// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/settingsreader.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace {

constexpr std::string_view FieldEnds = ",\r\n";

class FieldReader
{
public:
    explicit FieldReader(std::string_view text)
        : m_text(text)
    { }

    // Skips the spaces before a field; false when no field is left.
    bool StartField()
    {
        while (m_pos < m_text.size() && m_text[m_pos] == ' ')
            ++m_pos;
        return m_pos < m_text.size();
    }

    std::string_view TextField()
    {
        if (m_text[m_pos] != '"')
            return RunToFieldEnd();
        const std::size_t open = m_pos + 1;
        const std::size_t close = m_text.find('"', open);
        if (close == std::string_view::npos) {
            m_pos = m_text.size();
            return m_text.substr(open);
        }
        m_pos = close + 1;
        RunToFieldEnd();
        return m_text.substr(open, close - open);
    }

    std::string_view NumericField()
    {
        std::string_view field = RunToFieldEnd();
        while (!field.empty() && field.back() == ' ')
            field.remove_suffix(1);
        return field;
    }

    bool RestHoldsText() const
    {
        return m_text.find_first_not_of(" \r\n", m_pos) != std::string_view::npos;
    }

private:
    // Takes the text up to the next comma or line end, and that end with it.
    std::string_view RunToFieldEnd()
    {
        const std::size_t start = m_pos;
        const std::size_t end = std::min(m_text.find_first_of(FieldEnds, start), m_text.size());
        m_pos = end;
        if (m_pos < m_text.size()) {
            const char ending = m_text[m_pos++];
            if (ending == '\r' && m_pos < m_text.size() && m_text[m_pos] == '\n')
                ++m_pos;
        }
        return m_text.substr(start, end - start);
    }

    std::string_view m_text;
    std::size_t m_pos = 0;
};

// Converts a numeric field to T; 0 on success, else the error's number.
template <typename T> int ConvertNumber(std::string_view field, T &value)
{
    bool negative = false;
    if (!field.empty() && (field.front() == '-' || field.front() == '+')) {
        negative = field.front() == '-';
        field.remove_prefix(1);
    }
    if (field.empty())
        return ErrorTypeMismatch;
    // Every type here fits in 32 bits: past that, more digits only overflow.
    constexpr std::int64_t Cap = std::int64_t{1} << 40;
    std::int64_t magnitude = 0;
    for (const char c : field) {
        if (c < '0' || c > '9')
            return ErrorTypeMismatch;
        if (magnitude < Cap)
            magnitude = magnitude * 10 + (c - '0');
    }
    const std::int64_t number = negative ? -magnitude : magnitude;
    if (number < std::numeric_limits<T>::min() || number > std::numeric_limits<T>::max())
        return ErrorOverflow;
    value = static_cast<T>(number);
    return 0;
}

// A time spinner takes -1..1439, a light spinner 0..100.
bool TimeAccepted(std::int16_t t)
{
    return t >= Unset && t <= LastMinute;
}

bool LichtAccepted(std::uint8_t level)
{
    return level <= LichtHigh;
}

} // namespace

std::optional<SettingsError> ReadSettings(std::string_view text, SettingsRecords &records, bool *more)
{
    FieldReader reader(text);
    for (int i = 1; i <= ChanCount; ++i) {
        SettingsRecord &record = records[static_cast<std::size_t>(i - 1)];
        Chan &fields = record.Fields;

        if (!reader.StartField())
            return MakeSettingsError(ErrorInputPastEnd, i, FieldName);
        record.Name = reader.TextField();

        // Each field is read in turn, and reading stops at the first that fails.
        int error = 0;
        SettingsField at = FieldAan1;
        const auto read = [&](SettingsField field, auto &value) {
            if (error != 0)
                return;
            at = field;
            error = reader.StartField() ? ConvertNumber(reader.NumericField(), value) : ErrorInputPastEnd;
        };
        read(FieldAan1, fields.Aan1);
        read(FieldUit1, fields.Uit1);
        read(FieldAan2, fields.Aan2);
        read(FieldUit2, fields.Uit2);
        read(FieldChanMode, fields.ChanMode);
        read(FieldLichtAan, fields.LichtAan);
        read(FieldLichtUit, fields.LichtUit);
        if (error != 0)
            return MakeSettingsError(error, i, at);

        // The spinners are set in this order, and the first that refuses its value stops the load.
        const struct
        {
            SettingsField field;
            bool accepted;
        } checks[] = {
            {FieldUit2, TimeAccepted(fields.Uit2)},
            {FieldAan2, TimeAccepted(fields.Aan2)},
            {FieldUit1, TimeAccepted(fields.Uit1)},
            {FieldAan1, TimeAccepted(fields.Aan1)},
            {FieldLichtUit, LichtAccepted(fields.LichtUit)},
            {FieldLichtAan, LichtAccepted(fields.LichtAan)},
        };
        for (const auto &check : checks)
            if (!check.accepted)
                return MakeSettingsError(ErrorInvalidValue, i, check.field);
    }
    if (more)
        *more = reader.RestHoldsText();
    return std::nullopt;
}
