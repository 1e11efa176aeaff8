// Character list entries through the toolkit's lists: an entry comes back
// whole, so the row the user chose is the file START reads.
#include <fstream>
#include <iterator>
#include <sstream>

#include "setup_window_fixture.h"

namespace tavro::setup_testing {
namespace {

std::string sample(const char* fileName) {
  std::ifstream in(fs::path(TAVRO_CHARACTERS) / fileName, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Whatever a first item holds, the name made of it and its entry pass
// through a list widget unchanged.
TEST(CharacterEntryInAList, ComesBackWhole) {
  const std::string firstItems[] = {
      "Kaede",
      "",
      "\xEF\xBB\xBFMarked",  // a byte-order mark before the name
      "\xEF\xBB\xBF\xEF\xBB\xBF"
      "Twice",  // two of them
      "Inner\xEF\xBB\xBFmark",
      "\xEF\xBF\xBE\xEF\xBF\xBF",  // noncharacters U+FFFE, U+FFFF
      "\xF4\x8F\xBF\xBF",          // U+10FFFF
      "\xE2\x80\xAE"
      "rtl",
      "two\r\nlines",
      std::string("nul\0inside", 10),
      "かえで",
  };
  QListWidget list;
  for (const std::string& item : firstItems) {
    const std::string entry = makeCharacterEntry(characterName(item), "xchecker.pdm");
    list.addItem(QString::fromStdString(entry));
    const std::string back = list.item(list.count() - 1)->text().toStdString();
    EXPECT_EQ(back, entry) << "first item " << ::testing::PrintToString(item);
    EXPECT_EQ(entryFileName(back), "xchecker.pdm") << "first item " << ::testing::PrintToString(item);
  }
}

// A file converted twice begins with two byte-order marks; beside it lies
// a file whose name lacks its first letter. START reads the chosen file.
TEST_F(SetupWindow, StartReadsAFileThatBeginsWithTwoMarks) {
  fs::copy_file(fs::path(TAVRO_CHARACTERS) / "checker.pdm", folder / "checker.pdm");
  write("xchecker.pdm", "\xEF\xBB\xBF\xEF\xBB\xBF" + sample("uzumaki.pdm"));
  make();
  ASSERT_TRUE(app->load());
  ASSERT_EQ(list(0)->count(), 2);
  EXPECT_EQ(list(0)->item(1)->text(), "うずまき");
  EXPECT_EQ(window->pdmFileEntry(1), makeCharacterEntry("うずまき", "xchecker.pdm"));

  list(0)->setCurrentRow(1);
  list(1)->setCurrentRow(1);
  start();
  EXPECT_TRUE(messages.empty());
  AttackPattern marked, shorter;
  ASSERT_FALSE(fnAttackFileReadFrom(folder.string() + "/", makeCharacterEntry("", "xchecker.pdm"), marked));
  ASSERT_FALSE(fnAttackFileReadFrom(folder.string() + "/", makeCharacterEntry("", "checker.pdm"), shorter));
  ASSERT_NE(marked.iAttackKomaNo, shorter.iAttackKomaNo) << "the two files must differ for this test";
  for (int p = 0; p < 2; ++p) {
    EXPECT_EQ(engine().state().attack[p].iAttackKomaNo, marked.iAttackKomaNo)
        << "board " << p << " must have the pattern of xchecker.pdm"
        << (engine().state().attack[p].iAttackKomaNo == shorter.iAttackKomaNo ? ", not of checker.pdm" : "");
    EXPECT_EQ(engine().state().attack[p].iAttackKoma, marked.iAttackKoma) << "board " << p;
  }
}

// A first item that is empty is an empty name: an empty row, empty labels
// and titles, and a match that plays.
TEST_F(SetupWindow, AnEmptyNameIsListedAndPlayed) {
  std::string checker = sample("checker.pdm");
  checker.replace(0, checker.find('\n'), ",");  // "," ends an empty first item
  write("nameless.pdm", checker);
  make();
  ASSERT_TRUE(app->load()) << (messages.empty() ? "" : messages[0].text);
  EXPECT_TRUE(messages.empty());
  ASSERT_EQ(list(0)->count(), 1);
  EXPECT_EQ(list(0)->item(0)->text(), "");
  EXPECT_EQ(text("lblCharacter(0)"), "");
  EXPECT_EQ(title(), "Tavro Sprovel!   vs ");
  start();
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(app->matchWindow()->windowTitle(), "Tavro Sprovel!    vs ");
  EXPECT_TRUE(app->matchWindow()->isVisible());
  EXPECT_TRUE(timer(2).enabled()) << "the match runs";
}

}  // namespace
}  // namespace tavro::setup_testing
