// Finding the character files beside the program and reading their names
// into one sorted list that ties each name to its file.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace tavro {

struct CharacterFile {
  std::string name;      // the first item of the file, UTF-8
  std::string fileName;  // bare file name
  std::string entry;     // name padded to 60 characters, then the file name
};

// A character file that is left out of the lists, and why.
struct SkippedFile {
  std::string fileName;
  std::string reason;
};

struct CharacterListing {
  std::vector<CharacterFile> characters;  // in list order
  std::vector<SkippedFile> skipped;       // in file-name order
};

// The bare names of the regular files in `sPath` (which ends with '/') whose
// extension is ".pdm" in any case, in file-name order. An unreadable folder
// has none.
std::vector<std::string> findPdmFiles(const std::string& sPath);

// Reads the first item of a character file: its name. When the file cannot
// be listed, says why in `reason` and returns an entry that must not be used.
CharacterFile readCharacterName(const std::string& sPath, const std::string& fileName, std::string& reason);

// The list order: names compared as their padded entries would be (trailing
// blanks do not count, a blank before every other character, ASCII letters
// without regard to case); names equal that way go by file name.
bool listsBefore(const CharacterFile& a, const CharacterFile& b);

// Where a newly read character goes in a list kept in list order: after
// every entry that does not list after it.
std::size_t sortedPosition(const std::vector<CharacterFile>& listed, const CharacterFile& added);

// Every character file of `sPath`, in list order, and the files left out.
CharacterListing listCharacterFiles(const std::string& sPath);

// The warning shown at start-up when some files were left out: one line per
// file, naming it and saying why.
std::string skippedFilesMessage(const std::vector<SkippedFile>& skipped);
// The message shown when no character can be listed; names the folder and
// the files that were left out, if any.
std::string noCharacterMessage(const std::string& sPath, const std::vector<SkippedFile>& skipped);

}  // namespace tavro
