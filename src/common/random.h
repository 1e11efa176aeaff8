// The shared pseudo-random generator, seeded from the clock.
#pragma once

#include <cstdint>
#include <random>

#include "common/platform.h"

namespace tavro {

class ClockSeededRandom final : public RandomSource {
 public:
  explicit ClockSeededRandom(std::uint64_t seed = 1) : engine_(seed) {}
  double next() override;
  void seedFromClock() override;

 private:
  std::mt19937_64 engine_;
};

}  // namespace tavro
