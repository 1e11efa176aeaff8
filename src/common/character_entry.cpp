// The character list entry that ties a character's name to its file.
#include "common/character_entry.h"

#include <utility>

namespace tavro {

namespace {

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
  return rest.substr(0, byteOffsetOf(rest, count));
}

std::string makeCharacterEntry(std::string_view name, std::string_view fileName) {
  const std::size_t length = countCharacters(name);
  std::string entry(name);
  if (length < kNameWidth) entry.append(kNameWidth - length, ' ');
  entry.append(fileName);
  return entry;
}

std::string entryFileName(std::string_view entry) {
  return std::string(characterSlice(entry, kNameWidth, kFileNameWidth));
}

std::string characterName(std::string_view firstItem) {
  constexpr std::string_view kMark = "\xEF\xBB\xBF";
  while (firstItem.substr(0, kMark.size()) == kMark) firstItem.remove_prefix(kMark.size());
  return std::string(firstItem);
}

std::optional<FileProblem> nameProblem(std::string_view name, std::string_view fileName) {
  if (countCharacters(name) > kNameWidth) {
    return FileProblem{std::string(fileName), "the name " + quoteForMessage(name) + " is longer than " +
                                                  std::to_string(kNameWidth) + " characters"};
  }
  return std::nullopt;
}

std::optional<FileProblem> fileNameProblem(std::string_view fileName) {
  const auto problem = [&](std::string reason) {
    return FileProblem{std::string(fileName), std::move(reason)};
  };
  if (fileName.empty()) return problem("the character list entry names no file");
  if (fileName == "." || fileName == "..") return problem("the file name names a folder");
  if (fileName.find_first_of("/\\") != std::string_view::npos)
    return problem("the file name holds a path separator");
  const std::size_t length = countCharacters(fileName);
  if (length > kFileNameWidth) {
    return problem("the file name has " + std::to_string(length) + " characters, more than " +
                   std::to_string(kFileNameWidth));
  }
  return std::nullopt;
}

}  // namespace tavro
