// What the computer's move choice may touch of a match: side 1's board to
// read, its pair to place, its staging zone as the rebuild leaves it, the
// column survey, the yield and the shared random numbers.
#pragma once

#include <cstdint>
#include <functional>
#include <utility>

#include "common/platform.h"
#include "match/match_state.h"

namespace tavro {

// Side 1's pair as the move choice sets it: the two balls in drop order,
// the column of the first ball and the orientation.
struct PairView {
  Pair& iNowKoma;
  std::int16_t& iKomaPos;
  bool& bVertical;

  // Exchanges the balls in place, so the drop takes them in the new order.
  void swapBalls() const { std::swap(iNowKoma[0], iNowKoma[1]); }
};

struct ComputerView {
  const Board& iField;       // board 1
  PairView pair;             // side 1's current pair
  const Zone& iOtiKomaZone;  // side 1's staging zone, changed only by the rebuild below
  ColumnValues& iTopKoma;    // the survey: top codes, one shell layer off
  ColumnValues& iHeight;     // the survey: heights of the unbroken stacks
  EventPump& pump;
  RandomSource& random;
  std::function<void()> fnOtiKomaZoneWork;  // rebuilds side 1's staging zone from the pair
};

}  // namespace tavro
