// The column survey of the computer's board.
#include "opponent/column_survey.h"

namespace tavro {

// Climbs each column carrying the stripped code of the last ball passed, and writes it as the top
// only on meeting a gap, so an empty column yields kNoBall and height 0.
void surveyColumns(const Board& board, ColumnValues& iTopKoma, ColumnValues& iHeight) {
  for (int i = 0; i < kColumns; ++i) {
    const auto column = static_cast<std::size_t>(i);
    BallCode c = kNoBall;
    for (int r = 0; r <= kLowerEntryRow; ++r) {
      const BallCode cell = board[static_cast<std::size_t>(cellIndex(r, i))];
      if (cell == kNoBall) {
        iTopKoma[column] = c;
        iHeight[column] = static_cast<std::int16_t>(r);
        break;
      }
      c = strippedCode(cell);
      iHeight[column] = static_cast<std::int16_t>(r + 1);
    }
  }
}

}  // namespace tavro
