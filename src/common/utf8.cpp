// Walking UTF-8 text one code point at a time, counting and slicing it by
// characters, and writing code points as UTF-8.
#include "common/utf8.h"

namespace tavro {

namespace {

// Decodes, counts, slices and encodes UTF-8, keeping no state between calls. Counting and slicing
// only look for bytes that do not have the form 10xxxxxx, so they validate nothing and a stray
// continuation byte adds no character. Decoding checks the whole sequence and reports a bad one as
// a value, one byte long.
bool isContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// Byte offset of character `index`, or the text's size when it has fewer.
std::size_t byteOffsetOf(std::string_view utf8, std::size_t index) {
  std::size_t pos = 0;
  for (std::size_t seen = 0; pos < utf8.size(); ++pos) {
    if (isContinuationByte(utf8[pos])) continue;
    if (seen == index) return pos;
    ++seen;
  }
  return utf8.size();
}

}  // namespace

// `at` must be below the size of `s`, since the lead byte is read unchecked. On failure the length
// is 1, so a caller that steps by it still advances.
std::pair<char32_t, std::size_t> codePointAt(std::string_view s, std::size_t at) {
  const auto c = static_cast<unsigned char>(s[at]);
  if (c < 0x80) return {c, 1};
  std::size_t extra = 0;
  char32_t cp = 0;
  char32_t least = 0;
  // C0 and C1 could only start overlong forms, so two-byte leads begin at C2.
  if (c >= 0xC2 && c <= 0xDF) {
    extra = 1, cp = c & 0x1F, least = 0x80;
  } else if (c >= 0xE0 && c <= 0xEF) {
    extra = 2, cp = c & 0x0F, least = 0x800;
  } else if (c >= 0xF0 && c <= 0xF4) {
    extra = 3, cp = c & 0x07, least = 0x10000;
  } else {
    return {kNotUtf8, 1};
  }
  if (s.size() - at <= extra) return {kNotUtf8, 1};
  for (std::size_t k = 1; k <= extra; ++k) {
    const auto t = static_cast<unsigned char>(s[at + k]);
    if ((t & 0xC0) != 0x80) return {kNotUtf8, 1};
    cp = (cp << 6) | (t & 0x3F);
  }
  // The lead byte alone does not rule out overlong forms: E0 80 80 gives 0, below the least 0x800.
  if (cp < least || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return {kNotUtf8, 1};
  return {cp, extra + 1};
}

std::size_t countCharacters(std::string_view utf8) {
  std::size_t count = 0;
  for (const char c : utf8) {
    if (!isContinuationByte(c)) ++count;
  }
  return count;
}

std::string_view characterSlice(std::string_view utf8, std::size_t first, std::size_t count) {
  const std::size_t begin = byteOffsetOf(utf8, first);
  const std::string_view rest = utf8.substr(begin);
  // A count past the end gives the whole rest.
  return rest.substr(0, byteOffsetOf(rest, count));
}

void appendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    // U+3042 becomes E3 81 82.
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

}  // namespace tavro
