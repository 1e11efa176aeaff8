// The column survey of the computer's board: the stripped code of each
// column's top ball and the height of its unbroken stack.
#pragma once

#include "common/board.h"
#include "match/match_state.h"

namespace tavro {

// Stripped code: one shell layer off, once: 6-9 -> 1-4, 10 -> 5, 11-14 ->
// 6-9, 15 -> 10, 16 -> 11; 0 to 5 stay. Only the computer's judgement uses it.
constexpr BallCode strippedCode(BallCode code) {
  return code > kEmptyBall ? static_cast<BallCode>(code - kLayerStep) : code;
}

// Walks each column up from row 0 through the lower entry row and stops at
// the first empty cell, so balls resting over a gap are not seen. Writes
// per column the top code (`iTopKoma`: the stripped code of the stack's
// top ball, 0 for an empty row 0) and the height (`iHeight`: the balls in
// the stack, 0 to 14). A column full through row 13 gets height 14 and
// keeps its previous top.
void surveyColumns(const Board& board, ColumnValues& iTopKoma, ColumnValues& iHeight);

}  // namespace tavro
