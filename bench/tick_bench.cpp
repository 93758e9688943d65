// One whole tick of the schedule window with the starter file loaded: the
// clock text, sixteen "Nu Aan" boxes, the message and the send check.
#include "frmorvik.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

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
    QTemporaryDir dir;
    if (!QFile::copy(QStringLiteral(TIMERS_EXAMPLES_DIR "/Timers.Ini"), dir.filePath(QStringLiteral("Timers.Ini"))))
        return 1;
    FrmOrvik schedule([] { return now; }, dir.path(), {QStringLiteral("127.0.0.1"), QString(), 0});
    if (!schedule.StartUpError().isEmpty())
        return 1;
    // The benchmark ticks by hand.
    for (QTimer *timer : schedule.findChildren<QTimer *>(Qt::FindDirectChildrenOnly))
        timer->stop();
    schedule.show();
    window = &schedule;

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
