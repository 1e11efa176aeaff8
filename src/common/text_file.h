// Reads a whole text file and decodes it to UTF-8 (UTF-8, UTF-16 with a
// byte-order mark, or Shift-JIS), as character files come in all three.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tavro {

// Either the decoded text or, when `error` is not empty, why there is none.
struct DecodedText {
  std::string text;   // UTF-8, without a byte-order mark
  std::string error;  // names the file and says what is wrong
  bool ok() const { return error.empty(); }
};

// No character file comes near this; it keeps a stray large file from
// being read into memory.
inline constexpr std::size_t kMaxTextFileBytes = std::size_t{16} << 20;

// Decodes raw bytes: a UTF-8 byte-order mark is dropped; UTF-16 LE or BE
// with a byte-order mark is converted; valid UTF-8 is taken as it is;
// anything else is read as Shift-JIS (code page 932). `nameForMessages`
// names the source in an error.
DecodedText decodeText(std::string_view bytes, const std::string& nameForMessages);

// Reads the file at `path` and decodes it; errors name `path`.
DecodedText readTextFile(const std::string& path);

// True when `bytes` is well-formed UTF-8 (no overlong forms, surrogates or
// code points above U+10FFFF).
bool isValidUtf8(std::string_view bytes);

}  // namespace tavro
