// Reads a text one item at a time, as character files are read.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <utility>

namespace tavro {

// Items of a decoded UTF-8 text. An item ends at a comma or a line end
// (LF, CRLF or CR). An item that begins with a double quote runs to the next
// double quote, which may lie beyond commas and line ends; the quotes are
// not part of it, and whatever follows the closing quote up to the next
// comma or line end is dropped.
//
// Choices where such files were never precise:
// - blanks and tabs around an unquoted item are trimmed;
// - a line holding only blanks is no item at all;
// - a comma ends the item before it: "a,\n" is the one item "a", since the
//   blank rest of that line counts like an empty line; "a,,b" is "a", "", "b";
// - a double quote inside an unquoted item is an ordinary character;
// - a quote that is never closed runs to the end of the text.
class ItemReader {
 public:
  explicit ItemReader(std::string text) : text_(std::move(text)) {}

  // The next item, or nullopt when the text holds no more.
  std::optional<std::string> next();

 private:
  bool atLineEnd() const;
  void skipLineEnd();
  void skipBlanks();
  // Consumes up to a comma (included) or a line end (left for the next call).
  void skipToItemEnd();

  std::string text_;
  std::size_t pos_ = 0;
};

}  // namespace tavro
