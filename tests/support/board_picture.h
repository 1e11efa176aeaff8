// Boards drawn as text in tests, top row first, the way a player sees them:
//   ". . . . . ."
//   "R . . . . ."
//   "R R Y . . ."   <- row 0
// Tokens: "." empty, Y R G B plain, E empty ball, y r g b shell balls,
// e super empty ball, W white, K black, or any code as a number.
#pragma once

#include <initializer_list>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/board.h"

namespace tavro::testing {

inline BallCode tokenCode(const std::string& token) {
  static const std::string letters = ".YRGBEyrgbe";
  if (token.size() == 1) {
    if (token == "W") return kWhiteBall;
    if (token == "K") return kBlackBall;
    const auto at = letters.find(token[0]);
    if (at != std::string::npos) return static_cast<BallCode>(at);
  }
  return static_cast<BallCode>(std::stoi(token));
}

// The last row given is row 0; rows above those given are empty.
inline Board boardFromPicture(std::initializer_list<const char*> rowsTopFirst) {
  Board board{};
  const std::vector<const char*> rows(rowsTopFirst);
  const int count = static_cast<int>(rows.size());
  for (int i = 0; i < count; ++i) {
    const int row = count - 1 - i;
    std::istringstream in(rows[static_cast<std::size_t>(i)]);
    std::string token;
    for (int column = 0; column < kColumns; ++column) {
      if (!(in >> token)) throw std::invalid_argument("short picture row");
      board[cellIndex(row, column)] = tokenCode(token);
    }
  }
  return board;
}

// A board given row by row, each row by its number; rows not named are empty.
inline Board boardRows(std::initializer_list<std::pair<int, const char*>> rows) {
  Board board{};
  for (const auto& [row, picture] : rows) {
    const Board one = boardFromPicture({picture});
    for (int c = 0; c < kColumns; ++c) board[cellIndex(row, c)] = one[cellIndex(0, c)];
  }
  return board;
}

inline Board filledWith(BallCode code) {
  Board board;
  board.fill(code);
  return board;
}

inline std::string describe(const Board& board) {
  std::string out;
  for (int row = kRows - 1; row >= 0; --row) {
    out += "\nrow " + std::to_string(row) + ":";
    for (int c = 0; c < kColumns; ++c) out += " " + std::to_string(board[cellIndex(row, c)]);
  }
  return out;
}

}  // namespace tavro::testing

#define EXPECT_BOARD(actual, expected) EXPECT_EQ(actual, expected) << describe(actual)
