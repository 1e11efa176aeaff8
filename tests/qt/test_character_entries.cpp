// Character list entries through the toolkit's lists: an entry comes back
// whole, so the row the user chose is the file START reads.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <fstream>
#include <functional>
#include <iterator>
#include <mutex>
#include <sstream>
#include <thread>

#include "setup_window_fixture.h"

namespace tavro::setup_testing {
namespace {

using namespace std::string_literals;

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
  ASSERT_FALSE(readAttackPatternFile(folder.string() + "/", makeCharacterEntry("", "xchecker.pdm"), marked));
  ASSERT_FALSE(readAttackPatternFile(folder.string() + "/", makeCharacterEntry("", "checker.pdm"), shorter));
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

// Odd characters in a character file, listed and played through the
// program: a NUL and a BEL after the last pattern row, ESC as every
// separator, a vertical tab or a tab in a name. A file saved as UTF-16
// without a byte-order mark is left out with a message that says so.
TEST_F(SetupWindow, FilesWithControlCharactersAreListedAndPlayed) {
  std::string checker = sample("checker.pdm");
  const std::string rows = checker.substr(checker.find('\n') + 1);
  std::string escRows = rows;
  std::replace(escRows.begin(), escRows.end(), ' ', '\x1B');
  write("tail.pdm", "Tail\n" + rows + "\0\aR01 R02\n"s);
  write("esc.pdm", "Esc\n" + escRows);
  write("vt.pdm", "V\vT\n" + rows);
  write("tab.pdm", "Tab\tName\n" + rows);
  std::string utf16;
  for (const char c : "Wide\n" + rows) utf16 += std::string{c, '\0'};
  write("wide.pdm", utf16);
  make();
  ASSERT_TRUE(app->load());
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages[0].text.find("\"wide.pdm\": the text looks like UTF-16 without a byte-order mark"),
            std::string::npos)
      << messages[0].text;
  const std::string warning = messages[0].text;
  messages.clear();
  const QString names[] = {"Esc", "Tab\tName", "Tail", "V\vT"};
  ASSERT_EQ(list(0)->count(), 4) << warning;
  for (int row = 0; row < 4; ++row) EXPECT_EQ(list(0)->item(row)->text(), names[row]) << row;

  AttackPattern expected;
  ASSERT_FALSE(
      readAttackPatternFile(std::string(TAVRO_CHARACTERS), makeCharacterEntry("", "checker.pdm"), expected));
  for (int row = 0; row < 4; ++row) {
    SCOPED_TRACE(names[row].toStdString());
    list(0)->setCurrentRow(row);
    list(1)->setCurrentRow(row);
    start();
    EXPECT_TRUE(messages.empty()) << messages[0].text;
    EXPECT_TRUE(app->matchWindow()->isVisible());
    for (int p = 0; p < 2; ++p) {
      EXPECT_EQ(engine().state().attack[p].iAttackKomaNo, expected.iAttackKomaNo) << "board " << p;
      EXPECT_EQ(engine().state().attack[p].iAttackKoma, expected.iAttackKoma) << "board " << p;
    }
    menu();
  }
}

// Opens `fifo` for writing after `patience` unless told to stop first, so a
// reader blocked on it sees the end of the pipe; remembers whether it had to.
class PipeRelease {
 public:
  explicit PipeRelease(fs::path fifo)
      : thread_([this, fifo = std::move(fifo)] {
          std::unique_lock lock(mutex_);
          if (!stop_.wait_for(lock, std::chrono::seconds(3), [this] { return stopped_; })) {
            released_ = true;
            ::close(::open(fifo.c_str(), O_WRONLY | O_NONBLOCK));
          }
        }) {}
  ~PipeRelease() { finish(); }
  // True when the reader had to be let go.
  bool finish() {
    {
      const std::lock_guard lock(mutex_);
      stopped_ = true;
    }
    stop_.notify_one();
    if (thread_.joinable()) thread_.join();
    return released_;
  }

 private:
  std::mutex mutex_;
  std::condition_variable stop_;
  bool stopped_ = false;
  bool released_ = false;
  std::thread thread_;
};

// A listed file replaced by a named pipe or a symbolic link loop before
// START: either START says why the file cannot be read, at once, and the
// setup window comes back; the match window's own START does the same.
TEST_F(SetupWindow, StartRefusesAPipeOrALinkLoopAtOnce) {
  fs::copy_file(fs::path(TAVRO_CHARACTERS) / "checker.pdm", folder / "checker.pdm");
  make();
  ASSERT_TRUE(app->load());
  window->show();
  const struct {
    const char* what;
    std::function<void(const fs::path&)> replace;
    std::string message;
  } cases[] = {
      {"pipe", [](const fs::path& f) { ASSERT_EQ(::mkfifo(f.c_str(), 0600), 0); },
       "\"checker.pdm\": this is a named pipe, not a regular file"},
      {"link loop", [](const fs::path& f) { fs::create_symlink(f.filename(), f); },
       "\"checker.pdm\": the file cannot be opened: too many levels of symbolic links"},
  };
  const fs::path file = folder / "checker.pdm";
  const std::string original = sample("checker.pdm");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove(file);
    c.replace(file);
    messages.clear();
    PipeRelease release(file);
    start();
    EXPECT_FALSE(release.finish()) << "the setup window's START waited for a writer";
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, c.message);
    EXPECT_TRUE(window->isVisible());

    // A match runs, then the file is replaced again before its START.
    fs::remove(file);
    write("checker.pdm", original);
    start();
    ASSERT_TRUE(app->matchWindow()->isVisible());
    fs::remove(file);
    c.replace(file);
    messages.clear();
    PipeRelease again(file);
    engine().onCmdInitializeClick();
    EXPECT_FALSE(again.finish()) << "the match window's START waited for a writer";
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, c.message);
    menu();
  }
  fs::remove(file);
}

}  // namespace
}  // namespace tavro::setup_testing
