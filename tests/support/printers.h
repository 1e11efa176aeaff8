// How failure messages print colours, drawing points and controls, so that
// they read as values instead of raw bytes.
#pragma once

#include <array>
#include <ostream>
#include <string_view>

#include "common/colour.h"
#include "match/board_geometry.h"
#include "match/controls.h"

namespace tavro {

inline void PrintTo(Rgb c, std::ostream* os) {
  *os << "(" << int{c.r} << ", " << int{c.g} << ", " << int{c.b} << ")";
}
inline void PrintTo(Point p, std::ostream* os) { *os << "(" << p.x << ", " << p.y << ")"; }
// Every control's name, in the enum's order.
inline constexpr std::array<std::string_view, 32> kCtlNames = {
    "lblPower",        "lblRensaCountMain", "lblRensaCount", "lblRensa",      "lblWinLoseMain", "lblWinLose",
    "lblGameOverMain", "lblGameOver",       "lblCharacter",  "cmdInitialize", "cmdCFG",         "cmdKey",
    "txtPower",        "cmdComeOn",         "lblOtitaKazu",  "lblRensa1",     "lblRensa2",      "lblRensa3",
    "lblRensa4",       "lblRensa5",         "lblRensa6",     "lblRensa7",     "lblRensa8",      "lblRensa9",
    "lblRensa10",      "lblRensa11",        "lblRensa12",    "lblRensa13",    "lblRensa14",     "lblRensa15",
    "lblRensa16",      "lblUdemae"};
static_assert(kCtlNames.size() == static_cast<std::size_t>(kControlNames), "a control without a name here");

inline void PrintTo(Ctl c, std::ostream* os) {
  const int i = static_cast<int>(c);
  if (i >= 0 && i < kControlNames)
    *os << kCtlNames[static_cast<std::size_t>(i)];
  else
    *os << "control " << i;
}

}  // namespace tavro
