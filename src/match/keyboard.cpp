// The key table of the match window and the moves and turns of the human's
// pair that its keys make.
#include <utility>

#include "match/match_engine.h"

namespace tavro {

void MatchEngine::onKeyPress(int characterCode) {
  // bTurnRunning[0] is set while fnMyKomaDown() drops the pair, so a key arriving during that drop
  // cannot move it.
  if (state_.bGameOver[0] || state_.bGameOver[1] || state_.bTurnRunning[0]) return;
  switch (characterCode) {
    case '4':
      fnKomaLeft();
      break;
    case '6':
      fnKomaRight();
      break;
    case '5':
    case '9':
      fnKomaTurnRight();
      break;
    case '7':
      fnKomaTurnLeft();
      break;
    case '2':
      fnMyKomaDown();
      break;
    default:
      break;
  }
  fnOtiKomaZoneDisp(0);
}

void MatchEngine::fnKomaLeft() {
  auto& column = state_.iKomaPos[0];
  if (--column < 0) column = 0;
}

void MatchEngine::fnKomaRight() {
  auto& column = state_.iKomaPos[0];
  if (++column > kLastColumn) column = kLastColumn;
  // A lying pair also covers the column to its right, so it must stop one column earlier than an
  // upright one.
  if (!state_.bVertical[0] && column == kLastColumn) column = kLastHorizontalColumn;
}

void MatchEngine::fnKomaTurnRight() {
  auto& column = state_.iKomaPos[0];
  if (state_.bTurnShift) {
    state_.bTurnShift = false;
    if (column < kLastColumn) ++column;
  }
  if (state_.bVertical[0]) {
    // An upright pair in the last column moves one to the left to have room to lie down.
    if (column == kLastColumn) column = kLastHorizontalColumn;
  } else {
    std::swap(state_.iNowKoma[0][0], state_.iNowKoma[0][1]);
  }
  state_.bVertical[0] = !state_.bVertical[0];
}

// Turning an upright pair left shifts it one column left and sets bTurnShift; the next turn,
// either way, takes the shift back. From column 2, two left turns go to column 1 and back to 2,
// with the balls swapped once.
void MatchEngine::fnKomaTurnLeft() {
  auto& column = state_.iKomaPos[0];
  if (state_.bTurnShift) {
    state_.bTurnShift = false;
    if (column < kLastColumn) ++column;
  }
  if (state_.bVertical[0]) {
    if (column != 0) --column;
    state_.bTurnShift = true;
    std::swap(state_.iNowKoma[0][0], state_.iNowKoma[0][1]);
  }
  state_.bVertical[0] = !state_.bVertical[0];
}

}  // namespace tavro
