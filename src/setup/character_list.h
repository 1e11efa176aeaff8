// Finding the character files beside the program and reading their names
// into one sorted list that ties each name to its file.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "common/file_problem.h"

namespace tavro {

struct CharacterFile {
  std::string name;      // the first item of the file, UTF-8; may be empty
  std::string fileName;  // bare file name
  std::string entry;     // name padded to 60 characters, then the file name
};

// The bare names of the regular files in `sPath` (which ends with '/') whose
// extension is ".pdm" in any case, in file-name order. An unreadable folder
// has none.
std::vector<std::string> findPdmFiles(const std::string& sPath);

// The listing: hands the name of every character file of `sPath` to
// `nameAdd`, one at a time.
void listCharacterFiles(const std::string& sPath,
                        const std::function<void(const std::string& sMyFile)>& nameAdd);

// Reads the first item of a character file: its name.
FileResult<std::string> readCharacterName(const std::string& sPath, const std::string& fileName);

// The list order: names compared as their padded entries would be (trailing
// blanks do not count, a blank before every other character, ASCII letters
// without regard to case); names equal that way go by file name.
bool listsBefore(const CharacterFile& a, const CharacterFile& b);

// The characters listed so far, in list order, and the files left out. The
// setup window's three lists hold the same rows in the same order.
class CharacterList {
 public:
  // Reads the name of the file `sMyFile` of `sPath`. Returns the row at
  // which its character now stands, or nullopt when the file is left out
  // (its problem joins skipped()).
  std::optional<std::size_t> add(const std::string& sPath, const std::string& sMyFile);

  const std::vector<CharacterFile>& characters() const { return characters_; }
  const std::vector<FileProblem>& skipped() const { return skipped_; }
  bool empty() const { return characters_.empty(); }

 private:
  std::vector<CharacterFile> characters_;
  std::vector<FileProblem> skipped_;  // in the order the files came
};

// How many left-out files a message names one by one.
inline constexpr std::size_t kListedProblems = 10;

// The warning shown at start-up when some files were left out: one line per
// file, naming it and saying why.
std::string skippedFilesMessage(const std::vector<FileProblem>& skipped);
// The message shown when no character can be listed; names the folder and
// the files that were left out, if any.
std::string noCharacterMessage(const std::string& sPath, const std::vector<FileProblem>& skipped);

}  // namespace tavro
