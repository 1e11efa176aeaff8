// A whole computer move through the match engine: the tick, the turn
// guard, the zone shown before the drop, and the drop in the chosen order.
#include <gtest/gtest.h>

#include <stdexcept>

#include "match/board_geometry.h"
#include "opponent/column_survey.h"
#include "opponent/computer_player.h"
#include "support/board_picture.h"
#include "support/engine_fixture.h"

namespace tavro::testing {
namespace {

constexpr BallCode Y = kYellow, R = kRed, G = kGreen, B = kBlue;

// Column i holds filler below a top ball of code top[i], height[i] high.
Board columnsBoard(const std::array<BallCode, kColumns>& top, const std::array<int, kColumns>& height) {
  Board board{};
  for (int i = 0; i < kColumns; ++i) {
    const int h = height[static_cast<std::size_t>(i)];
    for (int row = 0; row < h; ++row) {
      board[static_cast<std::size_t>(cellIndex(row, i))] =
          row == h - 1 ? top[static_cast<std::size_t>(i)] : kEmptyBall;
    }
  }
  return board;
}

// Every column at 12 or more and no two neighbours both at 12: only the
// first ball's own code against the tops can still take a column.
Board highBoard() { return columnsBoard({R, G, B, G, 12, B}, {12, 13, 12, 13, 12, 13}); }

class ComputerMoveTest : public EngineTest {
 protected:
  ComputerMoveTest() {
    attachComputerPlayer(engine);
    timer(1).setInterval(900);
    timer(1).setEnabled(true);
    state().iNextKoma[1] = {B, B};
    pump.onYield = [this] { failOnRunaway(); };
  }
  // A search that never ends fails the test instead of hanging it.
  void failOnRunaway() const {
    if (pump.yields > 2000) throw std::runtime_error("the search does not end");
  }
  void deal(Pair pair) {
    state().iNowKoma[1] = pair;
    state().iKomaPos[1] = 2;
    state().bVertical[1] = true;
  }
  BallCode cell(int row, int column) const {
    return engine.state().iField[1][static_cast<std::size_t>(cellIndex(row, column))];
  }
  int ballsOnBoard() const {
    int n = 0;
    for (BallCode c : engine.state().iField[1]) n += c != kNoBall;
    return n;
  }
  // Fill colour of the last disc drawn at the centre of zone cell z of side 1.
  Rgb lastZoneFill(int z) const {
    const Point centre = zoneCellCentre(1, z);
    Rgb fill{};
    for (const DrawnCircle& c : screen.drawing.circles) {
      if (c.x == centre.x && c.y == centre.y) fill = c.fill;
    }
    return fill;
  }
};

TEST_F(ComputerMoveTest, PairShowsAtItsPlaceBeforeItDropsAndATickMeanwhileIsLost) {
  deal({R, Y});  // empty board: two empty columns, red at column 0
  struct AtFirstYield {
    bool seen = false, guard = false;
    int balls = -1;
    Zone zone{};
    Rgb drawn0{}, drawn1{}, drawn2{};
  } at;
  pump.onYield = [&] {
    if (at.seen) return;
    at.seen = true;
    at.guard = state().bTurnRunning[1];
    at.balls = ballsOnBoard();
    at.zone = state().iOtiKomaZone[1];
    at.drawn0 = lastZoneFill(0);
    at.drawn1 = lastZoneFill(1);
    at.drawn2 = lastZoneFill(2);
    timer(1).tick();  // comes during the move: must start nothing
  };
  screen.drawing.circles.clear();
  timer(1).tick();

  ASSERT_TRUE(at.seen);
  EXPECT_TRUE(at.guard);
  EXPECT_EQ(at.balls, 0) << "not dropped yet";
  Zone zone{};
  zone[0] = R;
  zone[1] = Y;
  EXPECT_EQ(at.zone, zone);
  EXPECT_EQ(at.drawn0, (Rgb{255, 0, 0})) << "red";
  EXPECT_EQ(at.drawn1, (Rgb{255, 255, 0})) << "yellow";
  EXPECT_EQ(at.drawn2, (Rgb{0, 0, 0})) << "the zone was drawn whole, the new pair's old place blank";

  EXPECT_FALSE(state().bTurnRunning[1]);
  EXPECT_EQ(ballsOnBoard(), 2) << "the tick during the move was lost, not queued";
  EXPECT_EQ(cell(0, 0), R);
  EXPECT_EQ(cell(0, 1), Y);

  pump.onYield = [this] { failOnRunaway(); };
  timer(1).tick();
  EXPECT_EQ(ballsOnBoard(), 4) << "the next tick after the move starts a new one";
}

TEST_F(ComputerMoveTest, DropsInTheOrderTheChoiceLeft) {
  struct Case {
    const char* what;
    Board board;
    Pair dealt;
    int lowerRow, lowerColumn, upperRow, upperColumn;  // where the first and second ball land
    Pair landed;
  };
  const Case cases[] = {
      {"horizontal, swapped: green drops into column 0",
       boardFromPicture({"G Y . . . ."}),
       {Y, G},
       1,
       0,
       1,
       1,
       {G, Y}},
      {"vertical, swapped: red below, yellow above",
       boardFromPicture({"G G G R G G"}),
       {Y, R},
       1,
       3,
       2,
       3,
       {R, Y}},
      {"vertical as found", boardFromPicture({"G G G Y G G"}), {Y, R}, 1, 3, 2, 3, {Y, R}},
  };
  for (const Case& c : cases) {
    state().iField[1] = c.board;
    deal(c.dealt);
    timer(1).tick();
    EXPECT_EQ(cell(c.lowerRow, c.lowerColumn), c.landed[0]) << c.what;
    EXPECT_EQ(cell(c.upperRow, c.upperColumn), c.landed[1]) << c.what;
  }
}

TEST_F(ComputerMoveTest, ChoiceLeavesExactlyThePairInTheZone) {
  struct Case {
    const char* what;
    Board board;
    Pair dealt;
    int first, second;  // zone cells
    Pair shown;
  };
  const Case cases[] = {
      {"strategy 4, horizontal", Board{}, {R, Y}, 0, 1, {R, Y}},
      {"strategy 1, vertical", Board{}, {Y, Y}, 0, 6, {Y, Y}},
      {"strategy 2, second pass", boardFromPicture({"G Y . . . ."}), {Y, G}, 0, 1, {G, Y}},
      {"strategy 9, first ball's own code", highBoard(), {7, Y}, 4, 10, {7, Y}},
  };
  for (const Case& c : cases) {
    state().iField[1] = c.board;
    deal(c.dealt);
    state().iOtiKomaZone[1].fill(9);  // whatever an earlier move left
    fnAttackWork(EngineAccess::computerView(engine));
    Zone zone{};
    zone[static_cast<std::size_t>(c.first)] = c.shown[0];
    zone[static_cast<std::size_t>(c.second)] = c.shown[1];
    EXPECT_EQ(state().iOtiKomaZone[1], zone) << c.what;
    EXPECT_EQ(state().iNowKoma[1], c.shown) << c.what;
    EXPECT_EQ(pump.yields, 0) << c.what << ": the survey and the ladder never yield";
  }
}

TEST_F(ComputerMoveTest, SurveyIsTakenForEachMove) {
  state().iField[1] = boardFromPicture({"4 . . . . .", "8 . 12 . . ."});
  deal({Y, R});
  fnAttackWork(EngineAccess::computerView(engine));
  EXPECT_EQ(state().iTopKoma, (ColumnValues{4, 0, 7, 0, 0, 0}));
  EXPECT_EQ(state().iHeight, (ColumnValues{2, 0, 1, 0, 0, 0}));
}

TEST_F(ComputerMoveTest, HighBoardFallsThroughToTheSearchAndStillDrops) {
  state().iField[1] = highBoard();
  deal({Y, 6});  // no strategy: the search starts with the pair swapped
  // The first attempt lies over columns 0 and 1; both are filled past row
  // 10, so rows 6, 8, 9 and 10 each draw twice, and the last draw ends it.
  random.script = {0.99, 0.99, 0.0, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.0};
  int yieldsBeforeDrop = 0;
  pump.onYield = [&] {
    failOnRunaway();
    if (cell(12, 0) == kNoBall) yieldsBeforeDrop = pump.yields;
  };
  timer(1).tick();
  EXPECT_EQ(yieldsBeforeDrop, 3) << "two yields of the one attempt, then the move's own";
  EXPECT_EQ(cell(12, 0), 6) << "the yellow shell ball, first after the swap, lands on column 0";
  EXPECT_EQ(cell(13, 1), Y);
  EXPECT_TRUE(state().bGameOver[1]) << "a ball rests in the lower entry row";
}

TEST_F(ComputerMoveTest, HumansNestedDropThatEndsTheMatchLetsTheComputersMoveFinish) {
  // The human's pair lands on a full column during the yield before the
  // computer's drop and ends the match; the computer's pair still drops
  // and its chain still runs.
  fillToTheTop(state().iField[0], 2);
  state().iNowKoma[0] = {Y, B};
  state().iKomaPos[0] = 2;
  state().bVertical[0] = true;
  timer(3).setInterval(4000);
  timer(3).setEnabled(true);
  state().iField[1] = boardFromPicture({"Y . . . . .", "Y . . . . .", "Y . . . . ."});
  deal({Y, R});
  bool humanDropped = false;
  pump.onYield = [&] {
    failOnRunaway();
    if (!humanDropped && state().bTurnRunning[1]) {
      humanDropped = true;
      timer(3).tick();
    }
  };
  timer(1).tick();
  ASSERT_TRUE(humanDropped);
  EXPECT_TRUE(state().bGameOver[0]);
  EXPECT_FALSE(state().bGameOver[1]);
  EXPECT_FALSE(timer(1).enabled()) << "the game over stopped the computer's timer";
  EXPECT_EQ(state().iRensaCount[1], 1) << "the four yellows vanished";
  EXPECT_FALSE(state().bTurnRunning[1]);
}

}  // namespace
}  // namespace tavro::testing
