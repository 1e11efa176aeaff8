// Tests of the item reader that character files are read with.
#include <gtest/gtest.h>

#include <cctype>
#include <optional>
#include <string>
#include <vector>

#include "common/text_items.h"

namespace tavro {
namespace {

std::vector<std::string> allItems(const std::string& text) {
  ItemReader reader(text);
  std::vector<std::string> items;
  while (auto item = reader.next()) items.push_back(*item);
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
        ItemCase{"comma at line end adds nothing", "a,\nb,\r\nc , \n", {"a", "b", "c"}},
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
  EXPECT_EQ(reader.next(), std::optional<std::string>("a"));
  EXPECT_EQ(reader.next(), std::nullopt);
  EXPECT_EQ(reader.next(), std::nullopt);
}

}  // namespace
}  // namespace tavro
