// Where each board cell, zone cell and preview ball is drawn, in pixels.
#pragma once

#include "common/board.h"

namespace tavro {

inline constexpr int iScale = 2;  // the drawing scale g

// The spacing of columns and rows, and a full cell's radius, in g.
inline constexpr int kCellSpacing = 10;
inline constexpr int kCellRadius = 5;
// Fixed pixels: where board 0's first column stands, and how far board 1
// lies to its right.
inline constexpr int kBoardLeft = 90;
inline constexpr int kBoardDistance = 305;

struct Point {
  int x = 0, y = 0;
  friend constexpr bool operator==(Point, Point) = default;
};

constexpr int columnX(int player, int column) {
  return kBoardLeft + kBoardDistance * player + kCellSpacing * iScale * column;
}

constexpr Point boardCellCentre(int player, int cell) {
  return {columnX(player, columnOf(cell)), 75 + 140 * iScale - kCellSpacing * iScale * rowOf(cell)};
}
constexpr Point zoneCellCentre(int player, int zoneCell) {
  return {columnX(player, columnOf(zoneCell)), 45 - kCellSpacing * iScale * rowOf(zoneCell)};
}
constexpr Point previewCentre(int player, int ball) {
  return {250 + 80 * player, 80 - kCellSpacing * iScale * ball};
}

// The line between the playing rows and the entry rows.
inline constexpr Point kSeparatorFrom{0, 105};
inline constexpr Point kSeparatorTo{620, 105};

}  // namespace tavro
