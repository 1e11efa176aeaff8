// The computer's strategy ladder.
#include "opponent/strategy_ladder.h"

#include <array>

namespace tavro {

namespace {

// A vertical pair must leave its column below 12 high; each column under
// a horizontal pair must be below 13.
constexpr int kVerticalLimit = 12;
constexpr int kHorizontalLimit = 13;

struct Columns {
  const ColumnValues& top;
  const ColumnValues& height;
  int topOf(int i) const { return top[static_cast<std::size_t>(i)]; }
  int heightOf(int i) const { return height[static_cast<std::size_t>(i)]; }
};

// The pair as it stands at the moment of a test: F and S stripped, and the
// first ball's own code for strategy 9.
struct PairCodes {
  int f, s, first;
};

PairCodes codesOf(const PairView& pair) {
  return {strippedCode(pair.iNowKoma[0]), strippedCode(pair.iNowKoma[1]), pair.iNowKoma[0]};
}

using ColumnTest = bool (*)(const Columns&, int i, const PairCodes&);

bool bothMeet(const Columns& c, int i, const PairCodes& p) {
  return c.topOf(i) == p.f && c.topOf(i + 1) == p.s;
}
bool oneMeetsOtherEmpty(const Columns& c, int i, const PairCodes& p) {
  return (c.topOf(i) == p.f && c.heightOf(i + 1) == 0) || (c.topOf(i + 1) == p.s && c.heightOf(i) == 0);
}
bool twoEmptyColumns(const Columns& c, int i, const PairCodes&) {
  return c.heightOf(i) == 0 && c.heightOf(i + 1) == 0;
}
bool lowerMeets(const Columns& c, int i, const PairCodes& p) { return c.topOf(i) == p.f; }
bool oneMeets(const Columns& c, int i, const PairCodes& p) {
  return c.topOf(i) == p.f || c.topOf(i + 1) == p.s;
}
bool anyPlace(const Columns&, int, const PairCodes&) { return true; }
// Deliberately the own code, not the stripped one: a shell ball meets only
// a super shell top of its colour here.
bool topIsFirstOwnCode(const Columns& c, int i, const PairCodes& p) { return c.topOf(i) == p.first; }

struct Strategy {
  int number;
  bool vertical;
  bool heightLimit;
  bool secondPass;  // swap the pair and scan once more
  ColumnTest test;
};

// Strategy 1 has its own shape and runs before these. The order of the pair
// in each first pass follows from the swaps before it: 3 and 6 start
// swapped because 2 and 5 ended swapped.
constexpr std::array<Strategy, 8> kStrategies = {{
    {2, false, true, true, bothMeet},
    {3, false, true, true, oneMeetsOtherEmpty},
    {4, false, true, false, twoEmptyColumns},
    {5, true, true, true, lowerMeets},
    {6, false, true, true, oneMeets},
    {7, false, true, false, anyPlace},
    {8, true, true, false, anyPlace},
    {9, true, false, true, topIsFirstOwnCode},
}};

bool withinLimits(const Columns& c, int i, bool vertical) {
  if (vertical) return c.heightOf(i) < kVerticalLimit;
  return c.heightOf(i) < kHorizontalLimit && c.heightOf(i + 1) < kHorizontalLimit;
}

// One pass: the first column that passes the whole test, or -1.
int scan(const Columns& c, const Strategy& strategy, const PairCodes& p) {
  const int lastColumn = strategy.vertical ? kLastColumn : kLastHorizontalColumn;
  for (int i = 0; i <= lastColumn; ++i) {
    if (strategy.heightLimit && !withinLimits(c, i, strategy.vertical)) continue;
    if (strategy.test(c, i, p)) return i;
  }
  return -1;
}

// Strategy 1: two balls of one kind go on a column they meet, else on the
// lowest column, the leftmost among equals.
int sameKindColumn(const Columns& c, const PairCodes& p) {
  if (p.f != p.s) return -1;
  for (int i = 0; i < kColumns; ++i) {
    if (c.topOf(i) == p.f && c.heightOf(i) < kVerticalLimit) return i;
  }
  int lowest = 0;
  for (int i = 1; i < kColumns; ++i) {
    if (c.heightOf(i) < c.heightOf(lowest)) lowest = i;
  }
  return c.heightOf(lowest) < kVerticalLimit ? lowest : -1;
}

}  // namespace

int runStrategyLadder(const ColumnValues& iTopKoma, const ColumnValues& iHeight, PairView pair) {
  const Columns columns{iTopKoma, iHeight};
  pair.bVertical = true;
  if (const int i = sameKindColumn(columns, codesOf(pair)); i >= 0) {
    pair.iKomaPos = static_cast<std::int16_t>(i);
    return 1;
  }
  for (const Strategy& strategy : kStrategies) {
    pair.bVertical = strategy.vertical;
    int i = scan(columns, strategy, codesOf(pair));
    if (i < 0 && strategy.secondPass) {
      pair.swapBalls();
      i = scan(columns, strategy, codesOf(pair));
    }
    if (i >= 0) {
      pair.iKomaPos = static_cast<std::int16_t>(i);
      return strategy.number;
    }
  }
  return kNoStrategy;
}

}  // namespace tavro
