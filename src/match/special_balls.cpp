// White and black balls: they settle, leave the board and act on their
// eight neighbours.
#include "match/match_engine.h"

namespace tavro {

bool MatchEngine::fnKoDamaCheck(std::int16_t iKomaNo, std::int16_t iPlace) const {
  return isLayeredBall(state_.iField[iPlace][iKomaNo]);
}

bool MatchEngine::fnOoDamaCheck(std::int16_t iKomaNo, std::int16_t iPlace) const {
  return isPlainBall(state_.iField[iPlace][iKomaNo]);
}

void MatchEngine::fnZenDama(std::int16_t iKomaNo, std::int16_t iPlace) {
  whiteBallEffect(state_.iField[iPlace], iKomaNo);
}

void MatchEngine::fnAkuDama(std::int16_t iKomaNo, std::int16_t iPlace) {
  blackBallEffect(state_.iField[iPlace], iKomaNo);
}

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
  Board& board = state_.iField[iPlace];
  for (std::int16_t i = 0; i < kCells; ++i) {
    if (board[i] != special) continue;
    board[i] = kNoBall;
    if (special == kWhiteBall) {
      fnZenDama(i, iPlace);
    } else {
      fnAkuDama(i, iPlace);
    }
  }
}

}  // namespace tavro
