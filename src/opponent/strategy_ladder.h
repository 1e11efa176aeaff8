// The computer's strategy ladder: nine placements tried in a fixed order,
// each scanning the columns left to right for the first that suits.
#pragma once

#include "match/computer_view.h"
#include "opponent/column_survey.h"

namespace tavro {

inline constexpr int kNoStrategy = 0;

// Tries strategies 1 to 9 over the survey. Returns the number of the one
// that took a column (with the column, orientation and ball order set), or
// kNoStrategy, leaving the pair swapped against the order it came in. The
// swaps of the second passes are real and stay. The zone is not touched.
int runStrategyLadder(const ColumnValues& iTopKoma, const ColumnValues& iHeight, PairView pair);

}  // namespace tavro
