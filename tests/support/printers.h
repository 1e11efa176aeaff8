// How failure messages print colours, drawing points and controls, so that
// they read as values instead of raw bytes.
#pragma once

#include <ostream>

#include "common/colour.h"
#include "match/board_geometry.h"
#include "match/controls.h"

namespace tavro {

inline void PrintTo(Rgb c, std::ostream* os) {
  *os << "(" << int{c.r} << ", " << int{c.g} << ", " << int{c.b} << ")";
}
inline void PrintTo(Point p, std::ostream* os) { *os << "(" << p.x << ", " << p.y << ")"; }
inline void PrintTo(Ctl c, std::ostream* os) { *os << "control " << static_cast<int>(c); }

}  // namespace tavro
