// The random placement search: its draws, its checks and the attempt
// counter that the checks move.
#include <gtest/gtest.h>

#include <initializer_list>
#include <stdexcept>
#include <string>
#include <vector>

#include "opponent/column_survey.h"
#include "opponent/placement_search.h"
#include "support/engine_fixture.h"

namespace tavro::testing {
namespace {

// Placement draws: the swap draw (below 2), the vertical draw (below 50),
// then the column draw (below 6 when vertical, else below 5).
constexpr double kNoSwap = 0.99, kSwap = 0.0;
constexpr double kHorizontal = 0.99, kVertical = 0.0;
constexpr double column(int c, bool vertical = false) { return (c + 0.5) / (vertical ? 6 : 5); }
// Check draws: 0 sets the counter to 50; anything else to 30 or 49.
constexpr double kEnds = 0.0, kGoesOn = 0.5;
// The unscripted draws (0.99) place the pair unswapped, horizontal, in
// column 4, so boards that leave columns 4 and 5 empty make them quiet.

class PlacementSearchTest : public EngineTest {
 protected:
  struct Attempt {
    Pair pair;
    std::int16_t column;
    bool vertical;
    Zone zone;
  };

  PlacementSearchTest() {
    // The second yield of each attempt comes after its placement and checks.
    pump.onYield = [this] {
      // A search that never ends fails the test instead of hanging it.
      if (pump.yields > kRunaway) throw std::runtime_error("the search does not end");
      if (pump.yields % 2 == 0) {
        attempts.push_back(
            {state().iNowKoma[1], state().iKomaPos[1], state().bVertical[1], state().iOtiKomaZone[1]});
      } else {
        drawsAtFirstYield.push_back(random.draws);
      }
    };
    state().iNowKoma[1] = {kYellow, kRed};
    state().iKomaPos[1] = 2;
    state().bVertical[1] = true;
  }

  void setBoard(const Board& board) {
    state().iField[1] = board;
    surveyColumns(board, state().iTopKoma, state().iHeight);
  }
  // Column `c` holds green balls from row 0 up to `topRow`, with `top` last.
  static void fillColumn(Board& board, int c, int topRow, BallCode top = kGreen) {
    for (int row = 0; row < topRow; ++row) board[static_cast<std::size_t>(cellIndex(row, c))] = kGreen;
    board[static_cast<std::size_t>(cellIndex(topRow, c))] = top;
  }
  void script(std::initializer_list<double> draws) { random.script.insert(random.script.end(), draws); }
  void quietAttempts(int n) {
    for (int i = 0; i < 3 * n; ++i) random.script.push_back(0.99);
  }

  void search() { runPlacementSearch(EngineAccess::computerView(engine)); }

  static constexpr int kRunaway = 2000;
  std::vector<Attempt> attempts;
  std::vector<int> drawsAtFirstYield;  // per attempt: draws made before its first yield
};

TEST_F(PlacementSearchTest, EmptyBoardMakesExactly51AttemptsAndTheLastStands) {
  setBoard(Board{});
  quietAttempts(50);
  script({kSwap, kVertical, column(5, true)});
  search();
  EXPECT_EQ(pump.yields, 2 * 51) << "a yield at the start and at the end of each attempt";
  EXPECT_EQ(attempts.size(), 51u);
  EXPECT_EQ(random.draws, 3 * 51) << "no check fires on an empty board";
  std::vector<int> threeDrawsAnAttempt;
  for (int k = 0; k < 51; ++k) threeDrawsAnAttempt.push_back(3 * k);
  EXPECT_EQ(drawsAtFirstYield, threeDrawsAnAttempt) << "each attempt yields before its first draw";
  EXPECT_EQ(state().iNowKoma[1], (Pair{kRed, kYellow}));
  EXPECT_EQ(state().iKomaPos[1], 5);
  EXPECT_TRUE(state().bVertical[1]);
  Zone zone{};
  zone[5] = kRed;
  zone[11] = kYellow;
  EXPECT_EQ(state().iOtiKomaZone[1], zone);
}

TEST_F(PlacementSearchTest, PlacementDrawsSetOrderOrientationAndColumn) {
  struct Case {
    double swap, vertical, column;
    Pair pair;
    bool isVertical;
    int at;
  };
  const Case cases[] = {
      {0.0, 0.0, 0.999, {kRed, kYellow}, true, 5},    // vertical may use column 5
      {0.49, 0.0199, 0.0, {kRed, kYellow}, true, 0},  // both just below 1
      {0.5, 0.02, 0.999, {kYellow, kRed}, false, 4},  // horizontal ends at column 4
      {0.99, 0.99, 0.2, {kYellow, kRed}, false, 1},  {0.99, 0.0, 0.5, {kYellow, kRed}, true, 3},
  };
  for (const Case& c : cases) {
    state().iNowKoma[1] = {kYellow, kRed};
    attempts.clear();
    setBoard(Board{});
    script({c.swap, c.vertical, c.column});
    search();
    ASSERT_FALSE(attempts.empty());
    const Attempt& first = attempts.front();
    const std::string what =
        "draws " + std::to_string(c.swap) + " " + std::to_string(c.vertical) + " " + std::to_string(c.column);
    EXPECT_EQ(first.pair, c.pair) << what;
    EXPECT_EQ(first.vertical, c.isVertical) << what;
    EXPECT_EQ(first.column, c.at) << what;
    Zone zone{};
    zone[static_cast<std::size_t>(c.at)] = c.pair[0];
    zone[static_cast<std::size_t>(c.isVertical ? c.at + kColumns : c.at + 1)] = c.pair[1];
    EXPECT_EQ(first.zone, zone) << what;
  }
}

TEST_F(PlacementSearchTest, SwapsAccumulateOverAttempts) {
  setBoard(Board{});
  script({kSwap, kHorizontal, column(0), kSwap, kHorizontal, column(0), kNoSwap, kHorizontal, column(0)});
  search();
  ASSERT_GE(attempts.size(), 3u);
  EXPECT_EQ(attempts[0].pair, (Pair{kRed, kYellow}));
  EXPECT_EQ(attempts[1].pair, (Pair{kYellow, kRed})) << "a second swap restores the order";
  EXPECT_EQ(attempts[2].pair, (Pair{kYellow, kRed}));
}

TEST_F(PlacementSearchTest, MatchChecksEndTheSearchAtOnce) {
  // Column 0 holds one ball; the pair lies horizontal at column 0 with a
  // blue second ball over the empty column 1. A match ends the search after
  // one attempt, else the quiet attempts run to 51.
  struct Case {
    const char* what;
    BallCode onBoard, first;
    bool matches;
  };
  const Case cases[] = {
      {"same plain ball", kRed, kRed, true},
      {"red shell on the board strips to red", 7, kRed, true},
      {"red shell in the pair meets a red top", kRed, 7, true},
      {"super red shell top (7) meets a red shell ball", 12, 7, true},
      {"super red shell ball meets the stripped super shell top", 12, 12, true},
      {"super red shell ball keeps a layer against a red top", kRed, 12, false},
      {"super red shell ball against a red shell top", 7, 12, false},
      {"other colour", kYellow, kRed, false},
  };
  for (const Case& c : cases) {
    Board board{};
    board[0] = c.onBoard;
    setBoard(board);
    state().iNowKoma[1] = {c.first, kBlue};
    attempts.clear();
    script({kNoSwap, kHorizontal, column(0)});
    search();
    EXPECT_EQ(attempts.size(), c.matches ? 1u : 51u) << c.what;
  }
}

TEST_F(PlacementSearchTest, SecondBallOfAVerticalPairIsNotExamined) {
  Board board{};
  board[0] = kRed;
  setBoard(board);
  state().iNowKoma[1] = {kYellow, kRed};  // the red ball stands in the upper zone row
  script({kNoSwap, kVertical, column(0, true)});
  search();
  EXPECT_EQ(attempts.size(), 51u) << "the red second ball met the red top";
  ASSERT_FALSE(attempts.empty());
  EXPECT_EQ(attempts.front().column, 0);
  EXPECT_TRUE(attempts.front().vertical);
}

TEST_F(PlacementSearchTest, RowChecksSetTheCounter) {
  // Column 0 is filled from row 0 to `topRow`; the first attempt lays the
  // yellow-red pair over columns 0 and 1, then quiet attempts follow.
  struct Case {
    const char* what;
    int topRow;
    BallCode top;
    std::vector<double> checks;  // draws of the checks that fire, in order
    std::size_t attempts;
  };
  const Case cases[] = {
      {"row 6, draw not 0: counter 30, 20 more attempts", 6, kGreen, {kGoesOn}, 21},
      {"row 6, draw 0: the search ends", 6, kGreen, {kEnds}, 1},
      {"row 7 is not examined: only the row-6 check fires", 7, kGreen, {kGoesOn}, 21},
      {"row 8 after row 6: counter 49, one more attempt", 8, kGreen, {kGoesOn, kGoesOn}, 2},
      {"row 8 draw 0 ends it after a row-6 draw", 8, kGreen, {kGoesOn, kEnds}, 1},
      {"the last check decides over an earlier 0", 10, kGreen, {kEnds, kGoesOn, kEnds, kGoesOn}, 2},
      {"row 10 draw 0 ends it", 10, kGreen, {kGoesOn, kGoesOn, kGoesOn, kEnds}, 1},
      {"a matching top still goes through the row checks",
       10,
       kYellow,
       {kGoesOn, kGoesOn, kGoesOn, kGoesOn},
       2},
  };
  for (const Case& c : cases) {
    Board board{};
    fillColumn(board, 0, c.topRow, c.top);
    setBoard(board);
    attempts.clear();
    random.draws = 0;
    script({kNoSwap, kHorizontal, column(0)});
    random.script.insert(random.script.end(), c.checks.begin(), c.checks.end());
    search();
    EXPECT_EQ(attempts.size(), c.attempts) << c.what;
    EXPECT_EQ(random.draws, static_cast<int>(3 * c.attempts + c.checks.size()))
        << c.what << ": a draw only where a check's test holds";
  }
}

TEST_F(PlacementSearchTest, RowCheckDrawsEndTheSearchOneTimeInFifteenOrInAHundred) {
  // Column 0 is filled to `topRow`; the pair lies over columns 0 and 1, so
  // each checked row of column 0 draws once. The row-6 check draws below
  // 15, the row-8, row-9 and row-10 checks below 100; a draw of 0 ends the
  // search, any other sets the counter to 30 (20 more attempts) or 49 (one
  // more).
  struct Case {
    const char* what;
    int topRow;
    std::vector<double> checks;
    std::size_t attempts;
  };
  const double belowOneIn15 = 1.0 / 15 - 1e-6, atOneIn15 = 1.0 / 15 + 1e-6;
  const double belowOneIn100 = 1.0 / 100 - 1e-6, atOneIn100 = 1.0 / 100 + 1e-6;
  const Case cases[] = {
      {"row 6, draw below 15 is 0: ends", 6, {belowOneIn15}, 1},
      {"row 6, draw below 15 is 1: counter 30", 6, {atOneIn15}, 21},
      {"row 8, draw below 100 is 0: ends", 8, {kGoesOn, belowOneIn100}, 1},
      {"row 8, draw below 100 is 1: counter 49", 8, {kGoesOn, atOneIn100}, 2},
      {"row 9, draw below 100 is 0: ends", 9, {kGoesOn, kGoesOn, belowOneIn100}, 1},
      {"row 9, draw below 100 is 1: counter 49", 9, {kGoesOn, kGoesOn, atOneIn100}, 2},
      {"row 10, draw below 100 is 0: ends", 10, {kGoesOn, kGoesOn, kGoesOn, belowOneIn100}, 1},
      {"row 10, draw below 100 is 1: counter 49", 10, {kGoesOn, kGoesOn, kGoesOn, atOneIn100}, 2},
  };
  for (const Case& c : cases) {
    Board board{};
    fillColumn(board, 0, c.topRow);
    setBoard(board);
    attempts.clear();
    script({kNoSwap, kHorizontal, column(0)});
    random.script.insert(random.script.end(), c.checks.begin(), c.checks.end());
    search();
    EXPECT_EQ(attempts.size(), c.attempts) << c.what;
  }
}

TEST_F(PlacementSearchTest, RowSixCheckMovesTheCounterBackFrom45) {
  Board board{};
  fillColumn(board, 0, 6);
  setBoard(board);
  quietAttempts(45);
  script({kNoSwap, kHorizontal, column(0), kGoesOn});
  search();
  EXPECT_EQ(attempts.size(), 45u + 1u + 20u);
  EXPECT_EQ(pump.yields, 2 * 66);
}

TEST_F(PlacementSearchTest, RightHandColumnDecidesAtRowTen) {
  // Columns 0 and 1 are filled to row 10; the horizontal pair over both
  // makes two draws per checked row, the left column's first.
  struct Case {
    const char* what;
    double left, right;  // the two row-10 draws
    std::size_t attempts;
  };
  const Case cases[] = {
      {"left 0, right not: 49 wins", kEnds, kGoesOn, 2},
      {"left not, right 0: 50 wins", kGoesOn, kEnds, 1},
  };
  for (const Case& c : cases) {
    Board board{};
    fillColumn(board, 0, 10);
    fillColumn(board, 1, 10);
    setBoard(board);
    attempts.clear();
    random.draws = 0;
    script({kNoSwap, kHorizontal, column(0)});
    script({kGoesOn, kGoesOn, kGoesOn, kGoesOn, kGoesOn, kGoesOn, c.left, c.right});
    search();
    EXPECT_EQ(attempts.size(), c.attempts) << c.what;
    EXPECT_EQ(random.draws, static_cast<int>(3 * c.attempts + 8)) << c.what;
  }
}

}  // namespace
}  // namespace tavro::testing
