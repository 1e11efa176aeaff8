// The computer player of side 1: survey, ladder, then the random search.
#include "opponent/computer_player.h"

#include "opponent/column_survey.h"
#include "opponent/placement_search.h"
#include "opponent/strategy_ladder.h"

namespace tavro {

namespace {
// Surveys side 1's board into the match state, then lets the ladder and, failing that, the random
// search write the live pair through references.
constexpr std::int16_t kComputer = 1;
}  // namespace

void fnAttackWork(MatchEngine& engine) {
  MatchState& s = engine.state();
  const Board& board = s.iField[kComputer];
  surveyColumns(board, s.iTopKoma, s.iHeight);
  const PairView pair{s.iNowKoma[kComputer], s.iKomaPos[kComputer], s.bVertical[kComputer]};
  if (runStrategyLadder(s.iTopKoma, s.iHeight, pair) != kNoStrategy) {
    // The ladder sets only the pair, so the zone is rebuilt here; the search rebuilds it itself on
    // each attempt.
    engine.fnOtiKomaZoneWork(kComputer);
    return;
  }
  const SearchSeams seams{engine.pump(), engine.random(), [&engine] { engine.fnOtiKomaZoneWork(kComputer); },
                          s.iOtiKomaZone[kComputer]};
  runPlacementSearch(board, s.iTopKoma, pair, seams);
}

void attachComputerPlayer(MatchEngine& engine) { engine.setMoveChoice(fnAttackWork); }

}  // namespace tavro
