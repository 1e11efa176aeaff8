// A match window for benchmarks: draws on a given canvas and ignores the
// labels, so only the rules and the drawing are measured.
#pragma once

#include <string>

#include "common/settings.h"
#include "match/match_engine.h"
#include "match/match_screen.h"
#include "support/fake_platform.h"

namespace tavro::bench {

// Drawing that goes nowhere, to time the rules without the painting.
class NullCanvas final : public Canvas {
 public:
  void setForeColor(Rgb) override {}
  void setFillColor(Rgb) override {}
  void circle(int, int, int) override {}
  void line(int, int, int, int) override {}
};

class CanvasScreen final : public MatchScreen {
 public:
  explicit CanvasScreen(Canvas& canvas) : canvas_(canvas) {}
  void setCaption(Ctl, int, const std::string&) override {}
  std::string caption(Ctl, int) const override { return {}; }
  void setControlVisible(Ctl, int, bool) override {}
  void repaintNow(Ctl, int) override {}
  void focusControl(Ctl) override {}
  void showWindow() override {}
  void hideWindow() override {}
  void setTitle(const std::string&) override {}
  Canvas& canvas() override { return canvas_; }

 private:
  Canvas& canvas_;
};

// No special balls and no characters: the benchmarks start no match.
class NoSetup final : public SetupControls {
 public:
  bool checked(SpecialBall) const override { return false; }
  std::string pdmFileEntry(int) const override { return {}; }
};

// A loaded engine over the fake seams, drawing on `canvas`.
struct BenchEngine {
  explicit BenchEngine(Canvas& canvas)
      : screen(canvas),
        engine(screen, MatchPlatform{seams.pump, seams.clock, seams.random, seams.timers}, settings, setup) {
    engine.load();
  }
  CanvasScreen screen;
  testing::FakeSeams seams;
  MatchSettings settings;
  NoSetup setup;
  MatchEngine engine;
};

}  // namespace tavro::bench
