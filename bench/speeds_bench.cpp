// How long the speeds-and-feeds window takes to open on a large material table: the
// file read, the sort on grade, the grid filled and the first paint, offscreen.
#include "machining/speedswindow.h"
#include "ui/headlessapplication.h"
#include "ui/recordingservices.h"
#include "ui/standalonehost.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>

namespace {

// A table of `count` records with grades in no particular order, as a user's
// accumulated file would be.
std::string materialFile(int count) {
    std::string text;
    std::uint32_t state = 12345;
    for (int i = 0; i < count; ++i) {
        state = state * 1664525u + 1013904223u;
        const std::string grade =
            std::string(1, static_cast<char>('A' + state % 26)) + std::to_string(state % 100000);
        text += "\"Alloy Steel\",\"" + grade +
                "\",\"75\",\"0.003\",\"60\",\"0.0022\",\"Soluble oil; keep the feed up.\"\r\n";
    }
    return text;
}

void BM_OpenSpeedsWindow(benchmark::State& state) {
    QTemporaryDir folder;
    QFile file(QDir(folder.path()).filePath("Mat_SF.Dat"));
    file.open(QIODevice::WriteOnly);
    file.write(QByteArray::fromStdString(materialFile(static_cast<int>(state.range(0)))));
    file.close();
    qm::RecordingServices services(folder.path());
    qm::StandaloneHost host;
    for (auto _ : state) {
        auto window = std::make_unique<qm::SpeedsWindow>(qm::WindowContext{services, host});
        window->show();
        QApplication::processEvents();
        benchmark::DoNotOptimize(window.get());
        state.PauseTiming();
        window.reset();
        QApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenSpeedsWindow)->Arg(63)->Arg(20000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    qm::HeadlessApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
