// The computer's random placement search.
#include "opponent/placement_search.h"

#include <array>
#include <cstdint>

namespace tavro {

namespace {

// The counter is the loop counter too; checks may move it back.
constexpr std::int16_t kLastAttempt = 50;
constexpr std::int16_t kOneMoreAttempt = 49;
constexpr std::int16_t kTwentyMoreAttempts = 30;

constexpr int kRow6 = 6;
constexpr std::array<int, 3> kHighRows = {8, 9, 10};  // row 7 is never looked at

int drawBelow(RandomSource& random, int k) { return static_cast<int>(random.next() * k); }

bool occupied(const Board& board, int row, int i) {
  return board[static_cast<std::size_t>(cellIndex(row, i))] != kNoBall;
}

// The checks of one attempt: every check runs, the last one that fires
// decides, and a draw is made only where a check's test holds.
std::int16_t judgeAttempt(const Board& board, const ColumnValues& iTopKoma, const Zone& zone,
                          RandomSource& random, std::int16_t counter) {
  for (int i = 0; i < kColumns; ++i) {
    const BallCode top = iTopKoma[static_cast<std::size_t>(i)];
    const BallCode z = zone[static_cast<std::size_t>(i)];
    if (top != kNoBall && top == z) counter = kLastAttempt;
    if (z > kEmptyBall && top != kNoBall && top == z - kLayerStep) counter = kLastAttempt;
  }
  for (int i = 0; i < kColumns; ++i) {
    if (occupied(board, kRow6, i) && zone[static_cast<std::size_t>(i)] != kNoBall) {
      counter = drawBelow(random, 15) == 0 ? kLastAttempt : kTwentyMoreAttempts;
    }
  }
  for (int row : kHighRows) {
    for (int i = 0; i < kColumns; ++i) {
      if (occupied(board, row, i) && zone[static_cast<std::size_t>(i)] != kNoBall) {
        counter = drawBelow(random, 100) == 0 ? kLastAttempt : kOneMoreAttempt;
      }
    }
  }
  return counter;
}

}  // namespace

void runPlacementSearch(const ComputerView& view) {
  const PairView& pair = view.pair;
  std::int16_t counter = 0;
  do {
    view.pump.processPendingEvents();
    if (drawBelow(view.random, 2) == 0) pair.swapBalls();
    pair.bVertical = drawBelow(view.random, 50) == 0;
    pair.iKomaPos =
        static_cast<std::int16_t>(drawBelow(view.random, pair.bVertical ? kColumns : kColumns - 1));
    view.fnOtiKomaZoneWork();
    counter = judgeAttempt(view.iField, view.iTopKoma, view.iOtiKomaZone, view.random, counter);
    view.pump.processPendingEvents();
    ++counter;
  } while (counter <= kLastAttempt);
}

}  // namespace tavro
