// Reads the decimal number at the start of a text.
#include "common/numeric_prefix.h"

#include <limits>

namespace tavro {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Magnitudes are kept exactly up to 2^63, enough to saturate either sign.
constexpr std::uint64_t kMagnitudeCap = std::uint64_t{1} << 63;

}  // namespace

std::int64_t numericPrefix(std::string_view text) {
  std::size_t i = 0;
  const auto skipBlanks = [&] {
    while (i < text.size() && isBlank(text[i])) ++i;
  };

  skipBlanks();
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    ++i;
  }

  std::uint64_t whole = 0;
  bool seenPoint = false;
  int firstFractionDigit = -1;  // -1 until one is read
  bool nonZeroAfterFirst = false;
  for (;; ++i) {
    skipBlanks();
    if (i >= text.size()) break;
    const char c = text[i];
    if (c == '.' && !seenPoint) {
      seenPoint = true;
    } else if (isDigit(c)) {
      const int digit = c - '0';
      if (!seenPoint) {
        const auto d = static_cast<std::uint64_t>(digit);
        whole = whole > (kMagnitudeCap - d) / 10 ? kMagnitudeCap : whole * 10 + d;
      } else if (firstFractionDigit < 0) {
        firstFractionDigit = digit;
      } else if (digit != 0) {
        nonZeroAfterFirst = true;
      }
    } else {
      break;
    }
  }

  // Round to nearest, exact halves to the even neighbour.
  if (firstFractionDigit > 5 || (firstFractionDigit == 5 && (nonZeroAfterFirst || whole % 2 == 1))) {
    if (whole < kMagnitudeCap) ++whole;
  }

  if (negative) {
    if (whole >= kMagnitudeCap) return std::numeric_limits<std::int64_t>::min();
    return -static_cast<std::int64_t>(whole);
  }
  if (whole >= kMagnitudeCap) return std::numeric_limits<std::int64_t>::max();
  return static_cast<std::int64_t>(whole);
}

}  // namespace tavro
