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
// never begins with one. Every character the encodings decode is kept,
// control characters included: the readers decide what they mean. A text
// that looks like UTF-16 without a byte-order mark (at least half of its
// two-byte units hold a zero byte on the same side, fewer than one in
// eight on the other) is refused: read as UTF-8 it would be a name and
// rows full of NULs. Problems name `fileName`.
FileResult<std::string> decodeText(std::string_view bytes, const std::string& fileName);

// Reads and decodes the file `fileName` of the folder `sPath` (which ends
// with '/'); problems name the bare `fileName`. Only a regular file is
// read: a pipe, a device or a socket is refused without waiting for it.
FileResult<std::string> readTextFile(const std::string& sPath, const std::string& fileName);

// True when `bytes` is well-formed UTF-8 (no overlong forms, surrogates or
// code points above U+10FFFF).
bool isValidUtf8(std::string_view bytes);

}  // namespace tavro
