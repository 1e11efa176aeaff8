// Reads an attack pattern from a character file.
#include "match/attack_pattern.h"

#include <string_view>
#include <vector>

#include "common/board.h"
#include "common/character_entry.h"
#include "common/numeric_prefix.h"
#include "common/text_file.h"
#include "common/text_items.h"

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

std::optional<std::string> readAttackPattern(std::string_view text, const std::string& fileNameForMessages,
                                             AttackPattern& pattern) {
  const std::string file = "\"" + fileNameForMessages + "\": ";
  ItemReader reader{std::string(text)};
  if (!reader.next()) return file + "the file holds no name and no pattern rows";

  // Everything is read and checked before the first write, so a refused
  // file changes nothing.
  std::vector<SlotWrite> writes;
  writes.reserve(kPlayingCells);
  BallCode current = kNoBall;
  for (int r = 0; r < kPlayingRows; ++r) {
    const std::optional<std::string> row = reader.next();
    if (!row) {
      return file + "the file ends after " + std::to_string(r + 1) + " of its " +
             std::to_string(kPlayingRows + 1) + " items (a name and " + std::to_string(kPlayingRows) +
             " pattern rows)";
    }
    const int boardRow = kTopPlayingRow - r;
    for (int j = 0; j < kColumns; ++j) {
      const std::size_t at = static_cast<std::size_t>(j) * kCellWidth;
      const std::int64_t slot = numericPrefix(characterSlice(*row, at + 1, 2));
      if (const auto code = letterCode(asciiLetter(characterSlice(*row, at, 1)))) current = *code;
      if (slot < 0 || slot > kHighestSlot) {
        return file + "board row " + std::to_string(boardRow) + ", column " + std::to_string(j) +
               " names slot " + std::to_string(slot) + ", outside 0 to " + std::to_string(kHighestSlot);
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

std::optional<std::string> fnAttackFileReadFrom(const std::string& sPath, const std::string& entry,
                                                AttackPattern& pattern) {
  const std::string fileName = entryFileName(entry);
  if (countCharacters(entry) > kNameWidth + kFileNameWidth) {
    return "character list entry: the file name \"" +
           std::string(characterSlice(entry, kNameWidth, entry.size())) + "\" is longer than " +
           std::to_string(kFileNameWidth) + " characters";
  }
  if (auto problem = fileNameProblem(fileName)) return "character list entry: " + *problem;

  const DecodedText decoded = readTextFile(sPath + fileName);
  if (!decoded.ok()) return decoded.error;
  return readAttackPattern(decoded.text, fileName, pattern);
}

}  // namespace tavro
