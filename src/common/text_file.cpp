// Reads a whole text file and decodes it to UTF-8.
#include "common/text_file.h"

#include <iconv.h>

#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <utility>

#include "common/utf8.h"

namespace tavro {

namespace {

FileResult<std::string> failure(const std::string& fileName, std::string reason) {
  return {{}, FileProblem{fileName, std::move(reason)}};
}

constexpr const char* kNotText = "the file holds control characters, so it is not a text file";

// Control characters that no text editor writes; tab, line ends, form feed
// and the Ctrl-Z that ended old DOS files are text.
bool holdsControls(std::string_view bytes) {
  for (const char c : bytes) {
    const auto b = static_cast<unsigned char>(c);
    if (b < 0x20 && b != '\t' && b != '\n' && b != '\r' && b != '\f' && b != 0x1A) return true;
  }
  return false;
}

// The last steps of every decoding: the checks on the decoded text.
FileResult<std::string> decoded(std::string text, const std::string& fileName) {
  std::size_t marks = 0;
  while (text.compare(marks, kByteOrderMark.size(), kByteOrderMark) == 0) marks += kByteOrderMark.size();
  text.erase(0, marks);
  if (holdsControls(text)) return failure(fileName, kNotText);
  return {std::move(text), std::nullopt};
}

// UTF-16 after its byte-order mark; false on an odd length or a lone
// surrogate.
bool utf16ToUtf8(std::string_view bytes, bool bigEndian, std::string& out) {
  if (bytes.size() % 2 != 0) return false;
  const auto unit = [&](std::size_t i) {
    const auto a = static_cast<unsigned char>(bytes[i]);
    const auto b = static_cast<unsigned char>(bytes[i + 1]);
    return static_cast<std::uint32_t>(bigEndian ? (a << 8) | b : (b << 8) | a);
  };
  for (std::size_t i = 0; i < bytes.size(); i += 2) {
    const std::uint32_t u = unit(i);
    if (u >= 0xDC00 && u <= 0xDFFF) return false;
    if (u >= 0xD800 && u <= 0xDBFF) {
      if (i + 4 > bytes.size()) return false;
      const std::uint32_t low = unit(i + 2);
      if (low < 0xDC00 || low > 0xDFFF) return false;
      appendUtf8(out, 0x10000 + ((u - 0xD800) << 10) + (low - 0xDC00));
      i += 2;
    } else {
      appendUtf8(out, u);
    }
  }
  return true;
}

// Shift-JIS through the C library; false on bytes that are not Shift-JIS.
bool cp932ToUtf8(std::string_view bytes, std::string& out) {
  iconv_t cd = iconv_open("UTF-8", "CP932");
  if (cd == reinterpret_cast<iconv_t>(-1)) return false;
  std::string in(bytes);
  char* inPtr = in.data();
  std::size_t inLeft = in.size();
  char buffer[4096];
  bool good = true;
  while (inLeft > 0) {
    char* outPtr = buffer;
    std::size_t outLeft = sizeof buffer;
    const std::size_t r = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
    out.append(buffer, static_cast<std::size_t>(outPtr - buffer));
    if (r == static_cast<std::size_t>(-1) && errno != E2BIG) {
      good = false;  // EILSEQ: not Shift-JIS; EINVAL: cut off in a character
      break;
    }
  }
  iconv_close(cd);
  return good;
}

bool startsWith(std::string_view bytes, std::string_view prefix) {
  return bytes.substr(0, prefix.size()) == prefix;
}

}  // namespace

bool isValidUtf8(std::string_view bytes) {
  for (std::size_t i = 0; i < bytes.size();) {
    const auto [cp, length] = codePointAt(bytes, i);
    if (cp == kNotUtf8) return false;
    i += length;
  }
  return true;
}

FileResult<std::string> decodeText(std::string_view bytes, const std::string& fileName) {
  if (startsWith(bytes, kByteOrderMark)) {
    bytes.remove_prefix(kByteOrderMark.size());
    if (!isValidUtf8(bytes)) return failure(fileName, "marked as UTF-8 but the text is not valid UTF-8");
    return decoded(std::string(bytes), fileName);
  }
  const bool utf16le = startsWith(bytes, "\xFF\xFE");
  if (utf16le || startsWith(bytes, "\xFE\xFF")) {
    std::string text;
    if (!utf16ToUtf8(bytes.substr(2), !utf16le, text)) {
      return failure(fileName, "marked as UTF-16 but the text is not valid UTF-16");
    }
    return decoded(std::move(text), fileName);
  }
  if (isValidUtf8(bytes)) return decoded(std::string(bytes), fileName);
  // Shift-JIS writes control characters as themselves, so binary data is
  // told apart before it is taken for misspelt Shift-JIS.
  if (holdsControls(bytes)) return failure(fileName, kNotText);
  std::string text;
  if (!cp932ToUtf8(bytes, text)) {
    return failure(fileName, "the text is neither UTF-8, UTF-16 nor Shift-JIS and cannot be decoded");
  }
  return decoded(std::move(text), fileName);
}

FileResult<std::string> readTextFile(const std::string& sPath, const std::string& fileName) {
  const std::string path = sPath + fileName;
  std::error_code ec;
  const auto status = std::filesystem::status(path, ec);
  if (!std::filesystem::exists(status)) return failure(fileName, "the file does not exist");
  if (std::filesystem::is_directory(status)) return failure(fileName, "this is a folder, not a file");

  std::ifstream in(path, std::ios::binary);
  if (!in) return failure(fileName, "the file cannot be opened");
  std::string bytes;
  char buffer[4096];
  while (in) {
    in.read(buffer, sizeof buffer);
    bytes.append(buffer, static_cast<std::size_t>(in.gcount()));
    if (bytes.size() > kMaxTextFileBytes)
      return failure(fileName, "the file is too large to be read as text");
  }
  if (in.bad()) return failure(fileName, "the file cannot be read");
  return decodeText(bytes, fileName);
}

}  // namespace tavro
