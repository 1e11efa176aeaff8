// Reads a text one item at a time, as character files are read.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <utility>

namespace tavro {

// Where a character stands in a text, as an editor counts: lines from 1
// (LF, CRLF and CR each end one), characters of the line from 1.
struct TextPosition {
  std::size_t line = 1;
  std::size_t column = 1;
};

// One item and where its first character stands (for an empty item, where
// it would stand).
struct TextItem {
  std::string text;
  TextPosition start;
  // Where character `index` (from 0) of the item stands, following the line
  // ends a quoted item holds.
  TextPosition positionOf(std::size_t index) const;
};

// Items of a decoded UTF-8 text. An item ends at a comma or a line end
// (LF, CRLF or CR); after a comma the rest of the line is the next item,
// an empty one when nothing but blanks follows. An item that begins with a
// double quote runs to the next double quote, which may lie beyond commas
// and line ends; the quotes are not part of it, and whatever follows the
// closing quote up to the next comma or line end is dropped.
//
// Choices where such files were never precise:
// - blanks, tabs and form feeds around an unquoted item are trimmed;
// - a line holding only those is no item at all, and neither is the end
//   of a line after a closing quote;
// - "a,\n" is the items "a" and ""; "a,,b" is "a", "", "b";
// - a double quote inside an unquoted item is an ordinary character;
// - a quote that is never closed runs to the end of the text.
class ItemReader {
 public:
  explicit ItemReader(std::string text) : text_(std::move(text)) {}

  // The next item, or nullopt when the text holds no more.
  std::optional<TextItem> next();

 private:
  bool atLineEnd() const;
  void skipLineEnd();
  void skipBlanks();
  // Moves on to `to`, counting the line ends passed.
  void advanceTo(std::size_t to);
  TextPosition position() const;
  // Consumes up to a comma (included) or a line end (left for the next call).
  void skipToItemEnd();

  std::string text_;
  std::size_t pos_ = 0;
  std::size_t line_ = 1;
  std::size_t lineStart_ = 0;  // where the line of pos_ begins
  bool afterComma_ = false;    // the last item ended at a comma
};

}  // namespace tavro
