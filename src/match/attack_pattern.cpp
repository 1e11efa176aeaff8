// Reads an attack pattern from a character file.
#include "match/attack_pattern.h"

#include <string_view>
#include <utility>
#include <vector>

#include "common/board.h"
#include "common/character_entry.h"
#include "common/numeric_prefix.h"
#include "common/text_file.h"
#include "common/text_items.h"
#include "common/utf8.h"

namespace tavro {

namespace {

constexpr std::size_t kCellWidth = 4;  // letter, two slot digits, separator

struct SlotWrite {
  int slot;
  BallCode code;
  std::int16_t cell;
};

// A one-character slice as a code point when it is ASCII; pattern letters
// are ASCII, so anything else (or nothing) is no letter.
char32_t asciiLetter(std::string_view character) {
  if (character.size() != 1) return U'\uFFFD';
  return static_cast<unsigned char>(character[0]);
}

}  // namespace

std::optional<BallCode> letterCode(char32_t letter) {
  // In code order: empty, shells of yellow, red, green, blue, then the
  // same as super balls.
  constexpr std::u32string_view kLetters = U"EYRGBeyrgb";
  const std::size_t at = kLetters.find(letter);
  if (at == std::u32string_view::npos) return std::nullopt;
  return static_cast<BallCode>(kEmptyBall + static_cast<int>(at));
}

std::optional<FileProblem> readAttackPattern(std::string_view text, const std::string& fileName,
                                             AttackPattern& pattern) {
  const auto refused = [&](std::string reason) { return FileProblem{fileName, std::move(reason)}; };
  ItemReader reader{std::string(text)};
  if (!reader.next()) return refused("the file holds no name and no pattern rows");

  // Everything is read and checked before the first write, so a refused
  // file changes nothing.
  std::vector<SlotWrite> writes;
  writes.reserve(kPlayingCells);
  BallCode current = kNoBall;
  for (int r = 0; r < kPlayingRows; ++r) {
    const std::optional<TextItem> row = reader.next();
    if (!row) {
      return refused("the file ends after " + std::to_string(r + 1) + " of its " +
                     std::to_string(kPlayingRows + 1) + " items (a name and " + std::to_string(kPlayingRows) +
                     " pattern rows)");
    }
    const int boardRow = kTopPlayingRow - r;
    for (int j = 0; j < kColumns; ++j) {
      const std::size_t at = static_cast<std::size_t>(j) * kCellWidth;
      const std::int64_t slot = numericPrefix(characterSlice(row->text, at + 1, 2));
      if (const auto code = letterCode(asciiLetter(characterSlice(row->text, at, 1)))) current = *code;
      if (slot < 0 || slot > kHighestSlot) {
        // Where the user wrote it: the line and character as an editor
        // counts them, and the cell as written.
        const TextPosition where = row->positionOf(at);
        return refused("line " + std::to_string(where.line) + ", character " + std::to_string(where.column) +
                       ": the cell " + quoteForMessage(characterSlice(row->text, at, kCellWidth - 1)) +
                       " names slot " + std::to_string(slot) + ", outside 0 to " +
                       std::to_string(kHighestSlot));
      }
      writes.push_back({static_cast<int>(slot), current, static_cast<std::int16_t>(cellIndex(boardRow, j))});
    }
  }

  // In reading order, so of two cells naming one slot the later wins.
  for (const SlotWrite& w : writes) {
    pattern.iAttackKoma[static_cast<std::size_t>(w.slot)] = w.code;
    pattern.iAttackKomaNo[static_cast<std::size_t>(w.slot)] = w.cell;
  }
  return std::nullopt;
}

std::optional<FileProblem> readAttackPatternFile(const std::string& sPath, const std::string& entry,
                                                 AttackPattern& pattern) {
  const std::string fileName = entryFileName(entry);
  if (auto problem = fileNameProblem(fileName)) return problem;

  const FileResult<std::string> read = readTextFile(sPath, fileName);
  if (!read.ok()) return read.problem;
  return readAttackPattern(read.value, fileName, pattern);
}

}  // namespace tavro
