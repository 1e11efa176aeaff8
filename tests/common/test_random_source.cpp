// The program's random numbers: uniform in [0, 1), whatever the seed.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>

#include "common/random.h"

namespace tavro {
namespace {

TEST(RandomSource, WordsMapIntoTheUnitIntervalAtBothEnds) {
  EXPECT_EQ(unitInterval(0), 0.0);
  EXPECT_LT(unitInterval(std::numeric_limits<std::uint64_t>::max()), 1.0) << "the largest word reaches 1";
  EXPECT_GT(unitInterval(std::numeric_limits<std::uint64_t>::max()), 1.0 - 1e-15);
  EXPECT_EQ(unitInterval(std::uint64_t{1} << 63), 0.5);
}

// Many draws lie in [0, 1) and fill it evenly: each quarter (the colour of
// a ball) gets a quarter of them, and the rarest chance of a ball, 1/60,
// fires about once in sixty.
TEST(RandomSource, ManyDrawsLieInTheUnitIntervalAndFillItEvenly) {
  ClockSeededRandom seeded(20261231), fromClock;
  fromClock.seedFromClock();
  for (ClockSeededRandom* random : {&seeded, &fromClock}) {
    constexpr int kDraws = 1'000'000;
    std::array<int, 4> quarters{};
    int belowOneIn60 = 0, outside = 0;
    double lowest = 1.0, highest = 0.0;
    for (int i = 0; i < kDraws; ++i) {
      const double u = random->next();
      if (!(u >= 0.0 && u < 1.0)) {
        ++outside;
        continue;
      }
      ++quarters[static_cast<std::size_t>(u * 4)];
      belowOneIn60 += u * 60 < 1.0;
      lowest = std::min(lowest, u);
      highest = std::max(highest, u);
    }
    const char* which = random == &seeded ? "fixed seed" : "seeded from the clock";
    ASSERT_EQ(outside, 0) << which << ": draws outside [0, 1)";
    for (int q = 0; q < 4; ++q)
      EXPECT_NEAR(quarters[static_cast<std::size_t>(q)], kDraws / 4, kDraws / 100)
          << which << ", quarter " << q;
    EXPECT_NEAR(belowOneIn60, kDraws / 60, kDraws / 600) << which;
    EXPECT_LT(lowest, 1e-4) << which;
    EXPECT_GT(highest, 1.0 - 1e-4) << which;
  }
}

}  // namespace
}  // namespace tavro
