// Plays a ten-link chain with the real event loop, clock and timers and
// checks that its pauses wait rather than spin: the process must use well
// under 5 % of one core while the chain runs.
#include <QApplication>
#include <QPainter>
#include <QWidget>
#include <cstdio>
#include <ctime>

#include "bench_boards.h"
#include "bench_screen.h"
#include "common/qt_canvas.h"
#include "common/qt_platform.h"
#include "match/frm_main_layout.h"
#include "match/match_engine.h"
#include "support/engine_access.h"
#include "support/fake_platform.h"

namespace tavro::bench {
namespace {

constexpr double kCpuLimitPercent = 5.0;

double processCpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Shows the picture the chain draws, so the pauses have real repaints to
// deliver, as the match window would.
class CanvasView final : public QWidget {
 public:
  CanvasView()
      : canvas_(kMatchClientWidth, kMatchClientHeight, [this](const QRect& drawn) { update(drawn); }) {
    setFixedSize(kMatchClientWidth, kMatchClientHeight);
  }
  QImageCanvas& canvas() { return canvas_; }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.fillRect(rect(), Qt::darkBlue);
    p.drawImage(0, 0, canvas_.image());
  }

 private:
  QImageCanvas canvas_;
};

// The real pump, counting how often the chain came back to it.
class CountingPump final : public EventPump {
 public:
  void processPendingEvents() override {
    ++yields;
    pump_.processPendingEvents();
  }
  void waitForEvents(double maxSeconds) override {
    ++waits;
    pump_.waitForEvents(maxSeconds);
  }
  int yields = 0;
  int waits = 0;

 private:
  QtEventPump pump_;
};

int run() {
  CanvasView view;
  view.show();
  CanvasScreen screen(view.canvas());
  CountingPump pump;
  QtMonotonicClock clock;
  QtTimerFactory timers;
  testing::ScriptedRandom random;  // no pair is dealt
  MatchSettings settings;
  NoSetup setup;
  MatchEngine engine(screen, MatchPlatform{pump, clock, random, timers}, settings, setup);
  engine.load();
  // No drop of either side may start meanwhile; the focus timer stays on.
  testing::EngineAccess::timer(engine, 1).setEnabled(false);
  testing::EngineAccess::timer(engine, 3).setEnabled(false);

  // Lets the window come up before the measurement starts.
  for (double end = clock.now() + 0.1; clock.now() < end;) pump.waitForEvents(end - clock.now());
  pump.yields = pump.waits = 0;

  testing::EngineAccess::state(engine).iField[0] = tenLinkChainBoard();
  const double wallStart = clock.now();
  const double cpuStart = processCpuSeconds();
  engine.fnDownLoop(0);
  const double cpu = processCpuSeconds() - cpuStart;
  const double wall = clock.now() - wallStart;

  const int links = testing::EngineAccess::state(engine).iRensaCount[0];
  const double percent = wall > 0 ? cpu / wall * 100.0 : 0.0;
  std::printf(
      "chain pause: %d links in %.3f s wall, %.1f ms CPU = %.2f %% of one core "
      "(%d waits, %d yields; limit %.0f %%)\n",
      links, wall, cpu * 1e3, percent, pump.waits, pump.yields, kCpuLimitPercent);

  if (links != kChainBoardLinks) {
    std::fprintf(stderr, "FAIL: the board chained %d times, not %d\n", links, kChainBoardLinks);
    return 1;
  }
  if (wall < kChainBoardLinks * kLinkPause) {
    std::fprintf(stderr, "FAIL: the pauses lasted less than %.1f s\n", kChainBoardLinks * kLinkPause);
    return 1;
  }
  if (percent >= kCpuLimitPercent) {
    std::fprintf(stderr, "FAIL: the pause used %.2f %% of a core, the limit is %.0f %%\n", percent,
                 kCpuLimitPercent);
    return 1;
  }
  return 0;
}

}  // namespace
}  // namespace tavro::bench

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  return tavro::bench::run();
}
