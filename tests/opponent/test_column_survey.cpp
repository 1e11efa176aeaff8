// Stripped codes and the column survey of the computer's board.
#include <gtest/gtest.h>

#include "opponent/column_survey.h"
#include "support/board_picture.h"

namespace tavro::testing {
namespace {

// Checks strippedCode against a full table of codes and surveyColumns on small boards. For each
// column the survey reports the height of the unbroken stack standing on row 0 and the stripped
// code of that stack's last ball. Pictures list the highest row first, so their last line is row
// 0. Boards that reach into the entry rows are filled cell by cell instead.
TEST(StrippedCode, TakesOneLayerOffOnce) {
  // code -> stripped, over every code a cell can hold.
  const BallCode expected[17] = {0, 1, 2, 3, 4, 5, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
  for (BallCode code = 0; code <= kBlackBall; ++code) {
    EXPECT_EQ(strippedCode(code), expected[code]) << "code " << code;
  }
  EXPECT_EQ(strippedCode(7), strippedCode(kRed)) << "a red shell ball meets a red top";
  EXPECT_EQ(strippedCode(12), 7) << "a super shell ball keeps one layer";
  EXPECT_EQ(strippedCode(kSuperEmptyBall), strippedCode(kEmptyBall));
}

TEST(ColumnSurvey, ReadsTheUnbrokenStackOfEachColumn) {
  const Board board = boardFromPicture({
      ". . . . 12 .",
      ". 2 . . 7 .",
      "8 . . . 3 .",
      "4 . . K 1 .",
  });
  ColumnValues top{}, height{};
  surveyColumns(board, top, height);
  // Column 4 holds 1, 3, 7 and 12 from row 0 up, so its height is 4 and its top is 12 less one
  // layer, 7.
  EXPECT_EQ(top, (ColumnValues{3, 0, 0, 11, 7, 0}));
  EXPECT_EQ(height, (ColumnValues{2, 0, 0, 1, 4, 0}))
      << "blue under green shell is 2 high with top green; a ball over an empty row 0 is not seen";
}

TEST(ColumnSurvey, CountsThroughTheLowerEntryRowOnly) {
  Board board{};
  for (int row = 0; row <= kUpperEntryRow; ++row) board[static_cast<std::size_t>(cellIndex(row, 0))] = kGreen;
  for (int row = 0; row <= kLowerEntryRow - 1; ++row)
    board[static_cast<std::size_t>(cellIndex(row, 1))] = kRed;
  board[static_cast<std::size_t>(cellIndex(kLowerEntryRow, 1))] = 9;  // blue shell in the entry row
  board[static_cast<std::size_t>(cellIndex(kTopPlayingRow, 2))] = kBlue;
  for (int row = 0; row < kTopPlayingRow; ++row) board[static_cast<std::size_t>(cellIndex(row, 2))] = kYellow;

  // The 5 marks tops the survey does not write: reading the 9 in column 1's entry row would have
  // given 4.
  ColumnValues top{5, 5, 5, 5, 5, 5}, height{};  // tops left by an earlier survey
  surveyColumns(board, top, height);
  EXPECT_EQ(height[0], 14);
  EXPECT_EQ(top[0], 5) << "a column full through row 13 keeps its earlier top";
  EXPECT_EQ(height[1], 14);
  EXPECT_EQ(top[1], 5);
  EXPECT_EQ(height[2], 13);
  EXPECT_EQ(top[2], kBlue);
  EXPECT_EQ(height[3], 0);
  EXPECT_EQ(top[3], 0) << "an empty column is rewritten to top 0";
}

}  // namespace
}  // namespace tavro::testing
