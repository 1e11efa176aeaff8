// The discs the window shows are pixel for pixel those of the same circles
// drawn one by one: for every ball code, the empty cell, the zones, the
// previews, the line, at the picture's edges and where discs overlap.
#include <gtest/gtest.h>

#include <QImage>
#include <memory>
#include <string>
#include <vector>

#include "common/qt_canvas.h"
#include "match/board_geometry.h"
#include "match/frm_main.h"
#include "match/match_engine.h"
#include "support/engine_fixture.h"

namespace tavro::testing {
namespace {

// Empty when both pictures match; else how many pixels differ and the first.
std::string differences(const QImage& shown, const QImage& expected) {
  if (shown.size() != expected.size()) return "the pictures differ in size";
  int count = 0;
  std::string first;
  for (int y = 0; y < shown.height(); ++y) {
    for (int x = 0; x < shown.width(); ++x) {
      if (shown.pixel(x, y) == expected.pixel(x, y)) continue;
      if (count++ == 0)
        first = " pixels differ, the first at (" + std::to_string(x) + ", " + std::to_string(y) + ")";
    }
  }
  return count == 0 ? std::string() : std::to_string(count) + first;
}

// A loaded engine drawing on a real match window.
struct WindowEngine {
  WindowEngine() : engine(window, matchPlatform(seams), settings, setup) { engine.load(); }
  QImage shot() { return window.grab().toImage().convertToFormat(QImage::Format_RGB32); }
  FakeSeams seams;
  frmMain window;
  MatchSettings settings;
  FakeSetup setup;
  MatchEngine engine;
};

class DrawingIdentity : public EngineTest {
 protected:
  void setAll(MatchState& s, BallCode code) {
    const auto next = static_cast<BallCode>((code + 1) % (kBlackBall + 1));
    for (int p = 0; p < 2; ++p) {
      s.iField[p].fill(code);
      s.iNowKoma[p] = {code, next};
      s.iKomaPos[p] = static_cast<std::int16_t>(code % 5);
      s.bVertical[p] = code % 2 == 0;
      s.iNextKoma[p] = {next, code};
    }
  }
  // The line, both boards, zone 0 with its pair, zone 1 blank, both
  // previews: everything the match draws.
  static void drawEverything(MatchEngine& e, Canvas& canvas) {
    canvas.setForeColor(kBlack);
    canvas.line(kSeparatorFrom.x, kSeparatorFrom.y, kSeparatorTo.x, kSeparatorTo.y);
    e.fnKomaDisp(0);
    e.fnKomaDisp(1);
    e.fnOtiKomaZoneDisp(0);
    e.fnOtiKomaZoneKesi(1);
    e.fnNextOtiKomaDisp(0);
    e.fnNextOtiKomaDisp(1);
  }
  // Replays what the recording engine drew as circles and lines one by one,
  // the lines first as they were drawn first.
  void replayStraight(Canvas& canvas) {
    for (const auto& l : screen.drawing.lines) canvas.line(l[0], l[1], l[2], l[3]);
    for (const DrawnCircle& c : screen.drawing.circles) {
      canvas.setForeColor(c.fore);
      canvas.setFillColor(c.fill);
      canvas.circle(c.x, c.y, c.radius);
    }
    screen.drawing.circles.clear();
    screen.drawing.lines.clear();
  }
};

TEST_F(DrawingIdentity, WindowShowsEveryCodeAsItsCirclesDrawnOneByOne) {
  WindowEngine drawn, straight;
  for (BallCode code = 0; code <= kBlackBall; ++code) {
    setAll(state(), code);
    setAll(EngineAccess::state(drawn.engine), code);
    drawEverything(engine, screen.canvas());
    drawEverything(drawn.engine, drawn.window.canvas());
    replayStraight(straight.window.canvas());
    // Each code is drawn over the one before, as a match paints over its
    // own discs.
    EXPECT_EQ(differences(drawn.shot(), straight.shot()), "") << "code " << code;
  }
}

// Stacks drawn in turn on one canvas, so the cache is warm with the stacks
// before: each case differs from an earlier one in one thing only.
TEST(DiscStacks, AreTheirCirclesDrawnOneByOneAtEdgesOverlapsAndEveryChange) {
  const Rgb red{255, 0, 0}, blue{0, 0, 255}, grey{128, 128, 128};
  struct Case {
    const char* what;
    int x, y;
    Rgb fore;
    std::vector<Disc> stack;
  };
  const std::vector<Disc> superShell = {{kWhite, 10}, {red, 8}, {kWhite, 6}, {red, 4}};
  const Case cases[] = {
      {"in the middle", 30, 20, kBlack, superShell},
      {"cut by the left edge", 3, 20, kBlack, superShell},
      {"cut by the top left corner", -4, -2, kBlack, superShell},
      {"cut by the right edge", 57, 20, kBlack, superShell},
      {"cut by the bottom edge", 30, 38, kBlack, superShell},
      {"all outside", 90, 90, kBlack, superShell},
      {"overlapping the first by one pixel", 50, 20, kBlack, superShell},
      {"overlapping the first by half", 35, 25, kBlack, superShell},
      {"another outline colour", 15, 12, grey, superShell},
      {"another fill colour", 45, 12, kBlack, {{kWhite, 10}, {blue, 8}, {kWhite, 6}, {red, 4}}},
      {"another radius", 20, 30, kBlack, {{kWhite, 10}, {red, 7}, {kWhite, 6}, {red, 4}}},
      {"the same discs in another order", 40, 30, kBlack, {{red, 8}, {kWhite, 10}, {red, 4}, {kWhite, 6}}},
      {"one disc fewer", 25, 20, kBlack, {{kWhite, 10}, {red, 8}, {kWhite, 6}}},
      {"a larger disc over a smaller one", 30, 10, kBlack, {{red, 4}, {blue, 9}}},
      {"more discs than a stamp holds",
       35,
       15,
       kBlack,
       {{kWhite, 12}, {red, 10}, {kWhite, 8}, {red, 6}, {blue, 3}}},
      {"a single pixel", 10, 35, red, {{blue, 0}}},
  };
  QImageCanvas stacks(60, 40), straight(60, 40);
  // Something to lay the stacks over: their clear corners must keep it.
  for (Canvas* c : {static_cast<Canvas*>(&stacks), static_cast<Canvas*>(&straight)}) {
    c->setForeColor(blue);
    for (int y = 0; y < 40; y += 3) c->line(0, y, 59, y);
  }
  for (const Case& c : cases) {
    stacks.setForeColor(c.fore);
    stacks.discs(c.x, c.y, c.stack);
    straight.setForeColor(c.fore);
    straight.Canvas::discs(c.x, c.y, c.stack);
    EXPECT_EQ(differences(stacks.image(), straight.image()), "") << c.what;
  }
  // A circle after a stack takes the stack's last fill colour.
  stacks.circle(30, 20, 3);
  straight.circle(30, 20, 3);
  EXPECT_EQ(differences(stacks.image(), straight.image()), "") << "a circle after a stack";
}

}  // namespace
}  // namespace tavro::testing
