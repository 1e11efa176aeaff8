// Finding the character files beside the program and reading their names.
#include "setup/character_list.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string_view>
#include <system_error>

#include "common/character_entry.h"
#include "common/text_file.h"
#include "common/text_items.h"

namespace tavro {

namespace {

bool hasPdmExtension(const std::string& fileName) {
  if (fileName.size() <= 4) return false;
  std::string extension = fileName.substr(fileName.size() - 4);
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return extension == ".pdm";
}

// The padding blanks of an entry follow the name, so blanks a name ends
// with are lost among them.
std::string_view withoutTrailingBlanks(std::string_view name) {
  const std::size_t end = name.find_last_not_of(' ');
  return end == std::string_view::npos ? std::string_view{} : name.substr(0, end + 1);
}

int compareFolded(std::string_view a, std::string_view b) {
  const std::size_t n = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < n; ++i) {
    const auto ca = static_cast<unsigned char>(std::tolower(static_cast<unsigned char>(a[i])));
    const auto cb = static_cast<unsigned char>(std::tolower(static_cast<unsigned char>(b[i])));
    if (ca != cb) return ca < cb ? -1 : 1;
  }
  if (a.size() == b.size()) return 0;
  return a.size() < b.size() ? -1 : 1;
}

// The decoder names the whole path; a line of the message already names the
// file, so the path in front is dropped.
std::string reasonWithoutPath(const std::string& error, const std::string& path) {
  const std::string prefix = "\"" + path + "\": ";
  return error.rfind(prefix, 0) == 0 ? error.substr(prefix.size()) : error;
}

std::string skippedLines(const std::vector<SkippedFile>& skipped) {
  std::string lines;
  for (const SkippedFile& file : skipped) lines += file.fileName + ": " + file.reason + "\n";
  return lines;
}

}  // namespace

std::vector<std::string> findPdmFiles(const std::string& sPath) {
  std::vector<std::string> fileNames;
  std::error_code error;
  for (std::filesystem::directory_iterator it(sPath, error), end; !error && it != end; it.increment(error)) {
    const std::string fileName = it->path().filename().string();
    std::error_code typeError;
    if (hasPdmExtension(fileName) && it->is_regular_file(typeError)) fileNames.push_back(fileName);
  }
  std::sort(fileNames.begin(), fileNames.end());
  return fileNames;
}

CharacterFile readCharacterName(const std::string& sPath, const std::string& fileName, std::string& reason) {
  CharacterFile character;
  character.fileName = fileName;
  if (!isValidUtf8(fileName)) {
    reason = "the file name is not UTF-8 text";
    return character;
  }
  if (const auto bad = fileNameProblem(fileName)) {
    // The message line names the file already.
    reason = *bad;
    const std::string quoted = " \"" + fileName + "\"";
    if (const std::size_t at = reason.find(quoted); at != std::string::npos) reason.erase(at, quoted.size());
    return character;
  }
  const std::string path = sPath + fileName;
  const DecodedText decoded = readTextFile(path);
  if (!decoded.ok()) {
    reason = reasonWithoutPath(decoded.error, path);
    return character;
  }
  ItemReader items(decoded.text);
  const auto name = items.next();
  if (!name || name->empty()) {
    reason = "the file holds no character name";
    return character;
  }
  if (const auto bad = nameProblem(*name)) {
    reason = *bad;
    return character;
  }
  character.name = *name;
  character.entry = makeCharacterEntry(character.name, fileName);
  return character;
}

bool listsBefore(const CharacterFile& a, const CharacterFile& b) {
  const int byName = compareFolded(withoutTrailingBlanks(a.name), withoutTrailingBlanks(b.name));
  if (byName != 0) return byName < 0;
  // Equal names stand as their entries would sort: by file name, compared
  // the same way, then by bytes so the order is total.
  const int byFile = compareFolded(a.fileName, b.fileName);
  if (byFile != 0) return byFile < 0;
  return a.fileName < b.fileName;
}

std::size_t sortedPosition(const std::vector<CharacterFile>& listed, const CharacterFile& added) {
  const auto place = std::upper_bound(listed.begin(), listed.end(), added, listsBefore);
  return static_cast<std::size_t>(place - listed.begin());
}

CharacterListing listCharacterFiles(const std::string& sPath) {
  CharacterListing listing;
  for (const std::string& fileName : findPdmFiles(sPath)) {
    std::string reason;
    CharacterFile character = readCharacterName(sPath, fileName, reason);
    if (!reason.empty()) {
      listing.skipped.push_back({fileName, reason});
      continue;
    }
    const std::size_t at = sortedPosition(listing.characters, character);
    listing.characters.insert(listing.characters.begin() + static_cast<std::ptrdiff_t>(at),
                              std::move(character));
  }
  return listing;
}

std::string skippedFilesMessage(const std::vector<SkippedFile>& skipped) {
  return "These character files cannot be used and are not listed:\n\n" + skippedLines(skipped) +
         "\nThe other characters can be chosen as usual.";
}

std::string noCharacterMessage(const std::string& sPath, const std::vector<SkippedFile>& skipped) {
  std::string message = "No usable character file (*.pdm) was found in\n" + sPath +
                        "\n\nPut at least one character file beside the program and start it again.";
  if (!skipped.empty()) message += "\n\nThese files were found but cannot be used:\n" + skippedLines(skipped);
  return message;
}

}  // namespace tavro
