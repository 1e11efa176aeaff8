// Tests of the numeric-prefix reader.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "common/numeric_prefix.h"

namespace tavro {
namespace {

// Pairs of a text and its expected integer all run through one parameterised test, which compares
// the result of numericPrefix with the expected value. The suites group the pairs by rule: no
// number at the start, whole numbers, blanks, fractions and results outside the 64-bit range. A
// new case needs only another pair in the suite whose rule it shows.
constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();

struct PrefixCase {
  std::string text;
  std::int64_t value;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// PrefixCase. The quotes keep empty and blank texts visible in the output.
void PrintTo(const PrefixCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }

class NumericPrefixCases : public ::testing::TestWithParam<PrefixCase> {};

TEST_P(NumericPrefixCases, Reads) {
  EXPECT_EQ(numericPrefix(GetParam().text), GetParam().value) << GetParam().text;
}

// Zero also stands for "nothing read". In "--1" the second sign ends the reading before a digit is
// reached.
INSTANTIATE_TEST_SUITE_P(NoNumber, NumericPrefixCases,
                         ::testing::Values(PrefixCase{"", 0}, PrefixCase{"   ", 0}, PrefixCase{"abc", 0},
                                           PrefixCase{"-", 0}, PrefixCase{".", 0}, PrefixCase{"--1", 0},
                                           PrefixCase{"x12", 0}, PrefixCase{"\xEF\xBC\x91", 0}));

// Reading stops at the first character that cannot continue the number: "1-2" gives 1, "1e3" has
// no exponent, and the line feed in "12\n3" is not skipped as a blank.
INSTANTIATE_TEST_SUITE_P(Whole, NumericPrefixCases,
                         ::testing::Values(PrefixCase{"12", 12}, PrefixCase{"07", 7}, PrefixCase{" 7", 7},
                                           PrefixCase{"+7", 7}, PrefixCase{"-7", -7}, PrefixCase{"12abc", 12},
                                           PrefixCase{"1-2", 1}, PrefixCase{"12\n3", 12},
                                           PrefixCase{"1e3", 1}));

// Blanks are ignored everywhere, even between sign and digits.
INSTANTIATE_TEST_SUITE_P(Blanks, NumericPrefixCases,
                         ::testing::Values(PrefixCase{"1 2 3", 123}, PrefixCase{"\t-\t4 5", -45},
                                           PrefixCase{" 1 . 5 ", 2}, PrefixCase{"+ 0 9", 9}));

// Nearest whole number; exact halves go to the even neighbour.
INSTANTIATE_TEST_SUITE_P(Fractions, NumericPrefixCases,
                         ::testing::Values(PrefixCase{"2.5", 2}, PrefixCase{"3.5", 4}, PrefixCase{"-2.5", -2},
                                           PrefixCase{"-3.5", -4}, PrefixCase{"0.5", 0}, PrefixCase{".5", 0},
                                           PrefixCase{"1.5", 2}, PrefixCase{"2.50", 2},
                                           PrefixCase{"2.500001", 3}, PrefixCase{"2.49999", 2},
                                           PrefixCase{"2.6", 3}, PrefixCase{"-.6", -1}, PrefixCase{"9.", 9},
                                           PrefixCase{"1.2.3", 1}));

// 18446744073709551617 is 2^64 + 1, which would wrap round to 1 in unsigned 64-bit arithmetic. The
// tie at kMax + 0.5 would round to an even number beyond the range, so it stays at kMax.
INSTANTIATE_TEST_SUITE_P(Saturation, NumericPrefixCases,
                         ::testing::Values(PrefixCase{"9223372036854775807", kMax},
                                           PrefixCase{"9223372036854775808", kMax},
                                           PrefixCase{"18446744073709551617", kMax},
                                           PrefixCase{"99999999999999999999999999", kMax},
                                           PrefixCase{"9223372036854775807.5", kMax},
                                           PrefixCase{"-9223372036854775808", kMin},
                                           PrefixCase{"-99999999999999999999999999", kMin}));

}  // namespace
}  // namespace tavro
