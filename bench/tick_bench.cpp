// SPDX-License-Identifier: GPL-3.0-or-later
// One whole tick of the schedule window with the starter file loaded: the
// clock text, sixteen "Nu Aan" boxes, the message and the send check.
#include "starterwindow.h"

#include <QApplication>

#include <benchmark/benchmark.h>

namespace {

FrmOrvik *window = nullptr;
ClockTime now{7, 0, 0};

void Advance()
{
    now.second = (now.second + 1) % 60;
    if (now.second == 0)
        now.minute = (now.minute + 1) % 60;
}

void BM_Tick(benchmark::State &state)
{
    for (auto _ : state) {
        Advance();
        window->Tick();
    }
}
BENCHMARK(BM_Tick);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const StarterWindow starter([] { return now; });
    window = starter.Window();
    if (!window)
        return 1;

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
