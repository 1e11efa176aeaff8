// The discs of each ball class as they come out on the match window.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <cstdint>

#include "match/frm_main.h"
#include "match/match_engine.h"
#include "support/ball_colours.h"
#include "support/engine_fixture.h"

namespace tavro::testing {
namespace {

class BallPixels : public ::testing::Test, protected FakeSeams {
 protected:
  BallPixels() : engine(window, matchPlatform(*this), settings, setup) { engine.load(); }

  frmMain window;
  MatchSettings settings;
  FakeSetup setup;
  MatchEngine engine;
};

// A pixel as an Rgb, so a failure prints the colour.
Rgb at(const QImage& shot, int x, int y) {
  const QColor c = shot.pixelColor(x, y);
  return {static_cast<std::uint8_t>(c.red()), static_cast<std::uint8_t>(c.green()),
          static_cast<std::uint8_t>(c.blue())};
}

TEST_F(BallPixels, RingsLieAtTheirRadii) {
  using namespace rgb;
  // Board 0, cell 0 is centred at (90, 355); pixels right of the centre.
  // At +10 runs the black outline.
  struct Case {
    BallCode code;
    std::vector<std::pair<int, Rgb>> offsetAndColour;
  };
  const Case cases[] = {
      {kGreen, {{0, green}, {9, green}, {10, black}}},
      {8, {{0, green}, {5, green}, {7, white}, {9, white}}},
      {kEmptyBall, {{0, black}, {9, white}}},
      {12, {{0, red}, {3, red}, {5, white}, {7, red}, {9, white}}},
      {kSuperEmptyBall, {{0, black}, {5, white}, {7, black}, {9, white}}},
      {kWhiteBall, {{0, white}, {9, white}}},
      {kBlackBall, {{0, grey}, {9, grey}}},
  };
  for (const Case& c : cases) {
    EngineAccess::state(engine).iField[0][0] = c.code;
    engine.fnKomaDisp(0);
    const QImage shot = window.grab().toImage();
    for (auto [dx, colour] : c.offsetAndColour)
      EXPECT_EQ(at(shot, 90 + dx, 355), colour) << "code " << c.code << " at +" << dx;
  }
}

TEST_F(BallPixels, NeighbouringDiscsTouchAndTheLineSeparatesTheEntryRows) {
  EngineAccess::state(engine).iField[1][cellIndex(12, 5)] = kYellow;
  EngineAccess::state(engine).iField[1][cellIndex(13, 5)] = kBlue;
  engine.fnKomaDisp(1);
  window.canvas().setForeColor(rgb::black);
  window.canvas().line(0, 105, 620, 105);
  const QImage shot = window.grab().toImage();
  EXPECT_EQ(at(shot, 495, 115), rgb::yellow);
  EXPECT_EQ(at(shot, 495, 95), rgb::blue);
  EXPECT_EQ(at(shot, 495, 105), rgb::black);
  EXPECT_EQ(at(shot, 0, 105), rgb::black);
}

}  // namespace
}  // namespace tavro::testing
