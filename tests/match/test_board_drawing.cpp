// Drawing boards, zones and previews: the discs of each ball class, their
// order, and where each cell is drawn.
#include <gtest/gtest.h>

#include "match/board_geometry.h"
#include "support/engine_fixture.h"

namespace tavro::testing {
namespace {

// Runs the engine's drawing calls against a screen that records circles, then checks their
// centres, radii, fill colours and order. Each test sets the match state, calls one or more
// drawing methods and reads the recorded list, clearing it first where an earlier draw would get
// in the way. The expected centres come from fixed numbers, which also pin the geometry functions,
// or from boardCellCentre.
struct Disc {
  int colourIndex, radius;
};

class DrawingTest : public EngineTest {
 protected:
  std::vector<DrawnCircle>& drawn() { return screen.drawing.circles; }
};

TEST_F(DrawingTest, EachBallClassIsItsDiscsInOrder) {
  struct Case {
    BallCode code;
    std::vector<Disc> discs;
  };
  // Discs are listed in drawing order, largest first, since a later one covers the middle of those
  // before it. Code 10 is thus four discs whose colours alternate between entries 10 and 17.
  const Case cases[] = {
      {0, {{0, 10}}},
      {3, {{3, 10}}},
      {5, {{17, 10}, {5, 6}}},
      {7, {{17, 10}, {7, 6}}},
      {10, {{17, 10}, {10, 8}, {17, 6}, {10, 4}}},
      {14, {{17, 10}, {14, 8}, {17, 6}, {14, 4}}},
      {15, {{15, 10}}},
      {16, {{16, 10}}},
  };
  for (const Case& c : cases) {
    state().iField[1] = Board{};
    state().iField[1][7] = c.code;
    drawn().clear();
    engine.fnKomaDisp(1);
    std::vector<DrawnCircle> atCell;
    for (const DrawnCircle& d : drawn()) {
      // The call draws the other cells too, so only circles centred on cell 7 count. That is row
      // 1, column 1 of board 1: x = 395 + 20 and y = 355 - 20.
      if (d.x == 415 && d.y == 335) atCell.push_back(d);
    }
    ASSERT_EQ(atCell.size(), c.discs.size()) << c.code;
    for (std::size_t i = 0; i < c.discs.size(); ++i) {
      EXPECT_EQ(atCell[i].radius, c.discs[i].radius) << c.code;
      EXPECT_EQ(atCell[i].fill, lColor[static_cast<std::size_t>(c.discs[i].colourIndex)]) << c.code;
    }
  }
}

// Cells are 20 apart, six to a row, and y shrinks going up. Cell 77 is row 12, column 5, so its
// centre is 90 + 100 and 355 - 240.
TEST(BoardGeometry, CellsZonesAndPreviewsLieWhereTheyAreDrawn) {
  EXPECT_EQ(boardCellCentre(0, 0), (Point{90, 355}));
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
    const Point centre = boardCellCentre(0, i);
    EXPECT_EQ(drawn()[static_cast<std::size_t>(i)].x, centre.x);
    EXPECT_EQ(drawn()[static_cast<std::size_t>(i)].y, centre.y);
    EXPECT_EQ(drawn()[static_cast<std::size_t>(i)].fill, kBlack);
  }
}

TEST_F(DrawingTest, BlankZoneKeepsTheZoneArrayAndTheNextDrawShowsThePair) {
  state().iNowKoma[0] = {kRed, kBlue};
  state().iKomaPos[0] = 2;
  state().bVertical[0] = true;
  engine.fnOtiKomaZoneWork(0);
  engine.fnOtiKomaZoneKesi(0);
  // Both calls together leave just one black disc for each of the twelve zone cells.
  ASSERT_EQ(drawn().size(), 12u);
  for (const DrawnCircle& d : drawn()) EXPECT_EQ(d.fill, kBlack);
  EXPECT_EQ(state().iOtiKomaZone[0][2], kRed) << "the zone array still holds the pair";
  drawn().clear();
  // Only the position changes here, so the draw must place the pair anew. The second ball stands
  // one row above the first, at 4 + 6 = 10. Plain balls and empty cells take one disc each, so a
  // circle's index equals its cell.
  state().iKomaPos[0] = 4;
  engine.fnOtiKomaZoneDisp(0);
  EXPECT_EQ(drawn()[4].fill, lColor[kRed]);
  EXPECT_EQ(drawn()[10].fill, lColor[kBlue]);
  EXPECT_EQ(drawn()[10].y, 25);
}

TEST_F(DrawingTest, PreviewShowsTheSecondBallAboveTheFirst) {
  state().iNextKoma[1] = {kYellow, kGreen};
  engine.fnNextOtiKomaDisp(1);
  ASSERT_EQ(drawn().size(), 2u);
  EXPECT_EQ(drawn()[0].fill, lColor[kYellow]);
  EXPECT_EQ(drawn()[0].y, 80);
  EXPECT_EQ(drawn()[1].fill, lColor[kGreen]);
  EXPECT_EQ(drawn()[1].y, 60);
}

}  // namespace
}  // namespace tavro::testing
