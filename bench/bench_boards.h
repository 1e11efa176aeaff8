// The boards the benchmarks run on, drawn top row first as in the tests.
#pragma once

#include "common/board.h"
#include "support/board_picture.h"

namespace tavro::bench {

// Every cell filled, plain balls in groups of one to three with shell and
// empty balls among them: a full labelling with merges, and nothing
// vanishes at vanish count 4, so the board stays the same pass after pass.
inline Board fullMixedBoard() {
  return testing::boardFromPicture({
      "B E B R y G",
      "G B G B G Y",
      "Y Y R R G e",
      "G R G Y G Y",
      "Y R e E 13 R",
      "B 13 B G B B",
      "B r B g B R",
      "R R G G Y e",
      "G 14 B 11 Y G",
      "B B E g Y R",
      "Y R G b G R",
      "R Y B e G b",
      "B g B G Y G",
      "R G G R Y B",
      "Y G Y g B Y",
  });
}

// Fifteen rows of three horizontal pairs, colours alternating in both
// directions: the most labels one pass can issue (45), and none vanishes.
inline Board fortyFiveLabelBoard() {
  Board board{};
  for (int row = 0; row < kRows; ++row) {
    for (int c = 0; c < kColumns; ++c) {
      const bool yellow = ((c / 2) + row) % 2 == 0;
      board[cellIndex(row, c)] = yellow ? kYellow : kRed;
    }
  }
  return board;
}

// Full board whose vertical runs of four vanish (72 balls), cracking the
// shell balls above them.
inline Board fullVanishingBoard() {
  return testing::boardFromPicture({
      "y g y g y g",
      "y g y g y g",
      "y g y g y g",
      "Y G Y G Y G",
      "Y G Y G Y G",
      "Y G Y G Y G",
      "Y G Y G Y G",
      "R B R B R B",
      "R B R B R B",
      "R B R B R B",
      "R B R B R B",
      "Y G Y G Y G",
      "Y G Y G Y G",
      "Y G Y G Y G",
      "Y G Y G Y G",
  });
}

// Balls in every odd row, gaps in every even one, the bottom row included:
// each column closes eight gaps.
inline Board manyGapsBoard() {
  Board board{};
  for (int row = 1; row < kRows; row += 2) {
    for (int c = 0; c < kColumns; ++c) board[cellIndex(row, c)] = static_cast<BallCode>(1 + (row + c) % 4);
  }
  return board;
}

// Ten links at vanish count 4, four balls each: every vanishing lets the
// balls above it fall onto the three that wait for them.
inline constexpr int kChainBoardLinks = 10;
inline Board tenLinkChainBoard() {
  return testing::boardFromPicture({
      ". . G G B R",
      ". . Y G B Y",
      ". . Y B G Y",
      ". . Y B R Y",
      ". . R G Y G",
      ". . R B R G",
      ". . R R Y Y",
      ". . Y G B Y",
      ". . G B Y G",
      ". . G B R G",
  });
}

// Every code from 0 to 16 in turn: all four ways a cell is drawn.
inline Board everyClassBoard() {
  Board board{};
  for (int i = 0; i < kCells; ++i) board[i] = static_cast<BallCode>(i % (kBlackBall + 1));
  return board;
}

// Super shell balls everywhere: four circles a cell, 360 in all.
inline Board allSuperShellBoard() {
  Board board{};
  for (int i = 0; i < kCells; ++i) board[i] = static_cast<BallCode>(11 + i % 4);
  return board;
}

}  // namespace tavro::bench
