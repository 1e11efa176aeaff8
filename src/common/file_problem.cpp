// How a reader says that a file cannot be used, and how a message shows a
// piece of what the file holds.
#include "common/file_problem.h"

#include <cstdint>

#include "common/utf8.h"

namespace tavro {

namespace {

// Characters that show nothing, move the text about or end a line: the
// controls, format characters, fillers that draw as blanks, variation
// selectors and the noncharacters.
bool isInvisible(char32_t cp) {
  return cp < 0x20 || (cp >= 0x7F && cp <= 0x9F) || cp == 0xAD || cp == 0x34F ||
         (cp >= 0x600 && cp <= 0x605) || cp == 0x61C || cp == 0x115F || cp == 0x1160 ||
         (cp >= 0x180B && cp <= 0x180F) || (cp >= 0x200B && cp <= 0x200F) || (cp >= 0x2028 && cp <= 0x202E) ||
         (cp >= 0x2060 && cp <= 0x206F) || cp == 0x3164 || (cp >= 0xFDD0 && cp <= 0xFDEF) ||
         (cp >= 0xFE00 && cp <= 0xFE0F) || cp == 0xFEFF || cp == 0xFFA0 || (cp >= 0xFFF9 && cp <= 0xFFFB) ||
         (cp & 0xFFFE) == 0xFFFE || (cp >= 0xE0000 && cp <= 0xE007F) || (cp >= 0xE0100 && cp <= 0xE01EF);
}

std::string hex(std::uint32_t value, int digits) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string out;
  while (value > 0 || digits > 0) {
    out.insert(out.begin(), kDigits[value % 16]);
    value /= 16;
    --digits;
  }
  return out;
}

// The escape that shows one character or stray byte; empty when it shows
// as itself.
std::string escaped(std::string_view bytes, char32_t cp) {
  if (cp == kNotUtf8) return "\\x" + hex(static_cast<unsigned char>(bytes[0]), 2);
  if (cp == U'\n') return "\\n";
  if (cp == U'\r') return "\\r";
  if (cp == U'\t') return "\\t";
  // The quote and the escape character itself, so that every message
  // reads back to one text.
  if (cp == U'"') return "\\\"";
  if (cp == U'\\') return "\\\\";
  if (isInvisible(cp)) return "\\u{" + hex(cp, 4) + "}";
  return {};
}

}  // namespace

std::string FileProblem::message() const {
  if (fileName.empty()) return reason;
  return quoteForMessage(fileName) + ": " + reason;
}

std::string quoteForMessage(std::string_view text, std::size_t width) {
  std::string out = "\"";
  std::size_t used = 0;  // characters shown so far
  std::size_t length = 0;
  bool cut = false;
  for (std::size_t at = 0; at < text.size();) {
    const auto [cp, size] = codePointAt(text, at);
    ++length;
    if (!cut) {
      const std::string_view bytes = text.substr(at, size);
      const std::string escape = escaped(bytes, cp);
      const std::size_t pieceWidth = escape.empty() ? 1 : escape.size();
      if (used + pieceWidth > width) {
        cut = true;
      } else {
        out += escape.empty() ? std::string(bytes) : escape;
        used += pieceWidth;
      }
    }
    at += size;
  }
  if (!cut) return out + "\"";
  return out + "…\" (" + std::to_string(length) + " characters)";
}

}  // namespace tavro
