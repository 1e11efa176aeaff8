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

void runPlacementSearch(const Board& board, const ColumnValues& iTopKoma, PairView pair,
                        const SearchSeams& seams) {
  std::int16_t counter = 0;
  do {
    seams.pump.processPendingEvents();
    if (drawBelow(seams.random, 2) == 0) pair.swapBalls();
    pair.bVertical = drawBelow(seams.random, 50) == 0;
    pair.iKomaPos =
        static_cast<std::int16_t>(drawBelow(seams.random, pair.bVertical ? kColumns : kColumns - 1));
    seams.fnOtiKomaZoneWork();
    counter = judgeAttempt(board, iTopKoma, seams.zone, seams.random, counter);
    seams.pump.processPendingEvents();
    ++counter;
  } while (counter <= kLastAttempt);
}

}  // namespace tavro
