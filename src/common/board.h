// Board geometry: cell index, rows, and the eight-way neighbour rule.
#pragma once

#include <array>
#include <cstdint>

#include "common/ball.h"

namespace tavro {

inline constexpr int kColumns = 6;
inline constexpr int kRows = 15;
inline constexpr int kCells = kColumns * kRows;                // 90
inline constexpr int kPlayingRows = 13;                        // rows 0-12
inline constexpr int kPlayingCells = kColumns * kPlayingRows;  // 78
inline constexpr int kTopPlayingRow = 12;
inline constexpr int kLowerEntryRow = 13;
inline constexpr int kUpperEntryRow = 14;
inline constexpr int kLastColumn = kColumns - 1;
// A horizontal pair's second ball lies right of its first, so its column
// goes no further than this.
inline constexpr int kLastHorizontalColumn = kLastColumn - 1;

// Row 0 at the bottom; one step up is +6, one step right is +1.
using Board = std::array<BallCode, kCells>;

constexpr int cellIndex(int row, int column) { return row * kColumns + column; }
constexpr int rowOf(int cell) { return cell / kColumns; }
constexpr int columnOf(int cell) { return cell % kColumns; }

// Neighbours in the order the white and black balls visit them; the crack
// next to a vanishing ball visits the first four.
enum class Neighbour : int { Up, Down, Right, Left, UpRight, UpLeft, DownRight, DownLeft };
inline constexpr int kOrthogonalNeighbours = 4;
inline constexpr int kAllNeighbours = 8;

inline constexpr std::array<int, kAllNeighbours> kNeighbourOffset = {6, -6, 1, -1, 7, 5, -5, -7};

// The index guards that keep a neighbour on the board and in its row band.
constexpr bool neighbourExists(int k, Neighbour n) {
  const bool notTop = k < cellIndex(kUpperEntryRow, 0);  // k <= 83
  const bool notBottom = k >= kColumns;
  const bool notRight = columnOf(k) != kLastColumn;
  const bool notLeft = columnOf(k) != 0;
  switch (n) {
    case Neighbour::Up:
      return notTop;
    case Neighbour::Down:
      return notBottom;
    case Neighbour::Right:
      return notRight;
    case Neighbour::Left:
      return notLeft;
    case Neighbour::UpRight:
      return notRight && notTop;
    case Neighbour::UpLeft:
      return notLeft && notTop;
    case Neighbour::DownRight:
      return notRight && notBottom;
    case Neighbour::DownLeft:
      return notLeft && notBottom;
  }
  return false;
}

// Calls visit(neighbourCell) for the first `count` neighbours of k that
// exist, in the fixed order above.
template <class Visit>
constexpr void forEachNeighbour(int k, int count, Visit&& visit) {
  for (int i = 0; i < count; ++i) {
    const auto n = static_cast<Neighbour>(i);
    if (neighbourExists(k, n)) visit(k + kNeighbourOffset[static_cast<std::size_t>(i)]);
  }
}

}  // namespace tavro
