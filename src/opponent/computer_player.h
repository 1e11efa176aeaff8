// The computer player of side 1: plugs its move choice into the match engine.
#pragma once

#include "match/computer_view.h"
#include "match/match_engine.h"

namespace tavro {

// The whole move choice for side 1: column survey, strategy ladder, and the
// random placement search when no strategy takes a column. Leaves side 1's
// column, orientation, ball order and rebuilt staging zone.
void fnAttackWork(const ComputerView& view);

// Makes the engine's computer move use fnAttackWork.
void attachComputerPlayer(MatchEngine& engine);

}  // namespace tavro
