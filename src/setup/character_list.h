// Finding the character files beside the program and reading their names
// into one sorted list that ties each name to its file.
#pragma once

#include <string>
#include <vector>

namespace tavro {

struct CharacterFile {
  std::string name;      // the first item of the file, UTF-8
  std::string fileName;  // bare file name
  std::string entry;     // name padded to 60 characters, then the file name
};

struct CharacterListing {
  std::vector<CharacterFile> characters;  // in list order
  // One line per file that could not be listed, naming it and saying why.
  std::vector<std::string> problems;
};

// Reads the first item of a character file: its name. Returns why the file
// cannot be listed in `problem` when it cannot.
CharacterFile readCharacterName(const std::string& sPath, const std::string& fileName, std::string& problem);

// Every "*.pdm" file in `sPath` (which ends with '/'), sorted by name and,
// for equal names, by file name, so every list built from it has the same
// order.
CharacterListing listCharacterFiles(const std::string& sPath);

// The list order: names compared without regard to ASCII case, a blank
// before every other character; equal names by file name.
bool listsBefore(const CharacterFile& a, const CharacterFile& b);

}  // namespace tavro
