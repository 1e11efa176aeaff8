// The colour table indexed by ball code, plus the shell-ring white.
#pragma once

#include <array>
#include <cstdint>

#include "common/ball.h"

namespace tavro {

struct Rgb {
  std::uint8_t r = 0, g = 0, b = 0;
  friend constexpr bool operator==(Rgb, Rgb) = default;
};

inline constexpr Rgb kBlack{0, 0, 0};
inline constexpr Rgb kWhite{255, 255, 255};

// The colour table, by ball code: 0/5/10 black, 1/6/11 yellow, 2/7/12 red, 3/8/13 green,
// 4/9/14 blue, 15 white, 16 grey, 17 white (rings).
inline constexpr std::array<Rgb, kColourCount> lColor = {{
    {0, 0, 0},
    {255, 255, 0},
    {255, 0, 0},
    {0, 255, 0},
    {0, 0, 255},
    {0, 0, 0},
    {255, 255, 0},
    {255, 0, 0},
    {0, 255, 0},
    {0, 0, 255},
    {0, 0, 0},
    {255, 255, 0},
    {255, 0, 0},
    {0, 255, 0},
    {0, 0, 255},
    {255, 255, 255},
    {128, 128, 128},
    {255, 255, 255},
}};

}  // namespace tavro
