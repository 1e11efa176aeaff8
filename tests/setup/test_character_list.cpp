// Tests of the character listing: which files are found, the order of the
// rows, the entries that tie names to files, and the files left out.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "common/character_entry.h"
#include "setup/character_list.h"

namespace tavro {
namespace {

namespace fs = std::filesystem;

// A fresh folder per test, removed afterwards; files are written byte for byte.
class CharacterFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    static std::atomic<int> counter{0};
    folder_ = fs::temp_directory_path() /
              ("tavro_list_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }

  void write(const std::string& fileName, const std::string& bytes) {
    std::ofstream out(folder_ / fileName, std::ios::binary);
    out << bytes;
  }
  // A character file whose first line is the name.
  void character(const std::string& fileName, const std::string& name) { write(fileName, name + "\nR01\n"); }

  std::string sPath() const { return folder_.string() + "/"; }
  CharacterListing listing() const { return listCharacterFiles(sPath()); }

  static std::vector<std::string> names(const CharacterListing& l) {
    std::vector<std::string> out;
    for (const CharacterFile& c : l.characters) out.push_back(c.name);
    return out;
  }
  static std::vector<std::string> fileNames(const CharacterListing& l) {
    std::vector<std::string> out;
    for (const CharacterFile& c : l.characters) out.push_back(c.fileName);
    return out;
  }

  fs::path folder_;
};

using Strings = std::vector<std::string>;

TEST_F(CharacterFolder, RowsFollowTheNamesNotTheFileNames) {
  character("a.pdm", "Zed");  // the first file name holds the last name
  character("m.pdm", "bob");
  character("z.pdm", "Amy");
  character("k.pdm", "Carl");
  const CharacterListing l = listing();
  EXPECT_EQ(names(l), (Strings{"Amy", "bob", "Carl", "Zed"})) << "ASCII letters sort without regard to case";
  EXPECT_EQ(fileNames(l), (Strings{"z.pdm", "m.pdm", "k.pdm", "a.pdm"}));
  EXPECT_TRUE(l.skipped.empty());
}

// The entry of each row names that row's file, so a list position leads
// from the name the user chose to its file.
TEST_F(CharacterFolder, EachEntryNamesItsOwnRowsFile) {
  character("a.pdm", "Zed");
  character("b.pdm", "うずまき");
  character("c.pdm", "Amy");
  for (const CharacterFile& c : listing().characters) {
    SCOPED_TRACE(c.fileName);
    EXPECT_EQ(entryFileName(c.entry), c.fileName);
    EXPECT_EQ(characterSlice(c.entry, 0, countCharacters(c.name)), c.name);
  }
}

// Names equal once padded with blanks to 60 characters (the same name,
// trailing blanks, letters differing only in case) stand in file-name order.
TEST_F(CharacterFolder, EqualNamesGoByFileName) {
  struct Case {
    const char* label;
    Strings firstFile;  // {file name, file contents}
    Strings secondFile;
  };
  const Case cases[] = {
      {"same name", {"b.pdm", "Same\n"}, {"a.pdm", "Same\n"}},
      {"trailing blanks", {"b.pdm", "Same\n"}, {"a.pdm", "\"Same  \"\n"}},
      {"trailing blanks, other way", {"b.pdm", "\"Same  \"\n"}, {"a.pdm", "Same\n"}},
      {"case", {"b.pdm", "same\n"}, {"a.pdm", "SAME\n"}},
      {"file names compared like names", {"B.pdm", "Same\n"}, {"a.pdm", "Same\n"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    write(c.firstFile[0], c.firstFile[1]);
    write(c.secondFile[0], c.secondFile[1]);
    EXPECT_EQ(fileNames(listing()), (Strings{c.secondFile[0], c.firstFile[0]}));
  }
}

// The rows stand as the padded entries would sort: a blank before every
// other character a name holds.
TEST_F(CharacterFolder, RowsStandInTheOrderOfTheirEntries) {
  const Strings all{"Ann",  "Ann Marie", "Ann-Marie", "Ann!",  "ann marie",
                    "Anna", "An",        "かえで",    "Kaede", "う"};
  for (std::size_t i = 0; i < all.size(); ++i) character("f" + std::to_string(i) + ".pdm", all[i]);
  const CharacterListing l = listing();
  ASSERT_EQ(l.characters.size(), all.size());
  auto folded = [](std::string s) {
    for (char& ch : s) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return s;
  };
  for (std::size_t i = 1; i < l.characters.size(); ++i) {
    SCOPED_TRACE(l.characters[i].name);
    EXPECT_LT(folded(l.characters[i - 1].entry), folded(l.characters[i].entry));
  }
}

// The file system gives the files in any order; every order gives the same rows.
TEST(SortedPosition, TheListDoesNotDependOnTheOrderFilesComeIn) {
  std::vector<CharacterFile> files{
      {"Zed", "a.pdm", ""}, {"Amy", "z.pdm", ""}, {"Same", "c.pdm", ""}, {"Same", "b.pdm", ""}};
  std::sort(files.begin(), files.end(), [](const auto& a, const auto& b) { return a.fileName < b.fileName; });
  std::vector<std::string> first;
  do {
    std::vector<CharacterFile> listed;
    for (const CharacterFile& f : files) listed.insert(listed.begin() + sortedPosition(listed, f), f);
    std::vector<std::string> order;
    for (const CharacterFile& f : listed) order.push_back(f.fileName);
    if (first.empty()) first = order;
    ASSERT_EQ(order, first);
  } while (std::next_permutation(files.begin(), files.end(),
                                 [](const auto& a, const auto& b) { return a.fileName < b.fileName; }));
  EXPECT_EQ(first, (Strings{"z.pdm", "b.pdm", "c.pdm", "a.pdm"}));
}

TEST_F(CharacterFolder, SixtyCharacterNameFillsTheEntryUpToTheFileName) {
  std::string sixty;
  for (int i = 0; i < 60; ++i) sixty += "あ";  // 180 bytes, 60 characters
  character("long.pdm", sixty);
  const CharacterListing l = listing();
  ASSERT_EQ(l.characters.size(), 1u);
  const std::string& entry = l.characters[0].entry;
  EXPECT_EQ(entry, sixty + "long.pdm") << "no blanks between name and file name";
  EXPECT_EQ(characterSlice(entry, 60, 20), "long.pdm");
  EXPECT_EQ(entryFileName(entry), "long.pdm");
}

TEST_F(CharacterFolder, TwentyCharacterFileNameIsFoundAgainWhole) {
  character("abcdefghijklmnop.pdm", "Twenty");                // 20 characters
  character("かえでかえでかえでかえでかえでか.pdm", "Kana");  // 20 characters, 52 bytes
  const CharacterListing l = listing();
  ASSERT_EQ(l.characters.size(), 2u);
  for (const CharacterFile& c : l.characters) EXPECT_EQ(entryFileName(c.entry), c.fileName);
}

// Each file that cannot be listed is left out with a reason that a message
// can show beside its name; the others are listed all the same.
TEST_F(CharacterFolder, FilesThatCannotBeListedAreSkippedWithAReason) {
  struct Case {
    std::string fileName;
    std::string bytes;
    std::string reasonHas;
  };
  const std::string sixtyOne(61, 'N');
  const std::vector<Case> cases{
      {"longname.pdm", sixtyOne + "\n", "61 characters"},
      {"abcdefghijklmnopq.pdm", "Fine name\n", "21 characters"},
      {"empty.pdm", "", "no character name"},
      {"blank.pdm", "   \n\t\n", "no character name"},
      {"comma.pdm", ",R01\n", "no character name"},
      {"garbled.pdm", "abc\x80\xa0\xfd\n", "cannot be decoded"},
      {"halfutf16.pdm", "\xFF\xFE\x41", "not valid UTF-16"},
  };
  for (const Case& c : cases) write(c.fileName, c.bytes);
  character("good.pdm", "Good");

  const CharacterListing l = listing();
  EXPECT_EQ(names(l), (Strings{"Good"}));
  ASSERT_EQ(l.skipped.size(), cases.size());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fileName);
    const auto it = std::find_if(l.skipped.begin(), l.skipped.end(),
                                 [&](const SkippedFile& s) { return s.fileName == c.fileName; });
    ASSERT_NE(it, l.skipped.end());
    EXPECT_NE(it->reason.find(c.reasonHas), std::string::npos) << it->reason;
    EXPECT_EQ(it->reason.find(folder_.string()), std::string::npos)
        << "the line names the file, not the path";
  }
}

TEST_F(CharacterFolder, NamesAreReadInEveryEncodingCharacterFilesComeIn) {
  write("sjis.pdm", "\x82\xa9\x82\xa6\x82\xc5\r\nR01\r\n");  // かえで in Shift-JIS
  write("bom.pdm", "\xEF\xBB\xBFTall Tower\nR01\n");
  write("utf8.pdm", "うずまき\nR01\n");
  write("utf16.pdm", std::string("\xFF\xFE"
                                 "C\0a\0t\0\n\0",
                                 10));
  const CharacterListing l = listing();
  EXPECT_EQ(names(l), (Strings{"Cat", "Tall Tower", "うずまき", "かえで"}));
  for (const CharacterFile& c : l.characters) {
    SCOPED_TRACE(c.fileName);
    EXPECT_EQ(countCharacters(c.entry), 60 + countCharacters(c.fileName))
        << "padded by characters, not bytes";
  }
}

TEST_F(CharacterFolder, OnlyRegularFilesEndingInPdmInAnyCaseAreCharacterFiles) {
  character("lower.pdm", "Lower");
  character("UPPER.PDM", "Upper");
  character("Mixed.Pdm", "Mixed");
  character("notes.txt", "Notes");
  character("pdm", "Bare");
  character("old.pdm.bak", "Backup");
  fs::create_directories(folder_ / "folder.pdm");
  fs::create_symlink(folder_ / "missing.pdm", folder_ / "dangling.pdm");
  EXPECT_EQ(findPdmFiles(sPath()), (Strings{"Mixed.Pdm", "UPPER.PDM", "lower.pdm"}));
  EXPECT_EQ(names(listing()), (Strings{"Lower", "Mixed", "Upper"}));
  EXPECT_TRUE(listing().skipped.empty());
}

TEST_F(CharacterFolder, NoCharacterFileGivesAnEmptyListing) {
  character("readme.txt", "Not a character");
  EXPECT_TRUE(listing().characters.empty());
  EXPECT_TRUE(listing().skipped.empty());
  EXPECT_TRUE(listCharacterFiles(sPath() + "no such folder/").characters.empty());
}

TEST(CharacterMessages, NameEverySkippedFileAndTheFolder) {
  const std::vector<SkippedFile> skipped{{"a.pdm", "the file holds no character name"},
                                         {"b.pdm", "the text cannot be decoded"}};
  const std::string warning = skippedFilesMessage(skipped);
  EXPECT_NE(warning.find("a.pdm: the file holds no character name\n"), std::string::npos);
  EXPECT_NE(warning.find("b.pdm: the text cannot be decoded\n"), std::string::npos);

  const std::string none = noCharacterMessage("/games/tavro/", {});
  EXPECT_NE(none.find("/games/tavro/"), std::string::npos);
  EXPECT_NE(none.find("*.pdm"), std::string::npos);
  EXPECT_NE(none.find("beside the program"), std::string::npos);
  EXPECT_EQ(none.find("a.pdm"), std::string::npos);
  EXPECT_NE(noCharacterMessage("/games/tavro/", skipped).find("b.pdm: the text cannot be decoded"),
            std::string::npos);
}

}  // namespace
}  // namespace tavro
