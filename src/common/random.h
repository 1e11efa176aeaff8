// The shared pseudo-random generator, seeded from the clock.
#pragma once

#include <cstdint>
#include <random>

#include "common/platform.h"

namespace tavro {

// A 64-bit random word as a number in [0, 1): its 53 high bits give every
// double of a uniform grid, and the largest word stays below 1.
double unitInterval(std::uint64_t bits);

class ClockSeededRandom final : public RandomSource {
 public:
  explicit ClockSeededRandom(std::uint64_t seed = 1) : engine_(seed) {}
  double next() override;
  void seedFromClock() override;

 private:
  std::mt19937_64 engine_;
};

}  // namespace tavro
