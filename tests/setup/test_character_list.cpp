// Tests of the character listing: which files are found, the order of the
// rows, the entries that tie names to files, and the files left out.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "common/character_entry.h"
#include "setup/character_list.h"

namespace tavro {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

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
  // The listing as the setup window runs it: every file through add().
  CharacterList listing() const {
    CharacterList list;
    listCharacterFiles(sPath(), [&](const std::string& sMyFile) { list.add(sPath(), sMyFile); });
    return list;
  }

  static std::vector<std::string> names(const CharacterList& l) {
    std::vector<std::string> out;
    for (const CharacterFile& c : l.characters()) out.push_back(c.name);
    return out;
  }
  static std::vector<std::string> fileNames(const CharacterList& l) {
    std::vector<std::string> out;
    for (const CharacterFile& c : l.characters()) out.push_back(c.fileName);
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
  const CharacterList l = listing();
  EXPECT_EQ(names(l), (Strings{"Amy", "bob", "Carl", "Zed"})) << "ASCII letters sort without regard to case";
  EXPECT_EQ(fileNames(l), (Strings{"z.pdm", "m.pdm", "k.pdm", "a.pdm"}));
  EXPECT_TRUE(l.skipped().empty());
}

// The entry of each row names that row's file, so a list position leads
// from the name the user chose to its file.
TEST_F(CharacterFolder, EachEntryNamesItsOwnRowsFile) {
  character("a.pdm", "Zed");
  character("b.pdm", "うずまき");
  character("c.pdm", "Amy");
  const CharacterList l = listing();
  for (const CharacterFile& c : l.characters()) {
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
// other character a name holds (a tab and the other controls too), ASCII
// letters without regard to case, other characters by their UTF-8 bytes.
TEST_F(CharacterFolder, RowsStandInTheOrderOfTheirEntries) {
  const Strings all{"Ann", "Ann Marie", "Ann-Marie", "Ann!", "ann marie",  "Anna",
                    "An",  "かえで",    "Kaede",     "う",   "Ann\tMarie", std::string("Ann\0", 4)};
  for (std::size_t i = 0; i < all.size(); ++i) character("f" + std::to_string(i) + ".pdm", all[i]);
  EXPECT_EQ(names(listing()), (Strings{"An", "Ann", "Ann Marie", "ann marie", std::string("Ann\0", 4),
                                       "Ann\tMarie", "Ann!", "Ann-Marie", "Anna", "Kaede", "う", "かえで"}));
  EXPECT_EQ(fileNames(listing()), (Strings{"f6.pdm", "f0.pdm", "f1.pdm", "f4.pdm", "f11.pdm", "f10.pdm",
                                           "f3.pdm", "f2.pdm", "f5.pdm", "f8.pdm", "f9.pdm", "f7.pdm"}))
      << "equal names go by file name";
}

// The file system gives the files in any order; every order gives the same
// rows, and the row add() reports is where the setup window inserts the
// new row into its lists.
TEST_F(CharacterFolder, EveryOrderTheFilesComeInGivesTheSameRows) {
  character("a.pdm", "Zed");
  character("z.pdm", "Amy");
  character("c.pdm", "Same");
  character("b.pdm", "Same");
  Strings files{"a.pdm", "b.pdm", "c.pdm", "z.pdm"};
  do {
    SCOPED_TRACE(files[0] + " " + files[1] + " " + files[2] + " " + files[3]);
    CharacterList list;
    Strings rows;  // what the setup window's lists hold
    for (const std::string& f : files) {
      const auto row = list.add(sPath(), f);
      ASSERT_TRUE(row.has_value());
      ASSERT_LE(*row, rows.size());
      rows.insert(rows.begin() + static_cast<std::ptrdiff_t>(*row), f);
    }
    EXPECT_EQ(rows, (Strings{"z.pdm", "b.pdm", "c.pdm", "a.pdm"}));
    EXPECT_EQ(fileNames(list), rows);
  } while (std::next_permutation(files.begin(), files.end()));
}

TEST_F(CharacterFolder, SixtyCharacterNameFillsTheEntryUpToTheFileName) {
  std::string sixty;
  for (int i = 0; i < 60; ++i) sixty += "あ";  // 180 bytes, 60 characters
  character("long.pdm", sixty);
  const CharacterList l = listing();
  ASSERT_EQ(l.characters().size(), 1u);
  const std::string& entry = l.characters()[0].entry;
  EXPECT_EQ(entry, sixty + "long.pdm") << "no blanks between name and file name";
  EXPECT_EQ(characterSlice(entry, 60, 20), "long.pdm");
  EXPECT_EQ(entryFileName(entry), "long.pdm");
}

TEST_F(CharacterFolder, TwentyCharacterFileNameIsFoundAgainWhole) {
  character("abcdefghijklmnop.pdm", "Twenty");                // 20 characters
  character("かえでかえでかえでかえでかえでか.pdm", "Kana");  // 20 characters, 52 bytes
  const CharacterList l = listing();
  ASSERT_EQ(l.characters().size(), 2u);
  for (const CharacterFile& c : l.characters()) EXPECT_EQ(entryFileName(c.entry), c.fileName);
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
      {"longname.pdm", sixtyOne + "\n", "(61 characters) is longer than 60"},
      {"abcdefghijklmnopq.pdm", "Fine name\n", "21 characters"},
      {"empty.pdm", "", "no character name"},
      {"blank.pdm", "   \n\t\n", "no character name"},
      {"marks.pdm", "\xEF\xBB\xBF\xEF\xBB\xBF", "no character name"},
      {"garbled.pdm", "abc\x80\xa0\xfd\n", "cannot be decoded"},
      {"halfutf16.pdm", "\xFF\xFE\x41", "not valid UTF-16"},
      {"binary.pdm", std::string(4096, '\0'), "(4096 characters) is longer than 60"},
      {"unmarked.pdm", std::string("C\0a\0t\0\n\0R\0\x30\0\x31\0\n\0", 16),
       "UTF-16 without a byte-order mark"},
  };
  for (const Case& c : cases) write(c.fileName, c.bytes);
  character("good.pdm", "Good");

  const CharacterList l = listing();
  EXPECT_EQ(names(l), (Strings{"Good"}));
  ASSERT_EQ(l.skipped().size(), cases.size());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fileName);
    const auto it = std::find_if(l.skipped().begin(), l.skipped().end(),
                                 [&](const FileProblem& s) { return s.fileName == c.fileName; });
    ASSERT_NE(it, l.skipped().end());
    EXPECT_NE(it->reason.find(c.reasonHas), std::string::npos) << it->reason;
    EXPECT_EQ(it->message().find(folder_.string()), std::string::npos)
        << "the line names the file, not the path";
  }
}

// The first item may be empty: the character is listed, with an empty
// name. Only a file with no first item at all is left out (above).
TEST_F(CharacterFolder, AnEmptyFirstItemIsAnEmptyName) {
  write("comma.pdm", ",R01\n");
  write("quotes.pdm", "\"\"\nR01\n");
  write("blanks.pdm", "   ,R01\n");
  character("good.pdm", "Good");
  const CharacterList l = listing();
  EXPECT_TRUE(l.skipped().empty()) << l.skipped()[0].message();
  ASSERT_EQ(names(l), (Strings{"", "", "", "Good"}));
  EXPECT_EQ(fileNames(l), (Strings{"blanks.pdm", "comma.pdm", "quotes.pdm", "good.pdm"}));
  EXPECT_EQ(l.characters()[1].entry, std::string(60, ' ') + "comma.pdm");
}

// Control characters in a file keep it out of the list no more than the
// rules do: they stand in a name as written, a line holding only a form
// feed is no item, and nothing after the name is read.
TEST_F(CharacterFolder, ControlCharactersDoNotKeepAFileOut) {
  write("vt.pdm", "V\vT\nR01\n");
  write("tab.pdm", "Tab\tName\nR01\n");
  write("del.pdm", "Del\x7F\x1B\nR01\n");
  write("tail.pdm", "Tail\nR01\n\0\a\x1B"s);
  write("feed.pdm", "\f\nFeed\f\nR01\n");
  const CharacterList l = listing();
  EXPECT_TRUE(l.skipped().empty()) << l.skipped()[0].message();
  EXPECT_EQ(names(l), (Strings{"Del\x7F\x1B", "Feed", "Tab\tName", "Tail", "V\vT"}));
}

// A file converted twice begins with two byte-order marks. Its name holds
// neither, so its entry is exactly the name, the blanks and the file name,
// and names this file, not the one whose file name lacks its first letter.
TEST_F(CharacterFolder, ANameNeverCarriesAByteOrderMark) {
  write("xchecker.pdm",
        "\xEF\xBB\xBF\xEF\xBB\xBF"
        "Xavier\nR01\n");
  write("quoted.pdm", "\"\xEF\xBB\xBFQuinn\"\nR01\n");
  character("checker.pdm", "Checker");
  const CharacterList l = listing();
  ASSERT_EQ(names(l), (Strings{"Checker", "Quinn", "Xavier"}));
  EXPECT_EQ(l.characters()[2].entry, "Xavier" + std::string(54, ' ') + "xchecker.pdm");
  EXPECT_EQ(l.characters()[1].entry, "Quinn" + std::string(55, ' ') + "quoted.pdm");
}

// However long the first line, the reason quotes only its start.
TEST_F(CharacterFolder, AHugeNameGivesAShortReason) {
  write("huge.pdm", std::string(8u << 20, 'a') + "\nR01\n");
  const CharacterList l = listing();
  ASSERT_EQ(l.skipped().size(), 1u);
  EXPECT_LT(l.skipped()[0].message().size(), 150u) << l.skipped()[0].message().substr(0, 300);
  EXPECT_NE(l.skipped()[0].reason.find("(8388608 characters)"), std::string::npos);
}

TEST_F(CharacterFolder, NamesAreReadInEveryEncodingCharacterFilesComeIn) {
  write("sjis.pdm", "\x82\xa9\x82\xa6\x82\xc5\r\nR01\r\n");  // かえで in Shift-JIS
  write("bom.pdm", "\xEF\xBB\xBFTall Tower\nR01\n");
  write("utf8.pdm", "うずまき\nR01\n");
  write("utf16.pdm", std::string("\xFF\xFE"
                                 "C\0a\0t\0\n\0",
                                 10));
  const CharacterList l = listing();
  EXPECT_EQ(names(l), (Strings{"Cat", "Tall Tower", "うずまき", "かえで"}));
  for (const CharacterFile& c : l.characters()) {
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
  EXPECT_TRUE(listing().skipped().empty());
}

TEST_F(CharacterFolder, NoCharacterFileGivesAnEmptyListing) {
  character("readme.txt", "Not a character");
  EXPECT_TRUE(listing().empty());
  EXPECT_TRUE(listing().skipped().empty());
  Strings offered;
  listCharacterFiles(sPath() + "no such folder/", [&](const std::string& f) { offered.push_back(f); });
  EXPECT_TRUE(offered.empty());
}

TEST(CharacterMessages, NameEverySkippedFileAndTheFolder) {
  const std::vector<FileProblem> skipped{{"a.pdm", "the file holds no character name"},
                                         {"b.pdm", "the text cannot be decoded"}};
  const std::string warning = skippedFilesMessage(skipped);
  EXPECT_NE(warning.find("\n\"a.pdm\": the file holds no character name\n"), std::string::npos) << warning;
  EXPECT_NE(warning.find("\n\"b.pdm\": the text cannot be decoded\n"), std::string::npos) << warning;

  const std::string none = noCharacterMessage("/games/tavro/", {});
  EXPECT_NE(none.find("\"/games/tavro/\""), std::string::npos);
  EXPECT_NE(none.find("*.pdm"), std::string::npos);
  EXPECT_NE(none.find("beside the program"), std::string::npos);
  EXPECT_EQ(none.find("a.pdm"), std::string::npos);
  EXPECT_NE(noCharacterMessage("/games/tavro/", skipped).find("\"b.pdm\": the text cannot be decoded"),
            std::string::npos);
}

// Many files left out: the first ten are named, the rest counted, so the
// message fits on the screen.
TEST(CharacterMessages, NameTenFilesAndCountTheRest) {
  for (const std::size_t count : {10u, 11u, 25u}) {
    SCOPED_TRACE(count);
    std::vector<FileProblem> skipped;
    for (std::size_t i = 0; i < count; ++i) skipped.push_back({"f" + std::to_string(i) + ".pdm", "broken"});
    for (const std::string& message : {skippedFilesMessage(skipped), noCharacterMessage("/x/", skipped)}) {
      EXPECT_NE(message.find("\"f9.pdm\": broken"), std::string::npos);
      EXPECT_EQ(message.find("\"f10.pdm\""), std::string::npos);
      const std::size_t more = count - 10;
      const std::string rest =
          more == 1 ? "and 1 more file\n" : "and " + std::to_string(more) + " more files\n";
      EXPECT_EQ(message.find(rest) != std::string::npos, more > 0) << message;
    }
  }
}

}  // namespace
}  // namespace tavro
