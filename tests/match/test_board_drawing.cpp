// Drawing boards, zones and previews: the discs of each ball class, their
// order, and where each cell is drawn.
#include <gtest/gtest.h>

#include "match/board_geometry.h"
#include "support/ball_colours.h"
#include "support/engine_fixture.h"

namespace tavro::testing {
namespace {

class DrawingTest : public EngineTest {
 protected:
  // Returns a reference to the recorded circles, so a test can empty the list between draws
  // through it as well as read it.
  std::vector<DrawnCircle>& drawn() { return screen.drawing.circles; }
};

TEST_F(DrawingTest, EveryCodeIsItsDiscsInOrder) {
  using namespace rgb;
  // Fill and radius of each disc, the first drawn first, at scale 2.
  const std::vector<Disc> cases[] = {
      {{black, 10}},                                        // 0 empty cell
      {{yellow, 10}},                                       // 1
      {{red, 10}},                                          // 2
      {{green, 10}},                                        // 3
      {{blue, 10}},                                         // 4
      {{white, 10}, {black, 6}},                            // 5 empty ball
      {{white, 10}, {yellow, 6}},                           // 6 shell balls
      {{white, 10}, {red, 6}},                              // 7
      {{white, 10}, {green, 6}},                            // 8
      {{white, 10}, {blue, 6}},                             // 9
      {{white, 10}, {black, 8}, {white, 6}, {black, 4}},    // 10 super empty ball
      {{white, 10}, {yellow, 8}, {white, 6}, {yellow, 4}},  // 11 super shell balls
      {{white, 10}, {red, 8}, {white, 6}, {red, 4}},        // 12
      {{white, 10}, {green, 8}, {white, 6}, {green, 4}},    // 13
      {{white, 10}, {blue, 8}, {white, 6}, {blue, 4}},      // 14
      {{white, 10}},                                        // 15 white ball
      {{grey, 10}},                                         // 16 black ball
  };
  // The table is indexed by ball code, so it needs one entry for each code from 0 to kBlackBall
  // (16); a shorter one would be read past its end below.
  ASSERT_EQ(std::size(cases), 17u);
  for (BallCode code = 0; code <= kBlackBall; ++code) {
    const std::vector<Disc>& discs = cases[code];
    state().iField[1] = Board{};
    // Cell 7 is row 1, column 1. On side 1 that is x = 395 + 20 = 415 and y = 355 - 20 = 335, the
    // centre looked for below.
    state().iField[1][7] = code;
    // Discs left from the previous code have the same centre and would be counted again.
    drawn().clear();
    engine.fnKomaDisp(1);
    std::vector<DrawnCircle> atCell;
    for (const DrawnCircle& d : drawn()) {
      // The whole board is drawn, so the discs of the other 89 cells are passed over; those kept
      // stay in drawing order, which decides what covers what.
      if (d.x == 415 && d.y == 335) atCell.push_back(d);
    }
    // Must stop the test on a mismatch, since the loop below indexes atCell by the expected count.
    ASSERT_EQ(atCell.size(), discs.size()) << "code " << code << " is drawn as " << discs.size() << " discs";
    for (std::size_t i = 0; i < discs.size(); ++i) {
      EXPECT_EQ(atCell[i].radius, discs[i].radius) << "code " << code << ", disc " << i + 1;
      EXPECT_EQ(atCell[i].fill, discs[i].fill) << "code " << code << ", disc " << i + 1;
    }
  }
}

TEST(BoardGeometry, CellsZonesAndPreviewsLieWhereTheyAreDrawn) {
  EXPECT_EQ(boardCellCentre(0, 0), (Point{90, 355}));
  // Cell 77 is row 12, column 5: x = 90 + 5 * 20 = 190, y = 355 - 12 * 20 = 115. Side 1 lies 305
  // further right.
  EXPECT_EQ(boardCellCentre(0, 77), (Point{190, 115}));
  EXPECT_EQ(boardCellCentre(1, 78), (Point{395, 95}));
  EXPECT_EQ(boardCellCentre(1, 89), (Point{495, 75}));
  EXPECT_EQ(zoneCellCentre(0, 0), (Point{90, 45}));
  EXPECT_EQ(zoneCellCentre(1, 11), (Point{495, 25}));
  EXPECT_EQ(previewCentre(0, 0), (Point{250, 80}));
  EXPECT_EQ(previewCentre(1, 1), (Point{330, 60}));
}

TEST_F(DrawingTest, BoardIsDrawnCellByCellFromTheBottomLeft) {
  engine.fnKomaDisp(0);
  ASSERT_EQ(drawn().size(), 90u) << "an empty board is ninety black discs";
  for (int i = 0; i < kCells; ++i) {
    const DrawnCircle& d = drawn()[static_cast<std::size_t>(i)];
    // y shrinks as rows go up: cell 89 (row 14, column 5) is expected at 190, 75.
    EXPECT_EQ((Point{d.x, d.y}), (Point{90 + 20 * (i % 6), 355 - 20 * (i / 6)})) << "cell " << i;
    EXPECT_EQ(d.fill, rgb::black) << "cell " << i;
    EXPECT_EQ(d.radius, 10) << "cell " << i;
  }
}

TEST_F(DrawingTest, BlankZoneKeepsTheZoneArrayAndTheNextDrawShowsThePair) {
  state().iNowKoma[0] = {kRed, kBlue};
  state().iKomaPos[0] = 2;
  state().bVertical[0] = true;
  engine.fnOtiKomaZoneWork(0);
  engine.fnOtiKomaZoneKesi(0);
  // Twelve discs in total for both calls, one for each zone cell.
  ASSERT_EQ(drawn().size(), 12u);
  for (int z = 0; z < kZoneCells; ++z) {
    const DrawnCircle& d = drawn()[static_cast<std::size_t>(z)];
    EXPECT_EQ((Point{d.x, d.y}), (Point{90 + 20 * (z % 6), 45 - 20 * (z / 6)})) << "zone cell " << z;
    EXPECT_EQ(d.fill, rgb::black) << "zone cell " << z;
    EXPECT_EQ(d.radius, 10) << "zone cell " << z << " is blanked as a whole empty cell";
  }
  EXPECT_EQ(state().iOtiKomaZone[0][2], kRed) << "the zone array still holds the pair";
  drawn().clear();
  state().iKomaPos[0] = 4;
  // The position changed with no new fnOtiKomaZoneWork call, so this draw has to lay the pair into
  // the zone again by itself.
  engine.fnOtiKomaZoneDisp(0);
  ASSERT_EQ(drawn().size(), 12u);
  EXPECT_EQ(drawn()[4].fill, rgb::red);
  // An upright pair at position 4 fills zone cells 4 and 4 + 6 = 10. Disc and cell numbers agree
  // because empty cells and plain balls take one disc each.
  EXPECT_EQ(drawn()[10].fill, rgb::blue);
  EXPECT_EQ(drawn()[10].y, 25);
}

TEST_F(DrawingTest, PreviewShowsTheSecondBallAboveTheFirst) {
  state().iNextKoma[1] = {kYellow, kGreen};
  engine.fnNextOtiKomaDisp(1);
  ASSERT_EQ(drawn().size(), 2u);
  EXPECT_EQ(drawn()[0].fill, rgb::yellow);
  EXPECT_EQ((Point{drawn()[0].x, drawn()[0].y}), (Point{330, 80}));
  EXPECT_EQ(drawn()[1].fill, rgb::green);
  // The smaller y is higher on the screen, so the second ball sits 20 above the first.
  EXPECT_EQ((Point{drawn()[1].x, drawn()[1].y}), (Point{330, 60}));
}

}  // namespace
}  // namespace tavro::testing
