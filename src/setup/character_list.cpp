// Finding the character files beside the program and reading their names.
#include "setup/character_list.h"

#include <algorithm>
#include <filesystem>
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

int compareFolded(const std::string& a, const std::string& b) {
  const std::size_t n = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < n; ++i) {
    const auto ca = static_cast<unsigned char>(std::tolower(static_cast<unsigned char>(a[i])));
    const auto cb = static_cast<unsigned char>(std::tolower(static_cast<unsigned char>(b[i])));
    if (ca != cb) return ca < cb ? -1 : 1;
  }
  if (a.size() == b.size()) return 0;
  return a.size() < b.size() ? -1 : 1;
}

}  // namespace

bool listsBefore(const CharacterFile& a, const CharacterFile& b) {
  // Names are compared as the padded entries would be: the shorter name is
  // followed by blanks, and a blank sorts before every character a name uses.
  const int byName = compareFolded(a.name, b.name);
  if (byName != 0) return byName < 0;
  return a.fileName < b.fileName;
}

CharacterFile readCharacterName(const std::string& sPath, const std::string& fileName, std::string& problem) {
  CharacterFile character;
  character.fileName = fileName;
  if (const auto bad = fileNameProblem(fileName)) {
    problem = *bad;
    return character;
  }
  const DecodedText decoded = readTextFile(sPath + fileName);
  if (!decoded.ok()) {
    problem = decoded.error;
    return character;
  }
  ItemReader items(decoded.text);
  const auto name = items.next();
  if (!name) {
    problem = fileName + ": the file holds no character name.";
    return character;
  }
  if (const auto bad = nameProblem(*name)) {
    problem = fileName + ": " + *bad;
    return character;
  }
  character.name = *name;
  character.entry = makeCharacterEntry(character.name, fileName);
  return character;
}

CharacterListing listCharacterFiles(const std::string& sPath) {
  CharacterListing listing;
  std::error_code error;
  std::vector<std::string> fileNames;
  for (std::filesystem::directory_iterator it(sPath, error), end; !error && it != end; it.increment(error)) {
    const std::string fileName = it->path().filename().string();
    if (hasPdmExtension(fileName) && it->is_regular_file(error)) fileNames.push_back(fileName);
  }
  for (const std::string& fileName : fileNames) {
    std::string problem;
    CharacterFile character = readCharacterName(sPath, fileName, problem);
    if (problem.empty()) {
      listing.characters.push_back(std::move(character));
    } else {
      listing.problems.push_back(problem);
    }
  }
  std::stable_sort(listing.characters.begin(), listing.characters.end(), listsBefore);
  return listing;
}

}  // namespace tavro
