// The computer's move: each tick of its move timer chooses where its pair
// goes, shows it, yields, and drops it.
#include "match/match_engine.h"

namespace tavro {

void MatchEngine::onComputerMoveTimer() {
  if (state_.bTurnRunning[1]) return;
  fnEnemyKomaDown();
}

void MatchEngine::fnEnemyKomaDown() {
  state_.bTurnRunning[1] = true;
  fnAttackWork();
  fnOtiKomaZoneDisp(1);
  platform_.pump.processPendingEvents();
  fnKomaDown(1);
  state_.bTurnRunning[1] = false;
}

// The choice itself is the computer player's (opponent/computer_player.h),
// plugged in when the program is put together, so the engine needs no
// opponent to run.
void MatchEngine::fnAttackWork() {
  if (moveChoice_) moveChoice_(*this);
}

}  // namespace tavro
