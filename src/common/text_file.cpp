// Reads a whole text file and decodes it to UTF-8.
#include "common/text_file.h"

#include <fcntl.h>
#include <iconv.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdint>
#include <system_error>
#include <utility>

#include "common/utf8.h"

namespace tavro {

namespace {

FileResult<std::string> failure(const std::string& fileName, std::string reason) {
  return {{}, FileProblem{fileName, std::move(reason)}};
}

// The last step of every decoding: byte-order marks that follow the first.
FileResult<std::string> decoded(std::string text) {
  std::size_t marks = 0;
  while (text.compare(marks, kByteOrderMark.size(), kByteOrderMark) == 0) marks += kByteOrderMark.size();
  text.erase(0, marks);
  return {std::move(text), std::nullopt};
}

// Text in UTF-16 has a zero byte in the high half of every unit below
// U+0100, and pattern rows are ASCII; UTF-8 or Shift-JIS text holds zero
// bytes only where the file holds NULs, on both sides alike.
bool looksLikeUnmarkedUtf16(std::string_view bytes) {
  if (bytes.size() < 2 || bytes.size() % 2 != 0) return false;
  const std::size_t units = bytes.size() / 2;
  std::size_t zeros[2] = {0, 0};
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] == '\0') ++zeros[i % 2];
  }
  const auto oneSided = [&](std::size_t side, std::size_t other) {
    return zeros[side] * 2 >= units && zeros[other] * 8 < units;
  };
  return oneSided(0, 1) || oneSided(1, 0);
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

// Closes the descriptor on every way out of the reader.
struct OpenFile {
  explicit OpenFile(int descriptor) : fd(descriptor) {}
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;
  ~OpenFile() { ::close(fd); }
  int fd;
};

// The system's words for an error, begun in lower case to follow a colon:
// "too many levels of symbolic links".
std::string systemReason(int error) {
  std::string reason = std::generic_category().message(error);
  if (!reason.empty()) reason[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(reason[0])));
  return reason;
}

// What a file that is neither a regular file nor a folder is.
std::string kindOf(mode_t mode) {
  if (S_ISFIFO(mode)) return "a named pipe";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
  return "a special file";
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
    return decoded(std::string(bytes));
  }
  const bool utf16le = startsWith(bytes, "\xFF\xFE");
  if (utf16le || startsWith(bytes, "\xFE\xFF")) {
    std::string text;
    if (!utf16ToUtf8(bytes.substr(2), !utf16le, text)) {
      return failure(fileName, "marked as UTF-16 but the text is not valid UTF-16");
    }
    return decoded(std::move(text));
  }
  if (looksLikeUnmarkedUtf16(bytes)) {
    return failure(fileName,
                   "the text looks like UTF-16 without a byte-order mark; save it as UTF-8, or as UTF-16 "
                   "with a byte-order mark");
  }
  if (isValidUtf8(bytes)) return decoded(std::string(bytes));
  std::string text;
  if (!cp932ToUtf8(bytes, text)) {
    return failure(fileName, "the text is neither UTF-8, UTF-16 nor Shift-JIS and cannot be decoded");
  }
  return decoded(std::move(text));
}

FileResult<std::string> readTextFile(const std::string& sPath, const std::string& fileName) {
  const std::string path = sPath + fileName;
  // Not blocking, so a pipe without a writer or a device opens at once and
  // is refused below; only then is the opened file itself looked at, so
  // nothing can be swapped in between.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) {
    if (errno == ENOENT || errno == ENOTDIR) return failure(fileName, "the file does not exist");
    // What a socket, or a device with no driver behind it, gives.
    if (errno == ENXIO) return failure(fileName, "this is a socket or a missing device, not a regular file");
    return failure(fileName, "the file cannot be opened: " + systemReason(errno));
  }
  const OpenFile file{fd};
  struct stat status {};
  if (::fstat(fd, &status) != 0) return failure(fileName, "the file cannot be read: " + systemReason(errno));
  if (S_ISDIR(status.st_mode)) return failure(fileName, "this is a folder, not a file");
  if (!S_ISREG(status.st_mode))
    return failure(fileName, "this is " + kindOf(status.st_mode) + ", not a regular file");

  std::string bytes;
  char buffer[4096];
  for (;;) {
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return failure(fileName, "the file cannot be read: " + systemReason(errno));
    if (got == 0) break;
    bytes.append(buffer, static_cast<std::size_t>(got));
    if (bytes.size() > kMaxTextFileBytes)
      return failure(fileName, "the file is too large to be read as text");
  }
  return decodeText(bytes, fileName);
}

}  // namespace tavro
