// Where each board cell, zone cell and preview ball is drawn, in pixels.
#pragma once

#include "common/board.h"

namespace tavro {

inline constexpr int iScale = 2;  // the drawing scale g

struct Point {
  int x = 0, y = 0;
  friend constexpr bool operator==(Point, Point) = default;
};

constexpr Point boardCellCentre(int player, int cell) {
  return {90 + 305 * player + 10 * iScale * columnOf(cell), 75 + 140 * iScale - 10 * iScale * rowOf(cell)};
}
constexpr Point zoneCellCentre(int player, int zoneCell) {
  return {90 + 305 * player + 10 * iScale * columnOf(zoneCell), 45 - 10 * iScale * rowOf(zoneCell)};
}
constexpr Point previewCentre(int player, int ball) { return {250 + 80 * player, 80 - 10 * iScale * ball}; }

// The line between the playing rows and the entry rows.
inline constexpr Point kSeparatorFrom{0, 105};
inline constexpr Point kSeparatorTo{620, 105};

}  // namespace tavro
