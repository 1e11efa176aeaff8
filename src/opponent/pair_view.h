// Side 1's pair as the computer's move choice sets it: the two balls in
// drop order, the column of the first ball and the orientation.
#pragma once

#include <cstdint>
#include <utility>

#include "match/match_state.h"

namespace tavro {

struct PairView {
  Pair& iNowKoma;
  std::int16_t& iKomaPos;
  bool& bVertical;

  // Exchanges the balls in place, so the drop takes them in the new order.
  void swapBalls() const { std::swap(iNowKoma[0], iNowKoma[1]); }
};

}  // namespace tavro
