// The shared pseudo-random generator, seeded from the clock.
#include "common/random.h"

#include <chrono>

namespace tavro {

double unitInterval(std::uint64_t bits) { return static_cast<double>(bits >> 11) * 0x1.0p-53; }

double ClockSeededRandom::next() { return unitInterval(engine_()); }

void ClockSeededRandom::seedFromClock() {
  const auto ticks = std::chrono::system_clock::now().time_since_epoch().count();
  engine_.seed(static_cast<std::uint64_t>(ticks));
}

}  // namespace tavro
