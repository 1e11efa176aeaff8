// The computer player of side 1: survey, ladder, then the random search.
#include "opponent/computer_player.h"

#include "opponent/column_survey.h"
#include "opponent/placement_search.h"
#include "opponent/strategy_ladder.h"

namespace tavro {

void fnAttackWork(const ComputerView& view) {
  surveyColumns(view.iField, view.iTopKoma, view.iHeight);
  if (runStrategyLadder(view.iTopKoma, view.iHeight, view.pair) != kNoStrategy) {
    view.fnOtiKomaZoneWork();
    return;
  }
  runPlacementSearch(view);
}

void attachComputerPlayer(MatchEngine& engine) { engine.setMoveChoice(fnAttackWork); }

}  // namespace tavro
