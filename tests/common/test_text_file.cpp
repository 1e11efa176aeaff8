// Tests of reading text files and decoding them to UTF-8.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <future>
#include <random>
#include <string>

#include "common/text_file.h"

namespace tavro {
namespace {

using namespace std::string_literals;
namespace fs = std::filesystem;

// The folder must not be empty: ProblemsNameTheBareFileAndTheCause searches messages for it, and
// finding an empty string gives position 0, never npos.
const std::string kFixtures = TAVRO_FIXTURES;

// One input and the UTF-8 it must become. Both are std::string because they may hold zero bytes. A
// literal with a \0 inside needs the s suffix, or it ends at the first zero: "A\0\x42\x30" without
// it would arrive as just "A".
struct DecodeCase {
  const char* what;
  std::string bytes;
  std::string text;
};

// GoogleTest finds this by argument lookup and prints the label in place of the raw bytes.
void PrintTo(const DecodeCase& c, std::ostream* os) { *os << c.what; }

class DecodeCases : public ::testing::TestWithParam<DecodeCase> {};

// The text after << is evaluated only when the assertion fails, so the problem is read only when
// there is one.
TEST_P(DecodeCases, GivesUtf8) {
  const FileResult<std::string> decoded = decodeText(GetParam().bytes, "x.pdm");
  ASSERT_TRUE(decoded.ok()) << decoded.problem->message();
  EXPECT_EQ(decoded.value, GetParam().text);
}

// Some literals are split because a hex escape takes in all hex digits that follow: "\xBFA" would
// be one oversized escape, not a mark's last byte and an A. The surrogate pair case reads, low
// byte first, as D83D DE00, which is 0x10000 + 0x3D * 0x400 + 0x200 = U+1F600.
INSTANTIATE_TEST_SUITE_P(
    Encodings, DecodeCases,
    ::testing::Values(DecodeCase{"ascii", "R01 Y02\n", "R01 Y02\n"},
                      DecodeCase{"utf8", "\xE3\x81\x8B\xE3\x81\x88\xE3\x81\xA7", "かえで"},
                      DecodeCase{"utf8 bom dropped",
                                 "\xEF\xBB\xBF"
                                 "A\r\n",
                                 "A\r\n"},
                      DecodeCase{"utf16le",
                                 "\xFF\xFE"
                                 "A\0\x42\x30"s,
                                 "Aあ"},
                      DecodeCase{"utf16be", "\xFE\xFF\0A\x30\x42"s, "Aあ"},
                      // A text converted twice begins with two marks.
                      DecodeCase{"utf8 two boms dropped", "\xEF\xBB\xBF\xEF\xBB\xBFX\n", "X\n"},
                      DecodeCase{"utf8 three boms dropped", "\xEF\xBB\xBF\xEF\xBB\xBF\xEF\xBB\xBFX", "X"},
                      DecodeCase{"utf16le two boms dropped", "\xFF\xFE\xFF\xFEX\0"s, "X"},
                      DecodeCase{"inner mark kept", "X\xEF\xBB\xBFY", "X\xEF\xBB\xBFY"},
                      // Control characters are kept for the readers, which
                      // ignore what they do not read.
                      DecodeCase{"tab ff and ctrl z are text", "a\tb\fc\x1A\r\n", "a\tb\fc\x1A\r\n"},
                      DecodeCase{"nul esc vt bel del kept", "a\0b\x1B\v\a\x7F\n"s, "a\0b\x1B\v\a\x7F\n"s},
                      DecodeCase{"all zero bytes kept", std::string(4096, '\0'), std::string(4096, '\0')},
                      DecodeCase{"control in shift jis", "\x82\xA9\x1B\x82\xA6", "か\x1Bえ"},
                      DecodeCase{"control after a bom", "\xEF\xBB\xBF\x7F\x02", "\x7F\x02"},
                      DecodeCase{"control in utf16",
                                 "\xFF\xFE"
                                 "A\0\0\0"s,
                                 "A\0"s},
                      DecodeCase{"utf16 surrogate pair", "\xFF\xFE\x3D\xD8\x00\xDE"s, "\xF0\x9F\x98\x80"},
                      DecodeCase{"shift jis", "\x82\xA9\x82\xA6\x82\xC5", "かえで"},
                      DecodeCase{"shift jis half width", "\xB6\xB4\xC3\xDE", "ｶｴﾃﾞ"},
                      DecodeCase{"empty", "", ""}),
    [](const auto& info) {
      // The label becomes the test's name, where GoogleTest accepts only letters, digits and
      // underscores, with no duplicates. Only blanks are replaced here, so a label with a hyphen
      // or other punctuation would be rejected.
      std::string name = info.param.what;
      for (char& c : name) {
        if (c == ' ') c = '_';
      }
      return name;
    });

// An input that must be refused. reasonHas is a fragment the reason must contain, so the rest of
// the wording can change without touching the case.
struct BadCase {
  const char* what;
  std::string bytes;
  std::string reasonHas;
};

void PrintTo(const BadCase& c, std::ostream* os) { *os << c.what; }

class UndecodableCases : public ::testing::TestWithParam<BadCase> {};

TEST_P(UndecodableCases, AreRefusedNamingTheFile) {
  const FileResult<std::string> decoded = decodeText(GetParam().bytes, "bad.pdm");
  // Fatal, because the next lines look into the problem, which a successful decode does not have.
  ASSERT_FALSE(decoded.ok()) << GetParam().what;
  EXPECT_EQ(decoded.problem->fileName, "bad.pdm");
  EXPECT_NE(decoded.problem->reason.find(GetParam().reasonHas), std::string::npos) << decoded.problem->reason;
}

// Without a name generator these tests are numbered from 0, so the label shows only through
// PrintTo. In the cut-off Shift JIS case, 0x82 opens a two-byte character whose second byte never
// comes.
INSTANTIATE_TEST_SUITE_P(
    Bytes, UndecodableCases,
    ::testing::Values(BadCase{"utf16 odd length", "\xFF\xFE\x41\x00\x42"s, "UTF-16"},
                      BadCase{"utf16 lone high surrogate", "\xFF\xFE\x3D\xD8\x41\x00"s, "UTF-16"},
                      BadCase{"utf16 high surrogate at end", "\xFF\xFE\x3D\xD8", "UTF-16"},
                      BadCase{"utf16 lone low surrogate", "\xFE\xFF\xDE\x00"s, "UTF-16"},
                      BadCase{"utf8 bom then invalid", "\xEF\xBB\xBF\xC0\x80", "UTF-8"},
                      BadCase{"not shift jis", "abc\x80", "cannot be decoded"},
                      BadCase{"cut off shift jis", "abc\x82", "cannot be decoded"},
                      BadCase{"utf16le without a mark", "C\0a\0t\0\n\0"s, "UTF-16 without a byte-order mark"},
                      BadCase{"utf16be without a mark", "\0C\0a\0t\0\n"s,
                              "UTF-16 without a byte-order mark"}));

// Text saved as UTF-16 without a byte-order mark has a zero byte in the
// same half of every unit below U+0100; other text holds zero bytes only
// where the file holds NULs, which do not keep it from being read.
TEST(DecodeText, TellsUnmarkedUtf16ByItsZeroBytes) {
  // 16 two-byte units: `high` of them with a zero first byte, `low` with a
  // zero second byte; all other bytes are 'a'.
  const auto units = [](int high, int low) {
    // Filled with 'a', so no byte is zero until the loops below put zeros in.
    std::string bytes(32, 'a');
    for (int i = 0; i < high; ++i) bytes[static_cast<std::size_t>(2 * i)] = '\0';
    // Counts down from the last unit while the loop above counts up from the first, so the two
    // never touch one unit while high + low is at most 16. units(8, 1) clears bytes 0, 2, up to
    // 14, and byte 31.
    for (int i = 0; i < low; ++i) bytes[static_cast<std::size_t>(2 * (15 - i) + 1)] = '\0';
    return bytes;
  };
  // The cases bracket the limits from both sides. With 16 units, 8 zeros on one side are refused
  // and 7 pass; beside those 8, one zero on the other side is still refused and two pass. The odd
  // case has 33 bytes, which cannot be whole units.
  const struct {
    const char* what;
    std::string bytes;
    bool refused;
  } cases[] = {
      {"half the units zero on one side", units(8, 0), true},
      {"just under half", units(7, 0), false},
      {"half, and one in sixteen zero on the other side", units(8, 1), true},
      {"half, and one in eight zero on the other side", units(8, 2), false},
      {"half on the other side", units(0, 8), true},
      {"zero bytes on both sides alike", units(8, 8), false},
      {"an odd length", units(8, 0) + "a", false},
      {"a single unit", "A\0"s, true},
  };
  for (const auto& c : cases) {
    const FileResult<std::string> decoded = decodeText(c.bytes, "x.pdm");
    EXPECT_EQ(!decoded.ok(), c.refused) << c.what << (decoded.ok() ? "" : ": " + decoded.problem->reason);
    if (decoded.ok()) {
      // Accepted input must come back byte for byte, since 'a' and NUL are the same in UTF-8 and
      // there is no mark to drop.
      EXPECT_EQ(decoded.value, c.bytes) << c.what;
    }
  }
}

TEST(IsValidUtf8, RejectsMalformedForms) {
  EXPECT_TRUE(isValidUtf8(""));
  EXPECT_TRUE(isValidUtf8("\xF0\x9F\x98\x80"));
  EXPECT_TRUE(isValidUtf8("\xF4\x8F\xBF\xBF"));   // U+10FFFF
  EXPECT_FALSE(isValidUtf8("\xC0\x80"));          // overlong NUL
  EXPECT_FALSE(isValidUtf8("\xE0\x80\x80"));      // overlong
  // The bits give 0xD000 + 0x800 = U+D800, the first of the values reserved for UTF-16 pairs.
  EXPECT_FALSE(isValidUtf8("\xED\xA0\x80"));      // surrogate
  // The bits give 0x100000 + 0x10000 = U+110000, one past the last code point.
  EXPECT_FALSE(isValidUtf8("\xF4\x90\x80\x80"));  // above U+10FFFF
  EXPECT_FALSE(isValidUtf8("\xE3\x81"));          // cut off at the end
  EXPECT_FALSE(isValidUtf8("\x81"));              // stray continuation
}

// Whatever the bytes, decoding either fails cleanly or gives valid UTF-8.
TEST(DecodeText, SurvivesArbitraryBytes) {
  // A fixed seed repeats the same inputs on every run with the same standard library, so a failing
  // round can be reproduced.
  std::mt19937 engine(20240613);
  std::uniform_int_distribution<int> byte(0, 255);
  std::uniform_int_distribution<int> length(0, 40);
  // Each start gets 1000 of the 4000 rounds. Purely random bytes would begin with a given two-byte
  // mark only about once in 65536 tries, leaving the marked encodings almost untested.
  const std::string prefixes[] = {"", "\xEF\xBB\xBF", "\xFF\xFE", "\xFE\xFF"};
  for (int round = 0; round < 4000; ++round) {
    std::string bytes = prefixes[round % 4];
    // The length is drawn once, when the loop starts. It may be 0, which leaves the bare mark or
    // an empty input.
    for (int n = length(engine); n > 0; --n) bytes += static_cast<char>(byte(engine));
    const FileResult<std::string> decoded = decodeText(bytes, "fuzz");
    if (decoded.ok()) {
      EXPECT_TRUE(isValidUtf8(decoded.value));
    } else {
      EXPECT_FALSE(decoded.problem->reason.empty());
    }
  }
}

TEST(ReadTextFile, DecodesFixtureFiles) {
  // ok() is not checked first, so a failed read shows here only as differing text, without its
  // reason.
  EXPECT_EQ(readTextFile(kFixtures, "text_utf8_bom.txt").value, "かえで,R01\n");
  EXPECT_EQ(readTextFile(kFixtures, "text_utf16le.txt").value, "かえで,R01\n");
  // Line ends are left to the item reader.
  EXPECT_EQ(readTextFile(kFixtures, "text_sjis_crlf.txt").value, "かえで,R01\r\nｶｴﾃﾞ\r\n");
}

// Every problem names the bare file name, never the folder it was looked
// for in.
TEST(ReadTextFile, ProblemsNameTheBareFileAndTheCause) {
  // The empty file name leaves just the folder itself to open, hence the cause "folder".
  const struct {
    std::string fileName;
    std::string cause;
  } cases[] = {
      {"no_such_file.pdm", "does not exist"},
      {"", "folder"},
      {"text_undecodable.txt", "cannot be decoded"},
  };
  for (const auto& c : cases) {
    const FileResult<std::string> read = readTextFile(kFixtures, c.fileName);
    ASSERT_FALSE(read.ok()) << c.fileName;
    EXPECT_EQ(read.problem->fileName, c.fileName);
    EXPECT_NE(read.problem->reason.find(c.cause), std::string::npos) << read.problem->reason;
    // Searches the whole message, not only the reason, since the message also adds the file name.
    EXPECT_EQ(read.problem->message().find(kFixtures), std::string::npos) << read.problem->message();
  }
}

// A fresh folder for files that cannot be checked in: pipes, sockets,
// symbolic links.
class OddFileFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process number keeps test programs running at the same time out of each other's folders.
    folder_ = fs::temp_directory_path() / ("tavro_odd_" + std::to_string(::getpid()));
    // A killed run may have left a folder under the same process number; its pipe would make
    // mkfifo fail with "exists".
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  // Runs even after a fatal assertion in the test. Symbolic links are removed themselves, not
  // followed.
  void TearDown() override { fs::remove_all(folder_); }
  std::string sPath() const { return folder_.string() + "/"; }
  fs::path folder_;
};

// Only a regular file is read: anything else is refused at once, with a
// reason that says what it is, and reading never waits for a writer.
TEST_F(OddFileFolder, RefusesWhatIsNoRegularFileWithoutWaiting) {
  // A plain open of a pipe for reading blocks until someone opens it for writing, and nobody does
  // here.
  ASSERT_EQ(::mkfifo((folder_ / "pipe.pdm").c_str(), 0600), 0);
  const int sock = ::socket(AF_UNIX, SOCK_STREAM, 0);
  ASSERT_GE(sock, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const std::string socketPath = (folder_ / "socket.pdm").string();
  // sun_path is a short fixed array, so a long temporary folder fails here. Strictly less leaves
  // room for the closing NUL, which copy does not write; the zeroed address supplies it.
  ASSERT_LT(socketPath.size(), sizeof address.sun_path);
  socketPath.copy(address.sun_path, socketPath.size());
  // Binding is what creates the socket file; nothing needs to listen on it.
  ASSERT_EQ(::bind(sock, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
  // The link points to its own name, so following it never ends and the system gives up with an
  // error.
  fs::create_symlink("loop.pdm", folder_ / "loop.pdm");
  fs::create_directories(folder_ / "folder.pdm");

  // Reasons are compared whole here. On Linux, opening a socket file gives the same error as a
  // device node with no device behind it, which fits the double wording.
  const struct {
    std::string sPath;
    std::string fileName;
    std::string reason;
  } cases[] = {
      {sPath(), "pipe.pdm", "this is a named pipe, not a regular file"},
      {sPath(), "socket.pdm", "this is a socket or a missing device, not a regular file"},
      {"/dev/", "null", "this is a device, not a regular file"},
      {sPath(), "loop.pdm", "the file cannot be opened: too many levels of symbolic links"},
      {sPath(), "folder.pdm", "this is a folder, not a file"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fileName);
    // Reads on another thread so the test can time it. Capturing c by reference works because
    // get() below ends the read within the same pass of the loop.
    auto read = std::async(std::launch::async, [&] { return readTextFile(c.sPath, c.fileName); });
    // On a timeout the failure must not be fatal: leaving the test here would wait in the future's
    // destructor for a reader still blocked. Opening the pipe for writing and closing it releases
    // that reader, so get() can return.
    if (read.wait_for(std::chrono::seconds(2)) == std::future_status::timeout) {
      ADD_FAILURE() << "reading " << c.fileName << " waits for a writer";
      // Lets the blocked reader see the end of the pipe.
      ::close(::open((folder_ / c.fileName).c_str(), O_WRONLY | O_NONBLOCK));
    }
    const FileResult<std::string> result = read.get();
    ASSERT_FALSE(result.ok()) << "read " << ::testing::PrintToString(result.value);
    EXPECT_EQ(result.problem->fileName, c.fileName);
    EXPECT_EQ(result.problem->reason, c.reason);
  }
  ::close(sock);
}

}  // namespace
}  // namespace tavro
