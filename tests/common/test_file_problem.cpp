// Tests of the problems readers report and of quoting file contents in a
// message.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "common/character_entry.h"
#include "common/file_problem.h"

namespace tavro {
namespace {

TEST(QuoteForMessage, ShowsPrintableTextAsItIs) {
  const struct {
    std::string text;
    std::string shown;
  } cases[] = {
      {"", "\"\""},
      {"Kaede", "\"Kaede\""},
      {"かえで ｶｴﾃﾞ", "\"かえで ｶｴﾃﾞ\""},
      {std::string(60, 'N'), "\"" + std::string(60, 'N') + "\""},
  };
  for (const auto& c : cases) EXPECT_EQ(quoteForMessage(c.text), c.shown);
}

TEST(QuoteForMessage, EscapesWhatCannotBeSeen) {
  const struct {
    std::string text;
    std::string shown;
  } cases[] = {
      {"two\nlines\r\n", "\"two\\nlines\\r\\n\""},
      {"a\tb", "\"a\\tb\""},
      {std::string("\0x", 2), "\"\\u{0000}x\""},
      {"\x1B[2J", "\"\\u{001B}[2J\""},
      {"\xC2\x85", "\"\\u{0085}\""},              // next line, a C1 control
      {"\xEF\xBB\xBFName", "\"\\u{FEFF}Name\""},  // byte-order mark
      {"\xE2\x80\xAE"
       "evil",
       "\"\\u{202E}evil\""},  // right-to-left override
      {"a\xE2\x80\x8B"
       "b",
       "\"a\\u{200B}b\""},                     // zero-width space
      {"\xF3\xA0\x80\x81", "\"\\u{E0001}\""},  // language tag
      {"abc\x80\xFF", "\"abc\\x80\\xFF\""},    // not UTF-8
      {"\xE3\x81", "\"\\xE3\\x81\""},          // cut off in a character
  };
  for (const auto& c : cases) EXPECT_EQ(quoteForMessage(c.text), c.shown) << c.shown;
}

// The quote and the backslash are escaped too, so two texts never give
// one message: a line break and the two characters \n, or x"y and a text
// ending at the x.
TEST(QuoteForMessage, ShowsEachTextOneWay) {
  EXPECT_EQ(quoteForMessage("x\"y"), "\"x\\\"y\"");
  EXPECT_EQ(quoteForMessage("a\\nb"), "\"a\\\\nb\"");
  EXPECT_NE(quoteForMessage("a\\nb"), quoteForMessage("a\nb"));
  EXPECT_NE(quoteForMessage("\\u{0000}"), quoteForMessage(std::string(1, '\0')));
  EXPECT_EQ(quoteForMessage("\\\"", 3), "\"\\\\…\" (2 characters)") << "an escape takes the room it shows in";
}

// Characters that draw nothing, each beside a neighbour that shows: Hangul
// fillers, Mongolian selectors, Arabic number signs, variation selectors
// and the noncharacters of every plane.
TEST(QuoteForMessage, EscapesBlankLookingCharacters) {
  const char32_t invisible[] = {0x115F, 0x1160, 0x3164,  0xFFA0,  0x180B,   0x180F,  0x0600,
                                0x0605, 0xFE00, 0xFE0F,  0xE0100, 0xE01EF,  0xFDD0,  0xFDEF,
                                0xFFFE, 0xFFFF, 0x1FFFE, 0x1FFFF, 0x10FFFE, 0x10FFFF};
  const char32_t visible[] = {0x115E, 0x1161,  0x3165, 0xFFA1, 0x180A, 0x1810, 0x0606,
                              0xFE10, 0xE01F0, 0xFDCF, 0xFDF0, 0xFFFD, 0x1FFFD};
  const auto utf8 = [](char32_t cp) {
    std::string s;
    appendUtf8(s, cp);
    return s;
  };
  const auto hex = [](char32_t cp) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%04X", static_cast<unsigned>(cp));
    return std::string(buffer);
  };
  for (const char32_t cp : invisible)
    EXPECT_EQ(quoteForMessage(utf8(cp)), "\"\\u{" + hex(cp) + "}\"") << "U+" << hex(cp);
  for (const char32_t cp : visible)
    EXPECT_EQ(quoteForMessage(utf8(cp)), "\"" + utf8(cp) + "\"") << "U+" << hex(cp);
}

// A long text shows its first characters, "…" and its true length, so a
// message stays short whatever the file holds.
TEST(QuoteForMessage, CutsALongTextAndGivesItsLength) {
  EXPECT_EQ(quoteForMessage(std::string(61, 'N')), "\"" + std::string(60, 'N') + "…\" (61 characters)");
  std::string kana;
  for (int i = 0; i < 100; ++i) kana += "あ";
  std::string sixty;
  for (int i = 0; i < 60; ++i) sixty += "あ";
  EXPECT_EQ(quoteForMessage(kana), "\"" + sixty + "…\" (100 characters)")
      << "counted in characters, not bytes";
  // An escape takes the room it shows in.
  std::string thirtyEscapes;
  for (int i = 0; i < 30; ++i) thirtyEscapes += "\\n";
  EXPECT_EQ(quoteForMessage(std::string(30, '\n')), "\"" + thirtyEscapes + "\"");
  EXPECT_EQ(quoteForMessage(std::string(31, '\n')), "\"" + thirtyEscapes + "…\" (31 characters)");
  EXPECT_EQ(quoteForMessage("abcdef", 3), "\"abc…\" (6 characters)");

  const std::string huge(8u << 20, 'a');
  const std::string shown = quoteForMessage(huge);
  EXPECT_LT(shown.size(), 100u);
  EXPECT_NE(shown.find("(8388608 characters)"), std::string::npos) << shown;
}

TEST(FileProblem, MessageQuotesTheBareFileNameOnce) {
  EXPECT_EQ((FileProblem{"kaede.pdm", "the file does not exist"}.message()),
            "\"kaede.pdm\": the file does not exist");
  EXPECT_EQ((FileProblem{"", "the character list entry names no file"}.message()),
            "the character list entry names no file");
  const std::string odd = FileProblem{"a\nb.pdm", "x"}.message();
  EXPECT_EQ(odd, "\"a\\nb.pdm\": x") << "a file name cannot break the message's lines";
}

}  // namespace
}  // namespace tavro
