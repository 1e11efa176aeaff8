// Tests of reading text files and decoding them to UTF-8.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "common/text_file.h"

namespace tavro {
namespace {

using namespace std::string_literals;

// Feeds byte strings to decodeText and compares the UTF-8 that comes back, or the problem that
// refuses them. One table holds bytes that must decode to an exact text, the other bytes that must
// fail with the file named and a given phrase in the reason. isValidUtf8 is first checked by
// hand-picked sequences and then serves as the judge of what decodeText makes of random bytes. The
// last tests go through readTextFile, which takes a folder and a bare file name; kFixtures is that
// folder, supplied as a macro from outside the source.
const std::string kFixtures = TAVRO_FIXTURES;

// The byte fields are std::string rather than char pointers because UTF-16 input holds zero bytes,
// which would end a C string early.
struct DecodeCase {
  const char* what;
  std::string bytes;
  std::string text;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// DecodeCase. A failure then shows the label instead of raw bytes.
void PrintTo(const DecodeCase& c, std::ostream* os) { *os << c.what; }

class DecodeCases : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(DecodeCases, GivesUtf8) {
  const FileResult<std::string> decoded = decodeText(GetParam().bytes, "x.pdm");
  // Stops the test before the value is compared. The streamed message is evaluated only on
  // failure, so the problem is dereferenced only when decoding was refused.
  ASSERT_TRUE(decoded.ok()) << decoded.problem->message();
  EXPECT_EQ(decoded.value, GetParam().text);
}

// Literals with a zero byte need the s suffix, or the string would end at that byte. Some literals
// are split after a hex escape because a following A would be taken as another hex digit. The
// surrogate row works out as D83D and DE00: 0x10000 + (0x3D << 10) + 0x200 = U+1F600, which is F0
// 9F 98 80 in UTF-8.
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
                      DecodeCase{"tab ff and ctrl z are text", "a\tb\fc\x1A\r\n", "a\tb\fc\x1A\r\n"},
                      DecodeCase{"utf16 surrogate pair", "\xFF\xFE\x3D\xD8\x00\xDE"s, "\xF0\x9F\x98\x80"},
                      DecodeCase{"shift jis", "\x82\xA9\x82\xA6\x82\xC5", "かえで"},
                      DecodeCase{"shift jis half width", "\xB6\xB4\xC3\xDE", "ｶｴﾃﾞ"},
                      DecodeCase{"empty", "", ""}),
    [](const auto& info) {
      // Test names may hold only letters, digits and underscores, and must differ within the
      // suite. The labels above use nothing else but blanks, so "utf16 surrogate pair" becomes
      // "utf16_surrogate_pair"; a label with a hyphen would need more than this loop.
      std::string name = info.param.what;
      for (char& c : name) {
        if (c == ' ') c = '_';
      }
      return name;
    });

// reasonHas is a part of the expected reason, not the whole of it, so the wording around the
// phrase can change without touching the table.
struct BadCase {
  const char* what;
  std::string bytes;
  std::string reasonHas;
};

void PrintTo(const BadCase& c, std::ostream* os) { *os << c.what; }

class UndecodableCases : public ::testing::TestWithParam<BadCase> {};

TEST_P(UndecodableCases, AreRefusedNamingTheFile) {
  const FileResult<std::string> decoded = decodeText(GetParam().bytes, "bad.pdm");
  ASSERT_FALSE(decoded.ok()) << GetParam().what;
  EXPECT_EQ(decoded.problem->fileName, "bad.pdm");
  EXPECT_NE(decoded.problem->reason.find(GetParam().reasonHas), std::string::npos) << decoded.problem->reason;
}

// No name generator is given here, so the label shows up only through PrintTo and the failure
// message. The row "control byte in shift jis" also ends in half a character, yet must be refused
// as no text: the control byte decides which reason is reported.
INSTANTIATE_TEST_SUITE_P(
    Bytes, UndecodableCases,
    ::testing::Values(BadCase{"utf16 odd length", "\xFF\xFE\x41\x00\x42"s, "UTF-16"},
                      BadCase{"utf16 lone high surrogate", "\xFF\xFE\x3D\xD8\x41\x00"s, "UTF-16"},
                      BadCase{"utf16 high surrogate at end", "\xFF\xFE\x3D\xD8", "UTF-16"},
                      BadCase{"utf16 lone low surrogate", "\xFE\xFF\xDE\x00"s, "UTF-16"},
                      BadCase{"utf8 bom then invalid", "\xEF\xBB\xBF\xC0\x80", "UTF-8"},
                      BadCase{"not shift jis", "abc\x80", "cannot be decoded"},
                      BadCase{"cut off shift jis", "abc\x82", "cannot be decoded"},
                      // Binary data is no text, whether or not it happens to
                      // be valid UTF-8 or Shift-JIS.
                      BadCase{"zero bytes", std::string(4096, '\0'), "not a text file"},
                      BadCase{"control byte in utf8", "Name\x01\n", "not a text file"},
                      BadCase{"control byte in shift jis", "\x82\xA9\x1B\x82", "not a text file"},
                      BadCase{"control after a bom", "\xEF\xBB\xBF\x7F\x02", "not a text file"},
                      BadCase{"control in utf16",
                              "\xFF\xFE"
                              "A\0\0\0"s,
                              "not a text file"}));

// The accepted and refused forms sit on both sides of a limit: F4 8F BF BF is the last code point,
// and F4 90 80 80 would be U+110000. ED A0 80 has the right shape for three bytes but spells
// U+D800, half of a surrogate pair.
TEST(IsValidUtf8, RejectsMalformedForms) {
  EXPECT_TRUE(isValidUtf8(""));
  EXPECT_TRUE(isValidUtf8("\xF0\x9F\x98\x80"));
  EXPECT_TRUE(isValidUtf8("\xF4\x8F\xBF\xBF"));   // U+10FFFF
  EXPECT_FALSE(isValidUtf8("\xC0\x80"));          // overlong NUL
  EXPECT_FALSE(isValidUtf8("\xE0\x80\x80"));      // overlong
  EXPECT_FALSE(isValidUtf8("\xED\xA0\x80"));      // surrogate
  EXPECT_FALSE(isValidUtf8("\xF4\x90\x80\x80"));  // above U+10FFFF
  EXPECT_FALSE(isValidUtf8("\xE3\x81"));          // cut off at the end
  EXPECT_FALSE(isValidUtf8("\x81"));              // stray continuation
}

// Whatever the bytes, decoding either fails cleanly or gives valid UTF-8.
TEST(DecodeText, SurvivesArbitraryBytes) {
  // The fixed seed gives the same byte strings on each run with the same standard library, so a
  // failing round can be repeated.
  std::mt19937 engine(20240613);
  // Drawn as int and cast later, because the standard does not allow char as the type of this
  // distribution.
  std::uniform_int_distribution<int> byte(0, 255);
  std::uniform_int_distribution<int> length(0, 40);
  // Random bytes would seldom begin with a byte order mark, so each prefix is forced in a quarter
  // of the rounds, 1000 of the 4000.
  const std::string prefixes[] = {"", "\xEF\xBB\xBF", "\xFF\xFE", "\xFE\xFF"};
  for (int round = 0; round < 4000; ++round) {
    std::string bytes = prefixes[round % 4];
    // The length is drawn once, when the loop starts. It can be 0, which leaves the bare prefix as
    // the whole input.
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
  // The expected text begins with its first letter, so a mark that was left in would make the
  // comparison fail.
  EXPECT_EQ(readTextFile(kFixtures, "text_utf8_bom.txt").value, "かえで,R01\n");
  EXPECT_EQ(readTextFile(kFixtures, "text_utf16le.txt").value, "かえで,R01\n");
  // Line ends are left to the item reader.
  EXPECT_EQ(readTextFile(kFixtures, "text_sjis_crlf.txt").value, "かえで,R01\r\nｶｴﾃﾞ\r\n");
}

// Every problem names the bare file name, never the folder it was looked
// for in.
TEST(ReadTextFile, ProblemsNameTheBareFileAndTheCause) {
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
    // The name comes back exactly as it was passed in, even when it is empty.
    EXPECT_EQ(read.problem->fileName, c.fileName);
    EXPECT_NE(read.problem->reason.find(c.cause), std::string::npos) << read.problem->reason;
    EXPECT_EQ(read.problem->message().find(kFixtures), std::string::npos) << read.problem->message();
  }
}

}  // namespace
}  // namespace tavro
