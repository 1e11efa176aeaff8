// Walking UTF-8 text one code point at a time, counting and slicing it by
// characters, and writing code points as UTF-8; the readers and the
// messages share this one decoder.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

namespace tavro {

// U+FEFF as UTF-8: the byte-order mark a text may begin with.
inline constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Stands for a byte that starts no well-formed UTF-8 sequence.
inline constexpr char32_t kNotUtf8 = 0xFFFFFFFF;

// The code point that starts at byte `at` of `s` (at < s.size()), and how
// many bytes it takes. Overlong forms, surrogates and code points above
// U+10FFFF are not well-formed: such a byte is kNotUtf8, one byte long.
std::pair<char32_t, std::size_t> codePointAt(std::string_view s, std::size_t at);

// Characters of UTF-8 text are Unicode code points; entries and pattern
// rows are measured in them. Both count the bytes that begin a sequence, so
// they expect well-formed text.
std::size_t countCharacters(std::string_view utf8);
// Up to `count` characters starting at character `first` (0-based); empty
// when the text is shorter.
std::string_view characterSlice(std::string_view utf8, std::size_t first, std::size_t count);

// Appends one code point (at most U+10FFFF) as UTF-8.
void appendUtf8(std::string& out, char32_t cp);

}  // namespace tavro
