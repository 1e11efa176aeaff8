// The white and black step of a turn: a white or black pair settles, is
// shown, and leaves the board, each ball acting on its eight neighbours.
#include "match/match_engine.h"

namespace tavro {

void MatchEngine::fnZenAkuWork(std::int16_t iPlace) {
  const Pair& pair = state_.iNowKoma[iPlace];
  BallCode special = kNoBall;
  if (pair[0] == kWhiteBall || pair[1] == kWhiteBall) {
    special = kWhiteBall;
  } else if (pair[0] == kBlackBall || pair[1] == kBlackBall) {
    special = kBlackBall;
  } else {
    return;
  }
  fnFall(iPlace);
  platform_.pump.processPendingEvents();
  removeWhiteOrBlackBalls(state_.iField[iPlace], special);
}

}  // namespace tavro
