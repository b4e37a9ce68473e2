// How long a large bolt-hole pattern takes from Calc to the repainted window: it
// should take at most half a frame (8 ms) of the event loop.
#include "toolpath/bolthole.h"
#include "toolpath/boltholewindow.h"
#include "ui/headlessapplication.h"
#include "ui/recordingservices.h"
#include "ui/standalonehost.h"
#include "ui/windowhost.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDir>
#include <QLineEdit>

#include <benchmark/benchmark.h>

namespace {

void fill(qm::BoltHoleWindow& window, int holes) {
    const std::pair<const char*, QString> entries[] = {
        {"txtxcentre", " 0.0000 "}, {"txtycentre", " 0.0000 "},
        {"txtradius", " 2.0000 "},  {"txtnumholes", QString::number(holes)},
        {"txtstart", " 0.0000 "},   {"txtend", "0"}};
    for (const auto& [name, text] : entries)
        window.findChild<QLineEdit*>(name)->setText(text);
}

void BM_PatternLogic(benchmark::State& state) {
    const qm::BoltHoleFields fields{"0", "0", "2", std::to_string(state.range(0)), "0", "0"};
    for (auto _ : state)
        benchmark::DoNotOptimize(qm::Calc(fields));
}
BENCHMARK(BM_PatternLogic)->Arg(1000)->Unit(benchmark::kMillisecond);

// Counts the paints of the controls it watches.
class PaintCounter : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

// Runs the event loop until nothing more is posted: the grid's layout and the paints.
void settle() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

// Calc on the shown window: the logic, the grid filled and the drawing made; with
// `paint` also the event loop until both the grid's rows and the drawing are painted.
void runWindowCalc(benchmark::State& state, bool paint) {
    qm::RecordingServices services(QDir::tempPath());
    qm::StandaloneHost host;
    qm::BoltHoleWindow window(qm::WindowContext{services, host});
    window.show();
    settle();
    PaintCounter rows;
    PaintCounter drawing;
    window.findChild<QAbstractItemView*>("MSFlexGrid1")->viewport()->installEventFilter(&rows);
    window.findChild<QWidget*>("pctpoints")->installEventFilter(&drawing);
    for (auto _ : state) {
        state.PauseTiming();
        fill(window, static_cast<int>(state.range(0)));
        settle();
        rows.paints = 0;
        drawing.paints = 0;
        state.ResumeTiming();
        window.Calc();
        if (!paint)
            state.PauseTiming();
        settle();
        if (!paint)
            state.ResumeTiming();
        if (paint && (rows.paints == 0 || drawing.paints == 0))
            state.SkipWithError("the window was not painted");
    }
}

void BM_WindowCalc(benchmark::State& state) {
    runWindowCalc(state, false);
}
BENCHMARK(BM_WindowCalc)->Arg(1000)->Unit(benchmark::kMillisecond);

void BM_CalcFillDrawPaint(benchmark::State& state) {
    runWindowCalc(state, true);
}
BENCHMARK(BM_CalcFillDrawPaint)->Arg(1000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    qm::HeadlessApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
