// SPDX-License-Identifier: GPL-3.0-or-later
// The plain codecs on full inputs: the settings reader and writer on a file
// of sixteen records, and the simulator's decoder on the longest message.
#include "link/schedulemessage.h"
#include "messagedecoder.h"
#include "settings/settingsreader.h"
#include "settings/settingswriter.h"

#include <benchmark/benchmark.h>

namespace {

SettingsRecords FullRecords()
{
    SettingsRecords records;
    for (int i = 1; i <= ChanCount; ++i)
        records[std::size_t(i - 1)]
            = {"Channel " + std::to_string(i) + ", living room", Chan{420, 480, 1080, 1380, ModeTimer, 30, 70}};
    return records;
}

void BM_ReadSettings(benchmark::State &state)
{
    const std::string text = WriteSettings(FullRecords());
    SettingsRecords records;
    for (auto _ : state)
        benchmark::DoNotOptimize(ReadSettings(text, records));
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(text.size()));
}
BENCHMARK(BM_ReadSettings);

void BM_WriteSettings(benchmark::State &state)
{
    const SettingsRecords records = FullRecords();
    for (auto _ : state)
        benchmark::DoNotOptimize(WriteSettings(records));
}
BENCHMARK(BM_WriteSettings);

void BM_DecodeMessage(benchmark::State &state)
{
    ChanTable table;
    for (int i = 1; i <= ChanCount; ++i)
        table[i] = Chan{420, 480, 1080, 1380, ModeTimer};
    std::string message;
    MakeMessage(table, message);
    for (auto _ : state)
        benchmark::DoNotOptimize(DecodeMessage(message));
}
BENCHMARK(BM_DecodeMessage);

} // namespace

BENCHMARK_MAIN();
