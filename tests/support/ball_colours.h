// The colours balls are drawn in, written out as the game shows them, so a
// test compares what is drawn with these and never with the program's own
// colour table.
#pragma once

#include "common/colour.h"
#include "support/printers.h"

namespace tavro::testing::rgb {

inline constexpr Rgb black{0, 0, 0};
inline constexpr Rgb yellow{255, 255, 0};
inline constexpr Rgb red{255, 0, 0};
inline constexpr Rgb green{0, 255, 0};
inline constexpr Rgb blue{0, 0, 255};
inline constexpr Rgb white{255, 255, 255};
inline constexpr Rgb grey{128, 128, 128};

}  // namespace tavro::testing::rgb
