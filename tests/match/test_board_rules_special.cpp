// Tests of the board rules, continued: white and black balls, the garbage
// walk and the game-over condition.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <map>
#include <random>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "match/board_rules.h"
#include "support/board_picture.h"

namespace tavro::testing {
namespace {

// ---------------------------------------------------------------- white and black balls

TEST(WhiteAndBlackBalls, OneBallOnEveryCode) {
  // code:                      0  1  2  3  4  5  6  7  8  9 10 11 12 13 14 15 16
  const BallCode white[17] = {0, 1, 2, 3, 4, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 15, 16};
  // Black adds five to codes 1 to 4 and leaves the rest alone, so 3 becomes 8. White takes five
  // off codes 5 to 14, so 13 becomes 8 and a second white ball would make it 3.
  const BallCode black[17] = {0, 6, 7, 8, 9, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
  // Cell 43 is row 7, column 1 (7 x 6 + 1), an inner cell with all eight neighbours.
  const std::set<int> around43 = {36, 37, 38, 42, 44, 48, 49, 50};
  for (BallCode code = 0; code <= 16; ++code) {
    for (const bool isWhite : {true, false}) {
      Board board = filledWith(code);
      board[43] = kNoBall;  // the ball already left its cell
      isWhite ? fnZenDama(board, 43) : fnAkuDama(board, 43);
      const BallCode changed = (isWhite ? white : black)[code];
      for (int i = 0; i < kCells; ++i) {
        // The rest of the board is compared too, so a write outside the ring fails the test.
        const BallCode want = i == 43 ? kNoBall : around43.count(i) ? changed : code;
        EXPECT_EQ(board[i], want) << (isWhite ? "white" : "black") << " on code " << code << ", cell " << i;
      }
    }
  }
}

// A cell's index is row x 6 + column, so bare index arithmetic would run from the end of one row
// into the next: 5 + 1 is cell 6, in row 1, column 0. The table lists only true neighbours, and a
// wrapped write shows up as an extra member.
TEST(WhiteAndBlackBalls, EdgeCellsDoNotWrap) {
  const std::map<int, std::set<int>> cases = {
      {0, {6, 1, 7}},           {5, {11, 4, 10}},           {6, {12, 0, 7, 13, 1}},
      {11, {17, 5, 10, 16, 4}}, {72, {78, 66, 73, 79, 67}}, {83, {89, 77, 82, 88, 76}},
      {84, {78, 85, 79}},       {89, {83, 88, 82}},
  };
  for (const auto& [cell, expected] : cases) {
    // Each fill is a kind that its ball changes, so a changed code marks a touched cell. The
    // centre is not emptied first and is absent from the expected sets: a ball must leave its own
    // cell alone.
    Board white = filledWith(kSuperEmptyBall);
    fnZenDama(white, cell);
    Board black = filledWith(kGreen);
    fnAkuDama(black, cell);
    std::set<int> whiteChanged, blackChanged;
    for (int i = 0; i < kCells; ++i) {
      if (white[i] != kSuperEmptyBall) whiteChanged.insert(i);
      if (black[i] != kGreen) blackChanged.insert(i);
    }
    EXPECT_EQ(whiteChanged, expected) << "white ball at " << cell;
    EXPECT_EQ(blackChanged, expected) << "black ball at " << cell;
  }
}

// Cells 1, 3, 7 and 9 neighbour both balls of the vertical pair at 2 and
// 8; cells 13, 14 and 15 only the upper one; 0 and 4 neither.
TEST(WhiteAndBlackBalls, VerticalWhitePairInScanOrder) {
  Board board = boardFromPicture({
      ". 13 r e . .",
      ". y W E . .",
      "y 11 W e e .",
  });
  // Shared neighbours are changed twice: cell 1 goes 11, 6, 1 and ends as Y, while cell 13 goes
  // only from 13 to 8 and ends as g. The two balls also neighbour each other, and the one still
  // waiting must keep its code or the scan would miss it.
  removeWhiteOrBlackBalls(board, kWhiteBall);
  EXPECT_BOARD(board, boardFromPicture({
                          ". g R E . .",
                          ". Y . . . .",
                          "y Y . . e .",
                      }));
}

// Cells 8 and 9 neighbour both balls of the horizontal pair at 2 and 3.
TEST(WhiteAndBlackBalls, HorizontalBlackPairShellsOnce) {
  Board board = boardFromPicture({
      "Y B Y R 13 .",
      "G y K K G .",
  });
  // A second black ball does not change a shelled one: the Y at cell 8 goes from 1 to 6 and stays
  // 6.
  removeWhiteOrBlackBalls(board, kBlackBall);
  EXPECT_BOARD(board, boardFromPicture({
                          "Y b y r 13 .",
                          "G y . . g .",
                      }));
}

// The scan covers every cell, the entry rows included, and takes every ball
// of the given kind, not only the first it meets.
TEST(WhiteAndBlackBalls, ScanReachesEveryCellOfTheBoard) {
  struct Case {
    const char* name;
    BallCode special;
    Board before, after;
  };
  // In the first case the pair stands at 78 and 84, so cell 79 is hit twice (11, 6, 1) and cells
  // 72 and 73 once. In the last, the K lies beside a W and must survive both the neighbour change
  // and the scan.
  const Case cases[] = {
      {"vertical white pair in the entry rows of column 0", kWhiteBall,
       boardRows({{14, "W . . . . ."}, {13, "W 11 . . . ."}, {12, "13 e . . . ."}}),
       boardRows({{14, ". . . . . ."}, {13, ". Y . . . ."}, {12, "g E . . . ."}})},
      {"horizontal black pair in the last two cells", kBlackBall,
       boardRows({{14, ". . . Y K K"}, {13, ". . . R G B"}}),
       boardRows({{14, ". . . y . ."}, {13, ". . . r g b"}})},
      {"a white scan leaves a black ball where it is", kWhiteBall, boardRows({{0, "W K . . E W"}}),
       boardRows({{0, ". K . . . ."}})},
  };
  for (const Case& c : cases) {
    Board board = c.before;
    removeWhiteOrBlackBalls(board, c.special);
    EXPECT_BOARD(board, c.after) << c.name;
  }
}

// ---------------------------------------------------------------- garbage

// Slot s targets cell s - 1 with `code`: row 0 first, left to right.
AttackPattern rowByRowPattern(BallCode code) {
  AttackPattern pattern;
  // Slots count from 1 and cells from 0, hence the shift by one: slot 78 aims at cell 77, the last
  // playing cell.
  for (int slot = 1; slot <= kHighestSlot; ++slot) {
    pattern.iAttackKoma[static_cast<std::size_t>(slot)] = code;
    pattern.iAttackKomaNo[static_cast<std::size_t>(slot)] = static_cast<std::int16_t>(slot - 1);
  }
  return pattern;
}

Board fullPlayingRows() {
  Board board{};
  for (int i = 0; i < kPlayingCells; ++i) board[i] = static_cast<BallCode>(1 + i % 4);
  return board;
}

// Slots left unnamed still take part in the walk. While cell 0 is empty, each of them would count
// as a laid ball, so a case that asks for more balls than it names needs cell 0 filled by then.
AttackPattern slots(std::initializer_list<std::tuple<int, BallCode, std::int16_t>> given) {
  AttackPattern pattern;
  // Unnamed slots aim at cell 0 with no ball, as an unread pattern does.
  for (const auto& [slot, code, cell] : given) {
    pattern.iAttackKoma[static_cast<std::size_t>(slot)] = code;
    pattern.iAttackKomaNo[static_cast<std::size_t>(slot)] = cell;
  }
  return pattern;
}

TEST(LayGarbage, HowManyFall) {
  const std::pair<int, int> cases[] = {{-32768, 0}, {-1, 0},  {0, 0},    {1, 1},    {77, 77},
                                       {78, 78},    {79, 78}, {100, 78}, {200, 78}, {32767, 78}};
  for (const auto& [balls, laid] : cases) {
    Board board{};
    EXPECT_EQ(layGarbage(board, rowByRowPattern(kEmptyBall), balls), laid) << balls << " balls";
    for (int i = 0; i < kCells; ++i) {
      // On an empty board this pattern must fill exactly cells 0 to laid - 1, so both the place
      // and the number of balls are checked.
      EXPECT_EQ(board[i], i < laid ? kEmptyBall : kNoBall) << balls << " balls, cell " << i;
    }
  }
}

struct GarbageCase {
  const char* name;
  Board before;
  AttackPattern pattern;
  int balls;
  // The expected return value, lower than `balls` when the slots run out first.
  int laid;
  Board after;
};

// With two slots on one target, slot 1 puts y on cell 3, slot 2 finds it occupied and costs
// nothing, and slot 3 puts b on cell 4: two laid. Where the slots run out, slot 1 and the unnamed
// ones all meet the ball at cell 0, so only slots 2 and 78 lay.
const GarbageCase kGarbageCases[] = {
    {"occupied targets are skipped and cost nothing", boardFromPicture({"R G . . . ."}), rowByRowPattern(9),
     3, 3, boardFromPicture({"R G b b b ."})},
    {"a slot with no ball counts as laid", Board{}, slots({{1, 0, 0}, {2, 6, 1}}), 1, 1, Board{}},
    {"the next slot lays after a slot with no ball", Board{}, slots({{1, 0, 0}, {2, 6, 1}}), 2, 2,
     boardFromPicture({". y . . . ."})},
    {"two slots with one target", Board{}, slots({{1, 6, 3}, {2, 8, 3}, {3, 9, 4}}), 2, 2,
     boardFromPicture({". . . y b ."})},
    {"the slots run out", boardFromPicture({"R R R R R R"}), slots({{1, 7, 0}, {2, 10, 6}, {78, 11, 7}}), 10,
     2, boardFromPicture({"e 11 . . . .", "R R R R R R"})},
    {"a full board takes nothing", fullPlayingRows(), slots({{1, 5, 72}}), 5, 0, fullPlayingRows()},
    {"no gravity: garbage hangs in row 12", Board{}, slots({{1, 12, 77}}), 1, 1,
     boardRows({{12, ". . . . . 12"}})},
    {"slot 0 never falls", Board{}, slots({{0, 14, 5}, {1, 5, 0}}), 2, 1, boardFromPicture({"E . . . . ."})},
    // A pattern only ever names playing cells; a stray one is passed over.
    {"targets off the playing rows are passed over", Board{}, slots({{1, 5, 80}, {2, 5, -1}, {3, 6, 2}}), 1,
     1, boardFromPicture({". . y . . ."})},
};

TEST(LayGarbage, Cases) {
  for (const GarbageCase& c : kGarbageCases) {
    Board board = c.before;
    EXPECT_EQ(layGarbage(board, c.pattern, c.balls), c.laid) << c.name;
    EXPECT_BOARD(board, c.after) << c.name;
  }
}

// ---------------------------------------------------------------- game over

TEST(BoardIsOver, Cases) {
  Board fullBelowRow12 = fullPlayingRows();
  for (int c = 0; c < kColumns; ++c) fullBelowRow12[cellIndex(kTopPlayingRow, c)] = kNoBall;
  Board fiveInRow12OverFullRows = fullPlayingRows();
  fiveInRow12OverFullRows[cellIndex(kTopPlayingRow, 2)] = kNoBall;

  // Either of two conditions ends the game: all six cells of row 12 filled, or a ball in row 13.
  // What lies below row 12 does not matter, and row 14 alone is not enough. Row 13 is probed at
  // both ends, so looking at a single column would not pass.
  const std::pair<const char*, std::pair<Board, bool>> cases[] = {
      {"empty board", {Board{}, false}},
      {"row 12 with five balls", {boardRows({{12, "Y Y Y . Y Y"}}), false}},
      {"row 12 with five balls over full rows", {fiveInRow12OverFullRows, false}},
      {"rows 0 to 11 full", {fullBelowRow12, false}},
      {"all playing rows full", {fullPlayingRows(), true}},
      {"row 12 full over holes", {boardRows({{12, "Y R G B E e"}}), true}},
      {"one ball in row 13, column 0", {boardRows({{13, "R . . . . ."}}), true}},
      {"one ball in row 13, column 5", {boardRows({{13, ". . . . . E"}}), true}},
      {"row 14 only", {boardRows({{14, "Y Y Y Y Y Y"}}), false}},
  };
  for (const auto& [name, c] : cases) EXPECT_EQ(boardIsOver(c.first), c.second) << name;
}

}  // namespace
}  // namespace tavro::testing
