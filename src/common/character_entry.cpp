// The character list entry that ties a character's name to its file.
#include "common/character_entry.h"

#include <utility>

namespace tavro {

std::string makeCharacterEntry(std::string_view name, std::string_view fileName) {
  const std::size_t length = countCharacters(name);
  std::string entry(name);
  // Padding is counted in characters, not bytes, so an accented name still puts the file name at
  // character 61. A 5-character name gets 55 blanks; without the test, a longer name would wrap
  // the unsigned subtraction.
  if (length < kNameWidth) entry.append(kNameWidth - length, ' ');
  entry.append(fileName);
  return entry;
}

std::string entryFileName(std::string_view entry) {
  return std::string(characterSlice(entry, kNameWidth, std::string_view::npos));
}

// Strips repeated marks too. One left in would count towards the padding and then be dropped by
// the list, leaving 59 characters before the file name, so entryFileName() would lose its first
// letter.
std::string characterName(std::string_view firstItem) {
  while (firstItem.starts_with(kByteOrderMark)) firstItem.remove_prefix(kByteOrderMark.size());
  return std::string(firstItem);
}

std::optional<FileProblem> nameProblem(std::string_view name, std::string_view fileName) {
  // Exactly 60 passes; at 61 the name's last character would be read as the start of the file
  // name.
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
  // These two hold no separator, so the next test would let them through.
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
