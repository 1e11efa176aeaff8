// The discs of each ball class as they come out on the match window.
#include <gtest/gtest.h>

#include <QImage>

#include "common/qt_colour.h"
#include "match/frm_main.h"
#include "match/match_engine.h"
#include "support/engine_fixture.h"

namespace tavro::testing {
namespace {

class BallPixels : public ::testing::Test, protected FakeSeams {
 protected:
  BallPixels() : engine(window, matchPlatform(*this), settings, setup) { engine.load(); }
  QColor pixelAt(int x, int y) { return window.grab().toImage().pixelColor(x, y); }

  frmMain window;
  MatchSettings settings;
  FakeSetup setup;
  MatchEngine engine;
};

QColor colourOf(int index) { return toQColor(lColor[static_cast<std::size_t>(index)]); }

TEST_F(BallPixels, RingsLieAtTheirRadii) {
  // Board 0, cell 0 is centred at (90, 355); pixels right of the centre.
  struct Case {
    BallCode code;
    std::vector<std::pair<int, int>> offsetAndColourIndex;
  };
  const Case cases[] = {
      {kGreen, {{0, kGreen}, {9, kGreen}, {10, -1}}},
      {8, {{0, 8}, {5, 8}, {7, kRingColourIndex}, {9, kRingColourIndex}}},
      {kEmptyBall, {{0, 0}, {9, kRingColourIndex}}},
      {12, {{0, 12}, {3, 12}, {5, kRingColourIndex}, {7, 12}, {9, kRingColourIndex}}},
      {kSuperEmptyBall, {{0, 0}, {5, kRingColourIndex}, {7, 0}, {9, kRingColourIndex}}},
      {kWhiteBall, {{0, kWhiteBall}, {9, kWhiteBall}}},
      {kBlackBall, {{0, kBlackBall}, {9, kBlackBall}}},
  };
  for (const Case& c : cases) {
    EngineAccess::state(engine).iField[0][0] = c.code;
    engine.fnKomaDisp(0);
    const QImage shot = window.grab().toImage();
    for (auto [dx, index] : c.offsetAndColourIndex) {
      const QColor expected = index < 0 ? QColor(Qt::black) : colourOf(index);
      EXPECT_EQ(shot.pixelColor(90 + dx, 355), expected) << "code " << c.code << " at +" << dx;
    }
  }
}

TEST_F(BallPixels, NeighbouringDiscsTouchAndTheLineSeparatesTheEntryRows) {
  EngineAccess::state(engine).iField[1][cellIndex(12, 5)] = kYellow;
  EngineAccess::state(engine).iField[1][cellIndex(13, 5)] = kBlue;
  engine.fnKomaDisp(1);
  window.canvas().setForeColor(kBlack);
  window.canvas().line(0, 105, 620, 105);
  const QImage shot = window.grab().toImage();
  EXPECT_EQ(shot.pixelColor(495, 115), colourOf(kYellow));
  EXPECT_EQ(shot.pixelColor(495, 95), colourOf(kBlue));
  EXPECT_EQ(shot.pixelColor(495, 105), QColor(Qt::black));
  EXPECT_EQ(shot.pixelColor(0, 105), QColor(Qt::black));
}

}  // namespace
}  // namespace tavro::testing
