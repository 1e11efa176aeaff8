// Timing of one whole board redraw onto the window's off-screen picture,
// against its baseline: the same circles drawn straight through one painter
// (goal: a redraw takes at most a quarter of its baseline).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPainter>
#include <algorithm>
#include <chrono>
#include <vector>

#include "bench_boards.h"
#include "bench_screen.h"
#include "common/qt_canvas.h"
#include "common/qt_colour.h"
#include "match/frm_main_layout.h"
#include "match/match_engine.h"
#include "support/engine_access.h"
#include "support/fake_platform.h"
#include "support/fake_screen.h"

namespace tavro::bench {
namespace {

// The circles fnKomaDisp of board 0 asks for, in order.
std::vector<testing::DrawnCircle> circlesOf(const Board& board) {
  testing::RecordingCanvas recording;
  BenchEngine bench(recording);
  testing::EngineAccess::state(bench.engine).iField[0] = board;
  bench.engine.fnKomaDisp(0);
  return recording.circles;
}

// The baseline: each circle drawn by one painter onto a picture of the
// window's size and format, with the pen and hints of the window's canvas.
class StraightCircles {
 public:
  explicit StraightCircles(const Board& board)
      : circles_(circlesOf(board)),
        picture_(kMatchClientWidth, kMatchClientHeight, QImage::Format_ARGB32_Premultiplied) {
    picture_.fill(Qt::transparent);
  }
  void draw() {
    QPainter p(&picture_);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(Qt::black, 0));
    for (const testing::DrawnCircle& c : circles_) {
      p.setBrush(toQColor(c.fill));
      p.drawEllipse(QPoint(c.x, c.y), c.radius, c.radius);
    }
  }
  const QImage& picture() const { return picture_; }

 private:
  std::vector<testing::DrawnCircle> circles_;
  QImage picture_;
};

// fnKomaDisp of board 0 as the window runs it. Taking the picture, as a
// repaint would, leaves no painting pending outside the timing.
class WindowRedraw {
 public:
  explicit WindowRedraw(const Board& board)
      : canvas_(kMatchClientWidth, kMatchClientHeight), bench_(canvas_) {
    testing::EngineAccess::state(bench_.engine).iField[0] = board;
  }
  void draw() {
    bench_.engine.fnKomaDisp(0);
    benchmark::DoNotOptimize(canvas_.image().constBits());
  }

 private:
  QImageCanvas canvas_;
  BenchEngine bench_;
};

// Seconds a call, the best of several batches of about 20 ms each.
template <typename Draw>
double secondsPerCall(Draw& drawer) {
  using Clock = std::chrono::steady_clock;
  drawer.draw();
  int calls = 1;
  for (;;) {
    const auto start = Clock::now();
    for (int i = 0; i < calls; ++i) drawer.draw();
    if (Clock::now() - start > std::chrono::milliseconds(20)) break;
    calls *= 2;
  }
  double best = 1e9;
  for (int batch = 0; batch < 5; ++batch) {
    const auto start = Clock::now();
    for (int i = 0; i < calls; ++i) drawer.draw();
    best = std::min(best, std::chrono::duration<double>(Clock::now() - start).count() / calls);
  }
  return best;
}

// Every benchmark reports its time over the baseline's for the same board,
// both measured here side by side (the baseline itself shows 1).
template <typename Draw>
void timeDrawing(benchmark::State& state, const Board& board) {
  Draw drawer(board);
  for (auto _ : state) drawer.draw();
  StraightCircles baseline(board);
  state.counters["vs_straight"] = secondsPerCall(drawer) / secondsPerCall(baseline);
}

void BM_StraightCirclesEveryClass(benchmark::State& state) {
  timeDrawing<StraightCircles>(state, everyClassBoard());
}
BENCHMARK(BM_StraightCirclesEveryClass)->Unit(benchmark::kMicrosecond);

void BM_RedrawEveryClass(benchmark::State& state) { timeDrawing<WindowRedraw>(state, everyClassBoard()); }
BENCHMARK(BM_RedrawEveryClass)->Unit(benchmark::kMicrosecond);

// The most circles a board redraw can paint: 360.
void BM_StraightCirclesAllSuperShells(benchmark::State& state) {
  timeDrawing<StraightCircles>(state, allSuperShellBoard());
}
BENCHMARK(BM_StraightCirclesAllSuperShells)->Unit(benchmark::kMicrosecond);

void BM_RedrawAllSuperShells(benchmark::State& state) {
  timeDrawing<WindowRedraw>(state, allSuperShellBoard());
}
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
