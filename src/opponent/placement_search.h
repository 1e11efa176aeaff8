// The computer's random placement search, the last resort when no
// strategy of the ladder found a column.
#pragma once

#include <functional>

#include "common/platform.h"
#include "match/match_state.h"
#include "opponent/column_survey.h"
#include "opponent/pair_view.h"

namespace tavro {

// The search's ties to the match: the yield, the shared generator, and the
// rebuild of side 1's staging zone from the pair, whose lower row the
// search reads after each rebuild.
struct SearchSeams {
  EventPump& pump;
  RandomSource& random;
  std::function<void()> fnOtiKomaZoneWork;
  const Zone& zone;
};

// Tries random placements until one leaves the attempt counter at 50; the
// last attempt's placement stays in the pair (and in the rebuilt zone).
// Each attempt yields at its start and at its end.
void runPlacementSearch(const Board& board, const ColumnValues& iTopKoma, PairView pair,
                        const SearchSeams& seams);

}  // namespace tavro
