// Timing of one whole board redraw onto the window's off-screen picture.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "bench_boards.h"
#include "bench_screen.h"
#include "common/qt_canvas.h"
#include "match/frm_main_layout.h"
#include "match/match_engine.h"
#include "support/fake_platform.h"

namespace tavro::bench {
namespace {

// fnKomaDisp of board 0 as the window runs it, painting into a picture of
// the window's size.
void redraw(benchmark::State& state, const Board& board) {
  QImageCanvas canvas(kMatchClientWidth, kMatchClientHeight);
  BenchEngine bench(canvas);
  MatchEngine& engine = bench.engine;
  engine.state().iField[0] = board;
  for (auto _ : state) {
    engine.fnKomaDisp(0);
    // Hands the picture over as a repaint would, so no painting is left
    // pending outside the timing.
    benchmark::DoNotOptimize(canvas.image().constBits());
  }
}

void BM_RedrawEveryClass(benchmark::State& state) { redraw(state, everyClassBoard()); }
BENCHMARK(BM_RedrawEveryClass)->Unit(benchmark::kMicrosecond);

// The most circles a board redraw can paint: 360.
void BM_RedrawAllSuperShells(benchmark::State& state) { redraw(state, allSuperShellBoard()); }
BENCHMARK(BM_RedrawAllSuperShells)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tavro::bench

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
