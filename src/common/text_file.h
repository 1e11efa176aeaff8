// Reads a whole text file and decodes it to UTF-8 (UTF-8, UTF-16 with a
// byte-order mark, or Shift-JIS), as character files come in all three.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "common/file_problem.h"

namespace tavro {

// No character file comes near this; it keeps a stray large file from
// being read into memory.
inline constexpr std::size_t kMaxTextFileBytes = std::size_t{16} << 20;

// Decodes raw bytes to UTF-8: a UTF-8 byte-order mark is dropped; UTF-16 LE
// or BE with a byte-order mark is converted; valid UTF-8 is taken as it is;
// anything else is read as Shift-JIS (code page 932). Byte-order marks that
// follow the first (a text converted twice) are dropped too, so the text
// never begins with one. Bytes holding control characters other than tab,
// line ends, form feed and the end-of-file mark (Ctrl-Z) are no text.
// Problems name `fileName`.
FileResult<std::string> decodeText(std::string_view bytes, const std::string& fileName);

// Reads and decodes the file `fileName` of the folder `sPath` (which ends
// with '/'); problems name the bare `fileName`.
FileResult<std::string> readTextFile(const std::string& sPath, const std::string& fileName);

// True when `bytes` is well-formed UTF-8 (no overlong forms, surrogates or
// code points above U+10FFFF).
bool isValidUtf8(std::string_view bytes);

}  // namespace tavro
