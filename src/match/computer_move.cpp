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
  if (moveChoice_) moveChoice_(computerView());  // fnAttackWork, the computer player's choice
  fnOtiKomaZoneDisp(1);
  platform_.pump.processPendingEvents();
  fnKomaDown(1);
  state_.bTurnRunning[1] = false;
}

ComputerView MatchEngine::computerView() {
  constexpr std::int16_t kComputer = 1;
  return {state_.iField[kComputer],
          {state_.iNowKoma[kComputer], state_.iKomaPos[kComputer], state_.bVertical[kComputer]},
          state_.iOtiKomaZone[kComputer],
          state_.iTopKoma,
          state_.iHeight,
          platform_.pump,
          platform_.random,
          [this] { fnOtiKomaZoneWork(kComputer); }};
}

}  // namespace tavro
