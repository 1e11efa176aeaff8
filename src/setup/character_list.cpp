// Finding the character files beside the program and reading their names.
#include "setup/character_list.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string_view>
#include <system_error>
#include <utility>

#include "common/character_entry.h"
#include "common/text_file.h"
#include "common/text_items.h"

namespace tavro {

namespace {

// A folder path is quoted whole more often than a name.
constexpr std::size_t kPathWidth = 120;

constexpr std::string_view kPdmExtension = ".pdm";

bool hasPdmExtension(const std::string& fileName) {
  if (fileName.size() <= kPdmExtension.size()) return false;
  std::string extension = fileName.substr(fileName.size() - kPdmExtension.size());
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return extension == kPdmExtension;
}

// The padding blanks of an entry follow the name, so blanks a name ends
// with are lost among them.
std::string_view withoutTrailingBlanks(std::string_view name) {
  const std::size_t end = name.find_last_not_of(' ');
  return end == std::string_view::npos ? std::string_view{} : name.substr(0, end + 1);
}

// The place of a byte in the list order: the blank first, as the padding
// that follows every name must sort before whatever a longer name holds
// there, then the other bytes with ASCII letters folded to lower case.
int sortKey(char c) {
  if (c == ' ') return 0;
  const auto b = static_cast<unsigned char>(c);
  return 1 + (b >= 'A' && b <= 'Z' ? b - 'A' + 'a' : b);
}

int compareFolded(std::string_view a, std::string_view b) {
  const std::size_t n = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < n; ++i) {
    const int ka = sortKey(a[i]);
    const int kb = sortKey(b[i]);
    if (ka != kb) return ka < kb ? -1 : 1;
  }
  if (a.size() == b.size()) return 0;
  return a.size() < b.size() ? -1 : 1;
}

// One line per file, up to kListedProblems of them, then how many more.
std::string skippedLines(const std::vector<FileProblem>& skipped) {
  std::string lines;
  for (std::size_t i = 0; i < skipped.size() && i < kListedProblems; ++i)
    lines += skipped[i].message() + "\n";
  if (skipped.size() > kListedProblems) {
    const std::size_t more = skipped.size() - kListedProblems;
    lines += "and " + std::to_string(more) + (more == 1 ? " more file\n" : " more files\n");
  }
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

void listCharacterFiles(const std::string& sPath,
                        const std::function<void(const std::string& sMyFile)>& nameAdd) {
  for (const std::string& fileName : findPdmFiles(sPath)) nameAdd(fileName);
}

FileResult<std::string> readCharacterName(const std::string& sPath, const std::string& fileName) {
  if (!isValidUtf8(fileName)) return {{}, FileProblem{fileName, "the file name is not UTF-8 text"}};
  if (auto problem = fileNameProblem(fileName)) return {{}, std::move(problem)};
  FileResult<std::string> text = readTextFile(sPath, fileName);
  if (!text.ok()) return {{}, std::move(text.problem)};
  const std::optional<TextItem> first = ItemReader(std::move(text.value)).next();
  if (!first) return {{}, FileProblem{fileName, "the file holds no character name"}};
  std::string name = characterName(first->text);
  if (auto problem = nameProblem(name, fileName)) return {{}, std::move(problem)};
  return {std::move(name), std::nullopt};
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

std::optional<std::size_t> CharacterList::add(const std::string& sPath, const std::string& sMyFile) {
  FileResult<std::string> name = readCharacterName(sPath, sMyFile);
  if (!name.ok()) {
    skipped_.push_back(std::move(*name.problem));
    return std::nullopt;
  }
  CharacterFile character{name.value, sMyFile, makeCharacterEntry(name.value, sMyFile)};
  // After every row that does not list after it, so the order does not
  // depend on the order the files come in.
  const auto place = std::upper_bound(characters_.begin(), characters_.end(), character, listsBefore);
  const auto row = static_cast<std::size_t>(place - characters_.begin());
  characters_.insert(place, std::move(character));
  return row;
}

std::string skippedFilesMessage(const std::vector<FileProblem>& skipped) {
  return "These character files cannot be used and are not listed:\n\n" + skippedLines(skipped) +
         "\nThe other characters can be chosen as usual.";
}

std::string noCharacterMessage(const std::string& sPath, const std::vector<FileProblem>& skipped) {
  std::string message = "No usable character file (*.pdm) was found in\n" +
                        quoteForMessage(sPath, kPathWidth) +
                        "\n\nPut at least one character file beside the program and start it again.";
  if (!skipped.empty()) message += "\n\nThese files were found but cannot be used:\n" + skippedLines(skipped);
  return message;
}

}  // namespace tavro
