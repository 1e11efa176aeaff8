// Tests of reading attack patterns from character files.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "common/character_entry.h"
#include "common/text_file.h"
#include "common/text_items.h"
#include "match/attack_pattern.h"

namespace tavro {
namespace {

const std::string kFixtures = TAVRO_FIXTURES;
const std::string kCharacters = TAVRO_CHARACTERS;

// A row whose letters are no ball and whose cells all name slot 0: it
// keeps the current code and touches no slot that a test looks at.
const std::string kFillerRow = "-00 -00 -00 -00 -00 -00";

// A character file: the name, then the 13 rows top row first; rows not
// given are filler.
std::string fileText(const std::map<int, std::string>& rowsByBoardRow, const std::string& name = "Test") {
  std::string text = name + "\n";
  for (int row = 12; row >= 0; --row) {
    const auto it = rowsByBoardRow.find(row);
    text += (it == rowsByBoardRow.end() ? kFillerRow : it->second) + "\n";
  }
  return text;
}

// Values no file writes, so a slot the file left alone is easy to see.
AttackPattern sentinelPattern() {
  AttackPattern p;
  p.iAttackKoma.fill(99);
  p.iAttackKomaNo.fill(99);
  return p;
}

AttackPattern read(const std::string& text) {
  AttackPattern p = sentinelPattern();
  const auto problem = readAttackPattern(text, "test.pdm", p);
  EXPECT_FALSE(problem) << problem->message();
  return p;
}

void expectSlot(const AttackPattern& p, int slot, int code, int cell) {
  EXPECT_EQ(p.iAttackKoma[static_cast<std::size_t>(slot)], code) << "code of slot " << slot;
  EXPECT_EQ(p.iAttackKomaNo[static_cast<std::size_t>(slot)], cell) << "cell of slot " << slot;
}

void expectUntouched(const AttackPattern& p, int slot) { expectSlot(p, slot, 99, 99); }

TEST(LetterCode, CaseMattersAndOnlyTheTableCounts) {
  const std::map<char32_t, int> table = {{U'E', 5},  {U'Y', 6},  {U'R', 7},  {U'G', 8},  {U'B', 9},
                                         {U'e', 10}, {U'y', 11}, {U'r', 12}, {U'g', 13}, {U'b', 14}};
  for (const auto& [letter, code] : table) EXPECT_EQ(letterCode(letter), code);
  for (const char32_t other : {U'W', U'K', U'w', U'k', U' ', U'0', U'-', U'Ｅ', U'\0'}) {
    EXPECT_EQ(letterCode(other), std::nullopt) << static_cast<int>(other);
  }
}

// R01 Y02 B03 G04 E05 r06 as the bottom row.
TEST(ReadAttackPattern, BottomRowExample) {
  const AttackPattern p = read(fileText({{0, "R01 Y02 B03 G04 E05 r06"}}));
  const int codes[] = {7, 6, 9, 8, 5, 12};
  for (int j = 0; j < 6; ++j) expectSlot(p, j + 1, codes[j], j);
}

// row 12: x01 ?02 R03 x04 y05 x06
// row 11: x07 E08 #09 Ｅ10 -00 -00
TEST(ReadAttackPattern, UnknownLettersKeepTheLastCodeAcrossRows) {
  const AttackPattern p = read(fileText({{12, "x01 ?02 R03 x04 y05 x06"}, {11, "x07 E08 #09 Ｅ10 -00 -00"}}));
  expectSlot(p, 1, 0, 72);  // no letter of the table yet: no ball
  expectSlot(p, 2, 0, 73);
  expectSlot(p, 3, 7, 74);
  expectSlot(p, 4, 7, 75);
  expectSlot(p, 5, 11, 76);
  expectSlot(p, 6, 11, 77);
  expectSlot(p, 7, 11, 66);  // carried over the end of row 12
  expectSlot(p, 8, 5, 67);
  expectSlot(p, 9, 5, 68);
  // A full-width letter is one character and no letter of the table.
  expectSlot(p, 10, 5, 69);
}

TEST(ReadAttackPattern, SlotFieldForms) {
  // Leading blank, trailing blank, and a last cell with one digit and no
  // separator (22 characters).
  const AttackPattern p = read(fileText({{0, "R 1 Y02 B3  G04 E05 r6"}}));
  for (int j = 0; j < 6; ++j) EXPECT_EQ(p.iAttackKomaNo[static_cast<std::size_t>(j + 1)], j) << j;
}

TEST(ReadAttackPattern, DuplicateSlotLaterCellWins) {
  const AttackPattern p = read(fileText({{0, "R01 Y01 B03 G04 E05 r06"}}));
  expectSlot(p, 1, 6, 1);
  expectUntouched(p, 2);  // named by no cell
}

// A short row's missing cells read no letter and slot 0.
TEST(ReadAttackPattern, ShortRowWritesSlotZero) {
  const AttackPattern p = read(fileText({{0, "R01 Y02 B03"}}));
  expectSlot(p, 3, 9, 2);
  expectSlot(p, 0, 9, 5);  // the last cell of the row, carrying B
  for (int slot = 4; slot <= 6; ++slot) expectUntouched(p, slot);
}

TEST(ReadAttackPattern, CommaInARowShiftsTheLaterRows) {
  const AttackPattern p = read(fileText({{12, "R01 Y02,B03 G04 E05 r06"}, {0, "R70 R71 R72 R73 R74 R75"}}));
  expectSlot(p, 1, 7, 72);
  expectSlot(p, 2, 6, 73);
  expectSlot(p, 3, 9, 66);  // the rest of the line became board row 11
  expectSlot(p, 6, 12, 69);
  for (int slot = 70; slot <= 75; ++slot) expectUntouched(p, slot);  // the last line is item 15
}

// A comma at the end of a line ends the row there; the empty rest of the
// line is the next row (its six cells write slot 0), and every later row
// moves down the board by one.
TEST(ReadAttackPattern, CommaAtALineEndMakesAnEmptyRow) {
  const std::map<int, std::string> rows = {
      {12, "R01 Y02 B03 G04 E05 r06,"}, {11, "G07 G08 G09 G10 G11 G12"}, {0, "R70 R71 R72 R73 R74 R75"}};
  const AttackPattern p = read(fileText(rows));
  expectSlot(p, 6, 12, 77);
  expectSlot(p, 7, 8, 60);                                           // the next line became board row 10
  for (int slot = 70; slot <= 75; ++slot) expectUntouched(p, slot);  // the last line is item 15

  const AttackPattern named = read(fileText({{12, "R01 Y02 B03 G04 E05 r06"}}, "Name,"));
  expectSlot(named, 1, 7, 66);  // the empty rest of the name line was board row 12
}

TEST(ReadAttackPattern, NameWithCommaNeedsQuotes) {
  const std::map<int, std::string> rows = {{12, "R01 Y02 B03 G04 E05 r06"}, {0, "R70 R71 R72 R73 R74 R75"}};
  const AttackPattern quoted = read(fileText(rows, "\"Bob, the Builder\""));
  expectSlot(quoted, 1, 7, 72);
  expectSlot(quoted, 70, 7, 0);

  const AttackPattern unquoted = read(fileText(rows, "Bob, the Builder"));
  expectSlot(unquoted, 1, 7, 66);  // " the Builder" was read as board row 12
  expectUntouched(unquoted, 70);
}

TEST(ReadAttackPattern, ItemsAfterTheFourteenthAreIgnored) {
  const AttackPattern p = read(fileText({{0, "R01 Y02 B03 G04 E05 r06"}}) + "R07 R08 R09 R10 R11 R12\n");
  expectSlot(p, 6, 12, 5);
  expectUntouched(p, 7);
}

// A match after one whose file named every slot, with a file that omits
// slot 40, still lays the earlier file's ball at slot 40.
TEST(ReadAttackPatternFile, UnnamedSlotKeepsTheEarlierFilesValues) {
  AttackPattern p;
  ASSERT_FALSE(readAttackPatternFile(kFixtures, makeCharacterEntry("Full", "full.pdm"), p));
  expectSlot(p, 40, 9, 39);  // full.pdm: "B40" at board row 6, column 3
  ASSERT_FALSE(readAttackPatternFile(kFixtures, makeCharacterEntry("Omit forty", "omit40.pdm"), p));
  expectSlot(p, 40, 9, 39);
  expectSlot(p, 39, 14, 38);  // omit40.pdm: top row down, all "b"
  expectSlot(p, 41, 14, 40);
  expectSlot(p, 1, 14, 72);
  expectSlot(p, 0, 14, 39);  // the cell that names slot 0
}

// controls.pdm is full.pdm with a vertical tab in the name, ESC as every
// separator, a line holding only a form feed between rows 6 and 5, and NUL
// and BEL opening the item after the 14th. None of them is read.
TEST(ReadAttackPatternFile, ControlCharactersAreNoHindrance) {
  AttackPattern full;
  ASSERT_FALSE(readAttackPatternFile(kFixtures, makeCharacterEntry("Full", "full.pdm"), full));
  AttackPattern p;
  const auto problem = readAttackPatternFile(kFixtures, makeCharacterEntry("V\vT", "controls.pdm"), p);
  ASSERT_FALSE(problem) << problem->message();
  expectSlot(p, 78, 10, 77);  // "e78", top row, last column
  expectSlot(p, 31, 6, 30);   // "Y31", the row after the form feed is board row 5
  expectSlot(p, 1, 6, 0);     // "Y01", not the "R01" after item 14
  expectSlot(p, 2, 7, 1);
  EXPECT_EQ(p.iAttackKoma, full.iAttackKoma);
  EXPECT_EQ(p.iAttackKomaNo, full.iAttackKomaNo);
}

TEST(ReadAttackPatternFile, RefusedFilesChangeNothing) {
  const struct {
    std::string entry;
    std::vector<std::string> messageParts;
  } cases[] = {
      {makeCharacterEntry("Missing", "missing.pdm"), {"\"missing.pdm\": the file does not exist"}},
      {makeCharacterEntry("Short", "items13.pdm"), {"items13.pdm", "ends after 13 of its 14 items"}},
      {makeCharacterEntry("Big", "slot79.pdm"),
       {"\"slot79.pdm\": line 14, character 21: the cell \"e79\" names slot 79, outside 0 to 78"}},
      {makeCharacterEntry("Negative", "slot_negative.pdm"), {"slot_negative.pdm", "slot -1"}},
      {makeCharacterEntry("Undecodable", "text_undecodable.txt"), {"text_undecodable.txt", "decoded"}},
      {makeCharacterEntry("Long", "full.pdm_twenty-one_c"), {"21 characters, more than 20"}},
      {makeCharacterEntry("Path", "../fixtures/full.pdm"), {"path separator"}},
      {makeCharacterEntry("Dots", ".."), {"folder"}},
      {"No file part", {"names no file"}},
  };
  for (const auto& c : cases) {
    AttackPattern p = sentinelPattern();
    const auto problem = readAttackPatternFile(kFixtures, c.entry, p);
    ASSERT_TRUE(problem.has_value()) << c.entry;
    const std::string message = problem->message();
    for (const auto& part : c.messageParts) EXPECT_NE(message.find(part), std::string::npos) << message;
    EXPECT_EQ(message.find(kFixtures), std::string::npos) << "names the bare file: " << message;
    EXPECT_EQ(p.iAttackKoma, sentinelPattern().iAttackKoma) << message;
    EXPECT_EQ(p.iAttackKomaNo, sentinelPattern().iAttackKomaNo) << message;
  }
}

// A slot error names the line and character as an editor counts them,
// whatever the line ends, a name spanning lines, or a comma inside a row.
TEST(ReadAttackPattern, SlotErrorsSayWhereTheCellIsWritten) {
  const std::string bad = "R01 R99 R03 R04 R05 R06";
  std::string crlf = fileText({{0, bad}}, "\"Two\r\nlines\"");
  for (std::size_t at = crlf.find('\n'); at != std::string::npos; at = crlf.find('\n', at + 2)) {
    if (crlf[at - 1] != '\r') crlf.insert(at, "\r");
  }
  const struct {
    const char* what;
    std::string text;
    std::string where;
  } cases[] = {
      {"bottom row", fileText({{0, bad}}), "line 14, character 5: the cell \"R99\" names slot 99"},
      {"crlf, name on two lines", crlf, "line 15, character 5: the cell \"R99\""},
      {"row after a comma", fileText({{12, "R01 Y02,R01 R99"}}), "line 2, character 13: the cell \"R99\""},
      {"blanks before the row", fileText({{12, "  \tR01 R99"}}), "line 2, character 8: the cell \"R99\""},
  };
  for (const auto& c : cases) {
    AttackPattern p;
    const auto problem = readAttackPattern(c.text, "where.pdm", p);
    ASSERT_TRUE(problem.has_value()) << c.what;
    EXPECT_NE(problem->reason.find(c.where), std::string::npos) << c.what << ": " << problem->reason;
  }
}

TEST(ReadAttackPattern, RefusesTextsWithoutRows) {
  for (const std::string text : {"", "\n\n", "Name only\n"}) {
    AttackPattern p = sentinelPattern();
    const auto problem = readAttackPattern(text, "empty.pdm", p);
    ASSERT_TRUE(problem.has_value()) << text;
    EXPECT_EQ(problem->fileName, "empty.pdm");
    EXPECT_EQ(p.iAttackKomaNo, sentinelPattern().iAttackKomaNo);
  }
}

// Every character shipped with the game can be listed, names each slot
// once with a ball, and reads the same every time.
TEST(SampleCharacters, NameEverySlotExactlyOnce) {
  int files = 0;
  for (const auto& file : std::filesystem::directory_iterator(kCharacters)) {
    if (file.path().extension() != ".pdm") continue;
    ++files;
    const std::string fileName = file.path().filename().string();
    SCOPED_TRACE(fileName);

    const FileResult<std::string> decoded = readTextFile(kCharacters, fileName);
    ASSERT_TRUE(decoded.ok()) << decoded.problem->message();
    const auto name = ItemReader(decoded.value).next();
    ASSERT_TRUE(name && !name->text.empty());
    EXPECT_FALSE(nameProblem(name->text, fileName));
    EXPECT_FALSE(fileNameProblem(fileName));

    const std::string entry = makeCharacterEntry(name->text, fileName);
    AttackPattern p = sentinelPattern();
    ASSERT_FALSE(readAttackPatternFile(kCharacters, entry, p));
    std::set<int> cells;
    for (int slot = 1; slot <= kHighestSlot; ++slot) {
      const auto s = static_cast<std::size_t>(slot);
      EXPECT_GE(p.iAttackKoma[s], 5) << "slot " << slot;
      EXPECT_LE(p.iAttackKoma[s], 14) << "slot " << slot;
      cells.insert(p.iAttackKomaNo[s]);
    }
    EXPECT_EQ(cells.size(), 78u);
    EXPECT_EQ(*cells.begin(), 0);
    EXPECT_EQ(*cells.rbegin(), 77);

    AttackPattern again = sentinelPattern();
    ASSERT_FALSE(readAttackPatternFile(kCharacters, entry, again));
    EXPECT_EQ(again.iAttackKoma, p.iAttackKoma);
    EXPECT_EQ(again.iAttackKomaNo, p.iAttackKomaNo);
  }
  EXPECT_GE(files, 3);
}

}  // namespace
}  // namespace tavro
