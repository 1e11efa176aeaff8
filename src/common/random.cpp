// The shared pseudo-random generator, seeded from the clock.
#include "common/random.h"

#include <chrono>

namespace tavro {

double ClockSeededRandom::next() {
  // 53 random bits give every double in [0, 1) on a uniform grid.
  return static_cast<double>(engine_() >> 11) * 0x1.0p-53;
}

void ClockSeededRandom::seedFromClock() {
  const auto ticks = std::chrono::system_clock::now().time_since_epoch().count();
  engine_.seed(static_cast<std::uint64_t>(ticks));
}

}  // namespace tavro
