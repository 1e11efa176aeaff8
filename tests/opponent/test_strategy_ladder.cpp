// The strategy ladder over tops and heights: which strategy takes which
// column, in which orientation, and in which order the pair is left.
#include <gtest/gtest.h>

#include <string>

#include "opponent/strategy_ladder.h"

namespace tavro::testing {
namespace {

// Feeds runStrategyLadder with column tops and heights and checks which numbered strategy, column,
// orientation and ball order come back. climb runs one LadderCase from the starting place of a new
// pair and collects the result in an Outcome, and expectOutcome compares the two. No board or
// engine is involved, so tops and heights must be kept consistent by hand: a top of 0 goes with a
// height of 0. Strategy numbers also give the priority, because the ladder stops at the first one
// that finds a column.
constexpr BallCode Y = kYellow, R = kRed, G = kGreen, B = kBlue;

struct LadderCase {
  const char* what;
  // Heights count balls, so a ball dropped on a column of height 12 comes to rest in row 12. A
  // horizontal place needs both heights below 13, a vertical one a height below 12; strategy 9
  // alone ignores these limits.
  ColumnValues top, height;
  Pair found;     // the pair as dealt
  int strategy;   // kNoStrategy: the search must follow
  int column;     // expected column (when a strategy takes one)
  bool vertical;  // expected orientation (when a strategy takes one)
  // Checked even when no strategy takes a column, because swaps made while trying stay in the
  // pair.
  Pair left;      // the order the ladder leaves
};

struct Outcome {
  int strategy;
  Pair pair;
  std::int16_t column;
  bool vertical;
};

// PairView refers to the members of `out`, so the swaps, column and orientation set by the ladder
// show up in the returned Outcome while the case itself stays unchanged.
Outcome climb(const LadderCase& c) {
  Outcome out{kNoStrategy, c.found, 2, true};  // a new pair: column 2, vertical
  out.strategy = runStrategyLadder(c.top, c.height, PairView{out.pair, out.column, out.vertical});
  return out;
}

void expectOutcome(const LadderCase& c) {
  const Outcome out = climb(c);
  EXPECT_EQ(out.strategy, c.strategy) << c.what;
  EXPECT_EQ(out.pair, c.left) << c.what;
  // Without a strategy the column and orientation in the table are mere fillers, so they are not
  // compared.
  if (c.strategy != kNoStrategy) {
    EXPECT_EQ(out.column, c.column) << c.what;
    EXPECT_EQ(out.vertical, c.vertical) << c.what;
  }
}

TEST(StrategyLadder, TakesTheFirstStrategyThatFindsAColumn) {
  // Each case is built so that the earlier strategies fail. For strategy 6, yellow meets the top
  // of column 5, but its height of 12 rules out standing the pair there; lying down, 12 is still
  // below 13, so the swapped pair goes to column 4 with red on column 4 and yellow on column 5.
  const LadderCase cases[] = {
      {"empty board, two kinds: two empty columns, red left of yellow",
       {0, 0, 0, 0, 0, 0},
       {0, 0, 0, 0, 0, 0},
       {R, Y},
       4,
       0,
       false,
       {R, Y}},
      {"empty board, one kind: the lowest column",
       {0, 0, 0, 0, 0, 0},
       {0, 0, 0, 0, 0, 0},
       {Y, Y},
       1,
       0,
       true,
       {Y, Y}},
      {"red with red shell counts as one kind",
       {0, 0, 0, 0, 0, 0},
       {0, 0, 0, 0, 0, 0},
       {R, 7},
       1,
       0,
       true,
       {R, 7}},
      {"one kind on a top it meets", {R, G, 3, B, G, R}, {4, 1, 1, 2, 3, 1}, {G, 8}, 1, 1, true, {G, 8}},
      {"one kind: leftmost of the two lowest columns",
       {R, R, R, R, R, R},
       {5, 2, 2, 7, 1, 1},
       {G, 8},
       1,
       4,
       true,
       {G, 8}},
      {"both meet only after the swap: green then yellow",
       {G, Y, 0, 0, 0, 0},
       {1, 1, 0, 0, 0, 0},
       {Y, G},
       2,
       0,
       false,
       {G, Y}},
      {"both meet at once", {B, B, Y, G, 0, 0}, {1, 1, 1, 1, 0, 0}, {Y, G}, 2, 2, false, {Y, G}},
      {"one meets, the other empty, in the swapped first pass",
       {R, 0, G, G, G, G},
       {1, 0, 1, 1, 1, 1},
       {Y, R},
       3,
       0,
       false,
       {R, Y}},
      {"one meets, the other empty, in the second pass back as found",
       {0, Y, G, G, G, G},
       {0, 1, 1, 1, 1, 1},
       {R, Y},
       3,
       0,
       false,
       {R, Y}},
      {"lower ball meets its column", {G, G, G, Y, G, G}, {1, 1, 1, 1, 1, 1}, {Y, R}, 5, 3, true, {Y, R}},
      {"lower ball meets only after the swap",
       {G, G, G, R, G, G},
       {1, 1, 1, 1, 1, 1},
       {Y, R},
       5,
       3,
       true,
       {R, Y}},
      {"one ball meets, horizontally, since the vertical place is too high",
       {G, G, G, G, G, Y},
       {1, 1, 1, 1, 1, 12},
       {Y, R},
       6,
       4,
       false,
       {R, Y}},
      {"any horizontal place below 13 on both sides",
       {G, G, G, G, G, G},
       {13, 12, 12, 13, 13, 13},
       {Y, R},
       7,
       1,
       false,
       {Y, R}},
      {"any vertical place below 12",
       {G, G, G, G, G, G},
       {12, 13, 12, 13, 11, 13},
       {Y, R},
       8,
       4,
       true,
       {Y, R}},
      {"any horizontal place comes before any vertical one",
       {G, G, G, G, G, G},
       {12, 12, 11, 13, 13, 13},
       {Y, R},
       7,
       0,
       false,
       {Y, R}},
  };
  for (const LadderCase& c : cases) expectOutcome(c);
}

TEST(StrategyLadder, PassesOverAMatchingTopThatIsTooHigh) {
  // A place that is too high must not end the scan. In the first case yellow meets column 0, but
  // 12 is not below 12, so the next yellow top, column 2 at height 3, is taken. The last case also
  // pins the order of tries: yellow on column 1 with red on column 2 would keep both heights below
  // 13, yet the swapped pair at column 4 is expected.
  const LadderCase cases[] = {
      {"strategy 1 goes on to the right",
       {Y, R, Y, R, R, R},
       {12, 2, 3, 4, 5, 6},
       {Y, Y},
       1,
       2,
       true,
       {Y, Y}},
      {"strategy 1's lowest column too high: strategy 2 and on",
       {R, G, R, G, R, G},
       {12, 12, 12, 12, 12, 12},
       {Y, Y},
       7,
       0,
       false,
       {Y, Y}},
      {"strategy 5 goes on to the right",
       {Y, G, G, Y, G, G},
       {12, 1, 1, 1, 1, 1},
       {Y, R},
       5,
       3,
       true,
       {Y, R}},
      {"strategy 2 goes on to the right",
       {G, Y, G, Y, 0, 0},
       {13, 1, 1, 1, 0, 0},
       {G, Y},
       2,
       2,
       false,
       {G, Y}},
      {"strategy 3 goes on to the right",
       {R, 0, G, G, R, 0},
       {13, 0, 1, 1, 1, 0},
       {Y, R},
       3,
       4,
       false,
       {R, Y}},
      {"a horizontal place may stand on 12 but not on 13",
       {G, Y, G, G, G, Y},
       {13, 12, 1, 1, 1, 12},
       {Y, R},
       6,
       4,
       false,
       {R, Y}},
  };
  for (const LadderCase& c : cases) expectOutcome(c);
}

TEST(StrategyLadder, EachStrategyScansUpToItsLastColumn) {
  // Only the last column of a strategy's scan fits: column 5 for a vertical
  // strategy, column 4 (with 5 beside it) for a horizontal one. A shorter
  // scan leaves the move to a later strategy or to another column.
  const LadderCase cases[] = {
      {"strategy 1, a top it meets in column 5",
       {G, G, G, G, G, Y},
       {1, 1, 1, 1, 1, 5},
       {Y, Y},
       1,
       5,
       true,
       {Y, Y}},
      {"strategy 1, the lowest column is column 5",
       {G, G, G, G, G, G},
       {3, 3, 3, 3, 3, 1},
       {Y, Y},
       1,
       5,
       true,
       {Y, Y}},
      {"strategy 2 at columns 4 and 5", {G, G, G, G, Y, R}, {1, 1, 1, 1, 1, 1}, {Y, R}, 2, 4, false, {Y, R}},
      {"strategy 3 at columns 4 and 5", {G, G, G, G, R, 0}, {1, 1, 1, 1, 1, 0}, {Y, R}, 3, 4, false, {R, Y}},
      {"strategy 4 at columns 4 and 5", {G, G, G, G, 0, 0}, {1, 1, 1, 1, 0, 0}, {Y, R}, 4, 4, false, {Y, R}},
      {"strategy 5 in column 5", {G, G, G, G, G, Y}, {1, 1, 1, 1, 1, 1}, {Y, R}, 5, 5, true, {Y, R}},
      {"strategy 6 at columns 4 and 5", {G, G, G, G, G, Y}, {1, 1, 1, 1, 1, 12}, {Y, R}, 6, 4, false, {R, Y}},
      {"strategy 7 at columns 4 and 5",
       {G, G, G, G, G, G},
       {13, 13, 13, 13, 12, 12},
       {Y, R},
       7,
       4,
       false,
       {Y, R}},
      {"strategy 8 in column 5", {G, G, G, G, G, G}, {12, 13, 12, 13, 13, 11}, {Y, R}, 8, 5, true, {Y, R}},
      {"strategy 9 in column 5", {G, G, G, G, G, Y}, {12, 13, 12, 13, 12, 13}, {Y, R}, 9, 5, true, {Y, R}},
  };
  for (const LadderCase& c : cases) expectOutcome(c);
}

TEST(StrategyLadder, LastStrategyComparesTheFirstBallsOwnCode) {
  // Heights 12, 13, ... leave no vertical place below 12 and no pair of
  // neighbours both below 13. Column 4's top is a super red shell ball
  // that lost a layer (7); column 0's top is red.
  const ColumnValues top{R, G, B, G, 7, B};
  // Each 13 stands between the 12s, so strategy 7 finds no two neighbours below 13 and strategy 8
  // finds no column below 12. That leaves strategy 9.
  const ColumnValues height{12, 13, 12, 13, 12, 13};
  // Codes are compared whole here, without stripping shells: 7 passes over the red top of column 0
  // and matches the 7 in column 4. For yellow and 6 neither order matches, so the pair stays
  // swapped.
  const LadderCase cases[] = {
      {"red shell meets the stripped super shell, not the red top", top, height, {7, Y}, 9, 4, true, {7, Y}},
      {"yellow first, then the red shell after the swap", top, height, {Y, 7}, 9, 4, true, {7, Y}},
      {"a plain first ball meets a top of its colour", top, height, {R, Y}, 9, 0, true, {R, Y}},
      {"nothing matches: the search follows with the pair swapped",
       top,
       height,
       {Y, 6},
       kNoStrategy,
       0,
       true,
       {6, Y}},
      {"yellow and yellow: no strategy at all", top, height, {Y, Y}, kNoStrategy, 0, true, {Y, Y}},
  };
  for (const LadderCase& c : cases) expectOutcome(c);
}

// climb starts with a vertical pair and so can't show whether strategy 1 sets the orientation
// itself. This test starts horizontal in column 4 on an empty board and expects both values to be
// rewritten.
TEST(StrategyLadder, FirstStrategyStandsThePairUpWhateverItFound) {
  Pair pair{kYellow, kYellow};
  std::int16_t column = 4;
  bool vertical = false;
  EXPECT_EQ(runStrategyLadder({}, {}, PairView{pair, column, vertical}), 1);
  EXPECT_TRUE(vertical);
  EXPECT_EQ(column, 0);
}

TEST(StrategyLadder, LeavesTheColumnAloneWhenNothingIsTaken) {
  // The expected column of 0 is not used: climb starts at column 2, and the checks below read the
  // outcome directly because expectOutcome skips the column when no strategy is found.
  const LadderCase none{"",    {R, G, B, G, 7, B}, {12, 13, 12, 13, 12, 13}, {Y, 6}, kNoStrategy, 0, true,
                        {6, Y}};
  const Outcome out = climb(none);
  EXPECT_EQ(out.strategy, kNoStrategy);
  EXPECT_EQ(out.column, 2);
  EXPECT_TRUE(out.vertical) << "strategy 9, the last tried, is vertical";
}

}  // namespace
}  // namespace tavro::testing
