// Any text either loads or stops with an error that names a record and a
// field; a text that loads is written back to one that loads the same.
#include "schedule/windows1252.h"
#include "settings/settingsreader.h"
#include "settings/settingswriter.h"

#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

void Check(bool holds)
{
    if (!holds)
        std::abort();
}

// What the writer makes of a description.
std::string AsWritten(std::string name)
{
    for (char &c : name) {
        if (c == '"')
            c = '\'';
        else if (c == '\r' || c == '\n')
            c = ' ';
    }
    return name;
}

} // namespace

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

    SettingsRecords again;
    Check(!ReadSettings(WriteSettings(records), again).has_value());
    for (std::size_t k = 0; k < records.size(); ++k) {
        Check(again[k].Fields == records[k].Fields);
        Check(again[k].Name == AsWritten(records[k].Name));
    }
    return 0;
}
