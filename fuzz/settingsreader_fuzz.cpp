// SPDX-License-Identifier: GPL-3.0-or-later
// Any text either loads or stops with an error that names a record and a
// field; what loads, written, read and written again, comes out the same,
// and no record is written longer than its description and the frame.
#include "check.h"
#include "schedule/windows1252.h"
#include "settings/settingsreader.h"
#include "settings/settingswriter.h"

#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char *>(data), size);

    // Every byte of a description shows as one character and is written back as it was.
    Check(EncodeWindows1252(DecodeWindows1252(text)) == text);

    SettingsRecords records;
    if (const auto error = ReadSettings(text, records)) {
        Check(error->Record >= 1 && error->Record <= ChanCount);
        Check(error->Field >= FieldName && error->Field <= FieldLichtUit);
        Check(error->Text != SettingsErrorText(0));
        return 0;
    }

    const std::string written = WriteSettings(records);
    std::size_t described = 0;
    for (const SettingsRecord &record : records)
        described += record.Name.size();
    Check(written.size() <= described + ChanCount * MaxRecordFrame);
    SettingsRecords again;
    Check(!ReadSettings(written, again).has_value());
    Check(WriteSettings(again) == written);
    for (std::size_t k = 0; k < records.size(); ++k)
        Check(again[k].Fields == records[k].Fields);
    return 0;
}
