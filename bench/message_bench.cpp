// SPDX-License-Identifier: GPL-3.0-or-later
// How much one rebuild of the schedule message costs, and that it allocates
// nothing once the message has reached its longest.
#include "link/schedulemessage.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <new>

namespace {

std::atomic<long> allocations{0};

ChanTable TableIn(std::int32_t mode)
{
    ChanTable table;
    for (int i = 1; i <= ChanCount; ++i)
        table[i] = Chan{420, 510, 1080, 1380, mode};
    return table;
}

void Rebuild(benchmark::State &state, std::int32_t mode)
{
    const ChanTable table = TableIn(mode);
    std::string message;
    MakeMessage(table, message);
    const long before = allocations;
    for (auto _ : state) {
        MakeMessage(table, message);
        benchmark::DoNotOptimize(message.data());
        benchmark::ClobberMemory();
    }
    state.counters["allocations"]
        = benchmark::Counter(double(allocations - before), benchmark::Counter::kAvgIterations);
    state.counters["length"] = double(message.size());
}

void BM_RebuildAllTimer(benchmark::State &state)
{
    Rebuild(state, ModeTimer);
}
BENCHMARK(BM_RebuildAllTimer);

void BM_RebuildAllOn(benchmark::State &state)
{
    Rebuild(state, ModeAan);
}
BENCHMARK(BM_RebuildAllOn);

// The message grows to its longest, shrinks and grows again, as a user's
// mode changes make it; after the first build nothing may be allocated.
bool RebuildsWithoutAllocating()
{
    const ChanTable tables[] = {TableIn(ModeTimer), TableIn(ModeAan), TableIn(ModeLicht), TableIn(ModeUit)};
    std::string message;
    MakeMessage(tables[0], message);
    const long before = allocations;
    for (int round = 0; round < 1000; ++round)
        for (const ChanTable &table : tables)
            MakeMessage(table, message);
    const long made = allocations - before;
    std::printf("allocations in 4000 rebuilds after the first: %ld\n", made);
    return made == 0;
}

} // namespace

// Counting replacements of the global allocation functions. Once inlined, GCC
// pairs the builtin new with the free below and warns of a mismatch that is not there.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void *operator new(std::size_t size)
{
    ++allocations;
    if (void *memory = std::malloc(size == 0 ? 1 : size))
        return memory;
    throw std::bad_alloc();
}

void operator delete(void *memory) noexcept
{
    std::free(memory);
}

void operator delete(void *memory, std::size_t) noexcept
{
    std::free(memory);
}

int main(int argc, char **argv)
{
    if (!RebuildsWithoutAllocating())
        return 1;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
