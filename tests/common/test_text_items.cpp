// Tests of the item reader that character files are read with.
#include <gtest/gtest.h>

#include <cctype>
#include <optional>
#include <string>
#include <vector>

#include "common/text_items.h"

namespace tavro {
namespace {

using namespace std::string_literals;

// Splits texts into items with ItemReader and checks both the items and the places they start at.
// A reader is built over one text and next() is called until it returns an empty optional; this
// helper does so and keeps only the item texts, which the table of splitting cases compares. The
// later tests call next() themselves, because they need the end state or the start position that
// each item carries. Positions are compared as "line:column" strings, and positionOf carries an
// item's start forward to a character inside it.
std::vector<std::string> allItems(const std::string& text) {
  ItemReader reader(text);
  std::vector<std::string> items;
  while (auto item = reader.next()) items.push_back(item->text);
  return items;
}

struct ItemCase {
  const char* what;
  std::string text;
  std::vector<std::string> items;
};

void PrintTo(const ItemCase& c, std::ostream* os) { *os << c.what; }

class ItemReaderCases : public ::testing::TestWithParam<ItemCase> {};

TEST_P(ItemReaderCases, SplitsAsDocumented) { EXPECT_EQ(allItems(GetParam().text), GetParam().items); }

INSTANTIATE_TEST_SUITE_P(
    Items, ItemReaderCases,
    ::testing::Values(
        ItemCase{"nothing", "", {}}, ItemCase{"only blank lines", "  \n\t\n\r\n", {}},
        ItemCase{"comma and line end", "a,b\nc\n", {"a", "b", "c"}},
        ItemCase{"no final line end", "a\nb", {"a", "b"}},
        ItemCase{"crlf and lone cr", "a\r\nb\rc\r\n", {"a", "b", "c"}},
        ItemCase{"blanks around unquoted", "  a b \t,\t c  \n", {"a b", "c"}},
        ItemCase{"empty lines skipped", "\n\na\n   \n\nb\n", {"a", "b"}},
        // A form feed shows nothing, as a blank does; other controls are
        // part of the item.
        ItemCase{"form feed line skipped", "a\n\f\n \f\t\nb\n", {"a", "b"}},
        ItemCase{"form feeds around unquoted", "\fa\fb\f,\f\n", {"a\fb", ""}},
        ItemCase{
            "other controls kept", "\vV\vT\v,\x1B[1m\x7F\n\0\a\n"s, {"\vV\vT\v", "\x1B[1m\x7F", "\0\a"s}},
        // The rest of a line after a comma is the next item, however empty.
        ItemCase{"comma at line end ends an item", "a,\nb,\r\nc , \n", {"a", "", "b", "", "c", ""}},
        ItemCase{"comma at line end then empty line", "a,\n\nb\n", {"a", "", "b"}},
        ItemCase{"comma at the end of the text", "a,", {"a", ""}},
        ItemCase{"comma after quote at line end", "\"q\",\nb\n", {"q", "", "b"}},
        ItemCase{"quote after comma", "a, \"b,c\"\n", {"a", "b,c"}},
        ItemCase{"empty between commas", "a,,b\n,c\n", {"a", "", "b", "", "c"}},
        ItemCase{"quoted keeps comma", "\"x, y\",z\n", {"x, y", "z"}},
        ItemCase{"quoted keeps line end", "\"two\nlines\"\nnext\n", {"two\nlines", "next"}},
        ItemCase{"quoted keeps blanks", "  \" a \" \n", {" a "}},
        ItemCase{"rest after quote dropped", "\"q\"junk,b\n\"r\" more\nc\n", {"q", "b", "r", "c"}},
        ItemCase{"empty quoted item", "\"\"\n\"\",x\n", {"", "", "x"}},
        ItemCase{"quote inside unquoted kept", "ab\"c\"d,e\n", {"ab\"c\"d", "e"}},
        ItemCase{"unclosed quote runs to end", "a\n\"open, still\nopen", {"a", "open, still\nopen"}},
        ItemCase{"utf-8 passes through", "かえで,R01\n", {"かえで", "R01"}}),
    [](const auto& info) {
      std::string name = info.param.what;
      for (char& c : name) {
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
      }
      return name;
    });

TEST(ItemReader, StaysAtEndOnceThere) {
  ItemReader reader("a\n");
  ASSERT_TRUE(reader.next().has_value());
  EXPECT_FALSE(reader.next().has_value());
  // The repeated call is the point of the test: reaching the end must not restart the reader or
  // yield a last empty item.
  EXPECT_FALSE(reader.next().has_value());
}

// Joins both numbers into one string, so a failed comparison shows line and column together.
std::string at(TextPosition p) { return std::to_string(p.line) + ":" + std::to_string(p.column); }

// Items say where they begin as an editor counts: lines from 1 whatever the
// line end, characters of the line from 1.
TEST(ItemReader, ItemsKnowTheLineAndCharacterTheyBeginAt) {
  // Covers CRLF, LF and a lone CR, each of which ends one line. On the third line two blanks put
  // R01 at column 3, its seven characters reach column 9, the comma is 10 and B03 starts at 11. A
  // quoted item starts after its opening quote, hence 4:2.
  const std::string text =
      "Name\r\n"            // 1:1
      "\n"                  // an empty line is no item
      "  R01 Y02,B03\r"     // 3:3, then 3:11 after the comma
      "\"two\nlines\",x\n"  // 4:2 (inside the quote), then 5:8
      "かえで,\n"           // 6:1, then the empty item at 6:5
      "last";               // 7:1
  ItemReader reader(text);
  std::vector<std::string> starts;
  while (auto item = reader.next()) starts.push_back(item->text + "@" + at(item->start));
  EXPECT_EQ(starts, (std::vector<std::string>{"Name@1:1", "R01 Y02@3:3", "B03@3:11", "two\nlines@4:2",
                                              "x@5:8", "かえで@6:1", "@6:5", "last@7:1"}));
}

TEST(TextItem, PositionOfACharacterFollowsTheLineEndsItHolds) {
  const TextItem item{"ab\r\ncd\ref", {4, 7}};
  const struct {
    std::size_t index;
    std::string where;
  } cases[] = {{0, "4:7"}, {1, "4:8"}, {2, "4:9"}, {3, "4:10"}, {4, "5:1"},
               {5, "5:2"}, {6, "5:3"}, {7, "6:1"}, {8, "6:2"}};
  for (const auto& c : cases) EXPECT_EQ(at(item.positionOf(c.index)), c.where) << "character " << c.index;
  // Characters, not bytes.
  EXPECT_EQ(at((TextItem{"かえでR01", {2, 1}}).positionOf(3)), "2:4");
}

}  // namespace
}  // namespace tavro
