// Reads the decimal number at the start of a text, the way typed and
// stored numbers of the game are read.
#pragma once

#include <cstdint>
#include <string_view>

namespace tavro {

// The number at the start of `text`: blanks (spaces and tabs) are ignored
// anywhere, then an optional sign, then digits with at most one decimal
// point; reading stops at the first character that cannot continue the
// number. No number reads as 0. A fraction goes to the nearest whole number,
// an exact half to the even neighbour ("2.5" -> 2, "3.5" -> 4). Values beyond
// the 64-bit range saturate.
std::int64_t numericPrefix(std::string_view text);

}  // namespace tavro
