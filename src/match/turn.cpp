// One whole turn of either side, from the pair entering the board to the
// game-over test.
#include "match/match_engine.h"

namespace tavro {

void MatchEngine::fnKomaDown(std::int16_t iPlace) {
  Board& board = state_.iField[iPlace];
  const int c = state_.iKomaPos[iPlace];
  board[cellIndex(kLowerEntryRow, 0) + c] = state_.iNowKoma[iPlace][0];
  if (state_.bVertical[iPlace]) {
    board[cellIndex(kUpperEntryRow, 0) + c] = state_.iNowKoma[iPlace][1];
  } else {
    board[cellIndex(kLowerEntryRow, 0) + c + 1] = state_.iNowKoma[iPlace][1];
  }
  fnOtiKomaZoneKesi(iPlace);
  fnZenAkuWork(iPlace);
  fnDownLoop(iPlace);
  fnAttackCheck(iPlace);
  fnNextIni(iPlace);
  fnCheckGameOver(iPlace);
}

}  // namespace tavro
