// Boards drawn as text in tests, top row first, the way a player sees them:
//   ". . . . . ."
//   "R . . . . ."
//   "R R Y . . ."   <- row 0
// Tokens: "." empty, Y R G B plain, E empty ball, y r g b shell balls,
// e super empty ball, W white, K black, or any code as a number.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <initializer_list>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/board.h"

namespace tavro::testing {

// The letters of codes 0 to 10, each at its code; W and K stand for 15 and 16.
inline constexpr std::string_view kBallLetters = ".YRGBEyrgbe";

inline BallCode tokenCode(const std::string& token) {
  if (token.size() == 1) {
    if (token == "W") return kWhiteBall;
    if (token == "K") return kBlackBall;
    const auto at = kBallLetters.find(token[0]);
    if (at != std::string_view::npos) return static_cast<BallCode>(at);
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

// Column `column` full from row 0 to the top playing row, red and green in
// turn and checkered across columns, so nothing links: the next ball
// dropped there rests in the entry rows.
inline void fillToTheTop(Board& board, int column) {
  for (int row = 0; row <= kTopPlayingRow; ++row)
    board[cellIndex(row, column)] = (row + column) % 2 ? kRed : kGreen;
}

inline Board filledWith(BallCode code) {
  Board board;
  board.fill(code);
  return board;
}

// Numbers cell by cell, top row first: for link labels, which are no balls.
inline std::string describe(const std::array<std::int16_t, kCells>& labels) {
  std::string out;
  for (int row = kRows - 1; row >= 0; --row) {
    out += "\nrow " + std::to_string(row) + ":";
    for (int c = 0; c < kColumns; ++c) out += " " + std::to_string(labels[cellIndex(row, c)]);
  }
  return out;
}

// The token boardFromPicture reads for a code.
inline std::string codeToken(BallCode code) {
  if (code >= 0 && code < static_cast<BallCode>(kBallLetters.size()))
    return std::string(1, kBallLetters[static_cast<std::size_t>(code)]);
  if (code == kWhiteBall) return "W";
  if (code == kBlackBall) return "K";
  return std::to_string(code);
}

// One or two boards as pictures side by side, top row first, from the
// highest row that holds a ball in any of them; rows that differ are marked.
inline std::string pictures(const std::vector<std::pair<const char*, const Board*>>& boards) {
  std::size_t width = 1;
  int top = 0;
  for (const auto& [title, board] : boards) {
    for (int i = 0; i < kCells; ++i) {
      width = std::max(width, codeToken((*board)[i]).size());
      if ((*board)[i] != kNoBall) top = std::max(top, rowOf(i));
    }
  }
  auto rowText = [&](const Board& board, int row) {
    std::string text;
    for (int c = 0; c < kColumns; ++c) {
      const std::string token = codeToken(board[cellIndex(row, c)]);
      text += (c ? " " : "") + std::string(width - token.size(), ' ') + token;
    }
    return text;
  };
  // Each picture but the last is padded to the width of its column.
  const std::size_t columnWidth = kColumns * (width + 1) - 1 + 4;
  auto join = [&](std::string& line, const std::string& text, bool last) {
    line += text;
    if (!last) line += std::string(columnWidth - std::min(columnWidth - 1, text.size()), ' ');
  };
  std::string out = "\n         ";
  for (std::size_t b = 0; b < boards.size(); ++b) join(out, boards[b].first, b + 1 == boards.size());
  if (top < kRows - 1)
    out += "\n(rows " + std::to_string(kRows - 1) + " to " + std::to_string(top + 1) + " empty)";
  for (int row = top; row >= 0; --row) {
    std::string line = "\nrow " + std::string(row < 10 ? " " : "") + std::to_string(row) + ":  ";
    bool differs = false;
    for (std::size_t b = 0; b < boards.size(); ++b) {
      const std::string text = rowText(*boards[b].second, row);
      join(line, text, b + 1 == boards.size());
      differs = differs || text != rowText(*boards.front().second, row);
    }
    out += differs ? line + "   <- differs" : line;
  }
  return out;
}

inline std::string picture(const Board& board) { return pictures({{"board", &board}}); }

// For EXPECT_BOARD: both boards as pictures; the caller's message follows
// on its own line.
inline ::testing::AssertionResult boardsMatch(const char* actualText, const char* expectedText,
                                              const Board& actual, const Board& expected) {
  if (actual == expected) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << actualText << " differs from " << expectedText << ":"
                                       << pictures({{"actual", &actual}, {"expected", &expected}});
}

}  // namespace tavro::testing

#define EXPECT_BOARD(actual, expected) EXPECT_PRED_FORMAT2(::tavro::testing::boardsMatch, actual, expected)
#define ASSERT_BOARD(actual, expected) ASSERT_PRED_FORMAT2(::tavro::testing::boardsMatch, actual, expected)
