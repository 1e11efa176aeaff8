// Tests of the character list entry: name padded to 60 characters, then the
// bare file name.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "common/character_entry.h"

namespace tavro {
namespace {

TEST(CountCharacters, CountsCodePointsNotBytes) {
  EXPECT_EQ(countCharacters(""), 0u);
  EXPECT_EQ(countCharacters("Kaede"), 5u);
  EXPECT_EQ(countCharacters("かえで"), 3u);
  EXPECT_EQ(countCharacters("\xF0\x9F\x98\x80"), 1u);
  EXPECT_EQ(countCharacters("ａ　b"), 3u);
}

TEST(CharacterSlice, CutsAtCharacterBoundaries) {
  EXPECT_EQ(characterSlice("かえでR01", 1, 2), "えで");
  EXPECT_EQ(characterSlice("かえでR01", 3, 10), "R01");
  EXPECT_EQ(characterSlice("かえで", 3, 1), "");
  EXPECT_EQ(characterSlice("かえで", 7, 2), "");
  EXPECT_EQ(characterSlice("ab", 0, 0), "");
}

struct EntryCase {
  std::string name;
  std::string fileName;
};

void PrintTo(const EntryCase& c, std::ostream* os) { *os << '"' << c.name << "\" / \"" << c.fileName << '"'; }

class EntryRoundTrip : public ::testing::TestWithParam<EntryCase> {};

// A name of up to 60 characters and a file name of up to 20 come back whole,
// however many bytes they take.
TEST_P(EntryRoundTrip, GivesTheFileNameBack) {
  const std::string entry = makeCharacterEntry(GetParam().name, GetParam().fileName);
  EXPECT_EQ(countCharacters(entry), kNameWidth + countCharacters(GetParam().fileName));
  EXPECT_EQ(characterSlice(entry, 0, countCharacters(GetParam().name)), GetParam().name);
  EXPECT_EQ(entryFileName(entry), GetParam().fileName);
}

INSTANTIATE_TEST_SUITE_P(
    Entries, EntryRoundTrip,
    ::testing::Values(EntryCase{"Kaede", "kaede.pdm"}, EntryCase{"かえで", "kaede.pdm"},
                      EntryCase{"", "a.pdm"}, EntryCase{std::string(60, 'N'), "x.pdm"},
                      EntryCase{std::string(20, 'N') + "　" + std::string(39, 'n'), "x.pdm"},
                      EntryCase{"Twenty", "abcdefghijklmnop.pdm"}, EntryCase{"Japanese file", "かえで.pdm"},
                      EntryCase{"Trailing  ", " lead.pdm"}));

TEST(MakeCharacterEntry, PadsWithBlanksToSixty) {
  EXPECT_EQ(makeCharacterEntry("かえで", "k.pdm"), "かえで" + std::string(57, ' ') + "k.pdm");
  EXPECT_EQ(makeCharacterEntry(std::string(60, 'N'), "k.pdm"), std::string(60, 'N') + "k.pdm");
}

TEST(EntryFileName, TakesEverythingFromCharacterSixtyOne) {
  // Cut at 80, a file name of 21 characters would name another file; whole,
  // it is refused as too long.
  EXPECT_EQ(entryFileName(std::string(60, ' ') + "abcdefghijklmnopq.pdm"), "abcdefghijklmnopq.pdm");
  EXPECT_TRUE(fileNameProblem(entryFileName(std::string(60, ' ') + "abcdefghijklmnopq.pdm")));
  EXPECT_EQ(entryFileName("short entry"), "");
  // A name of 61 characters would push the file name one place on, which is
  // why such names are kept out of the list.
  EXPECT_EQ(entryFileName(makeCharacterEntry(std::string(61, 'N'), "k.pdm")), "Nk.pdm");
}

TEST(CharacterEntryProblem, SaysWhyACharacterCannotBeListed) {
  const struct {
    std::string name;
    std::string fileName;
    std::string problem;  // empty when the character can be listed
  } cases[] = {
      {"Kaede", "kaede.pdm", ""},
      {std::string(60, 'N'), std::string(20, 'f'), ""},
      {std::string(30, 'N') + std::string(30, 'n'), "かえで.pdm", ""},
      {std::string(61, 'N'), "kaede.pdm", "61 characters"},
      {std::string(59, 'N') + "かえ", "kaede.pdm", "61 characters"},
      {"Kaede", std::string(21, 'f'), "21 characters"},
      {"Kaede", "", "names no file"},
      {"Kaede", ".", "folder"},
      {"Kaede", "..", "folder"},
      {"Kaede", "sub/kaede.pdm", "path separator"},
      {"Kaede", "sub\\kaede.pdm", "path separator"},
  };
  for (const auto& c : cases) {
    // The name is checked once the file is read, the file name before.
    std::optional<FileProblem> problem = nameProblem(c.name, c.fileName);
    if (!problem) problem = fileNameProblem(c.fileName);
    if (c.problem.empty()) {
      EXPECT_FALSE(problem.has_value()) << c.name << " / " << c.fileName << ": " << problem->message();
    } else {
      ASSERT_TRUE(problem.has_value()) << c.name << " / " << c.fileName;
      EXPECT_EQ(problem->fileName, c.fileName);
      EXPECT_NE(problem->reason.find(c.problem), std::string::npos) << problem->reason;
    }
  }
}

// The reason for a long name shows only its start, so a name of megabytes
// gives a message of one short line.
TEST(CharacterEntryProblem, QuotesOnlyTheStartOfALongName) {
  const auto problem = nameProblem(std::string(8u << 20, 'a'), "big.pdm");
  ASSERT_TRUE(problem.has_value());
  EXPECT_LT(problem->message().size(), 150u) << problem->message();
  EXPECT_NE(problem->reason.find("(8388608 characters)"), std::string::npos) << problem->reason;
}

TEST(CharacterName, DropsTheByteOrderMarksItBeginsWith) {
  const struct {
    std::string item;
    std::string name;
  } cases[] = {
      {"Kaede", "Kaede"},
      {"", ""},
      {"\xEF\xBB\xBFKaede", "Kaede"},
      {"\xEF\xBB\xBF\xEF\xBB\xBF", ""},
      {"Ka\xEF\xBB\xBF"
       "ede",
       "Ka\xEF\xBB\xBF"
       "ede"},  // inside, it is part of the name
  };
  for (const auto& c : cases) EXPECT_EQ(characterName(c.item), c.name) << c.name;
}

}  // namespace
}  // namespace tavro
