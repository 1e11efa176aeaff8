// Reads a text one item at a time, as character files are read.
#include "common/text_items.h"

#include "common/utf8.h"

namespace tavro {

namespace {

// A form feed (a page break of a printed listing) shows nothing on its
// line, as blanks and tabs do.
bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\f'; }

// Steps over the line end at `at` in `text`: CRLF, LF or CR.
std::size_t afterLineEnd(const std::string& text, std::size_t at) {
  if (text[at] == '\r' && at + 1 < text.size() && text[at + 1] == '\n') return at + 2;
  return at + 1;
}

bool isLineEnd(char c) { return c == '\n' || c == '\r'; }

}  // namespace

TextPosition TextItem::positionOf(std::size_t index) const {
  TextPosition p = start;
  std::size_t at = 0;
  for (std::size_t seen = 0; seen < index && at < text.size(); ++seen) {
    const char c = text[at];
    at += codePointAt(text, at).second;
    // The CR of a CRLF stands on its line; the LF ends it.
    if (c == '\n' || (c == '\r' && (at >= text.size() || text[at] != '\n'))) {
      ++p.line;
      p.column = 1;
    } else {
      ++p.column;
    }
  }
  return p;
}

bool ItemReader::atLineEnd() const { return pos_ < text_.size() && isLineEnd(text_[pos_]); }

void ItemReader::skipLineEnd() { advanceTo(afterLineEnd(text_, pos_)); }

void ItemReader::skipBlanks() {
  while (pos_ < text_.size() && isBlank(text_[pos_])) ++pos_;
}

void ItemReader::advanceTo(std::size_t to) {
  while (pos_ < to) {
    if (isLineEnd(text_[pos_])) {
      pos_ = afterLineEnd(text_, pos_);
      ++line_;
      lineStart_ = pos_;
    } else {
      ++pos_;
    }
  }
}

TextPosition ItemReader::position() const {
  return {line_, countCharacters(std::string_view(text_).substr(lineStart_, pos_ - lineStart_)) + 1};
}

void ItemReader::skipToItemEnd() {
  while (pos_ < text_.size() && text_[pos_] != ',' && !atLineEnd()) ++pos_;
  if (pos_ < text_.size() && text_[pos_] == ',') {
    ++pos_;
    afterComma_ = true;
  }
}

std::optional<TextItem> ItemReader::next() {
  skipBlanks();
  if (afterComma_) {
    // The rest of the line after a comma is an item, even when empty.
    afterComma_ = false;
    if (pos_ >= text_.size() || atLineEnd()) return TextItem{{}, position()};
  } else {
    // Blank line rests carry no item: empty lines, and what follows a
    // closing quote at the end of a line.
    while (atLineEnd()) {
      skipLineEnd();
      skipBlanks();
    }
    if (pos_ >= text_.size()) return std::nullopt;
  }

  if (text_[pos_] == '"') {
    ++pos_;
    TextItem item{{}, position()};
    const std::size_t start = pos_;
    const std::size_t close = text_.find('"', start);
    const std::size_t end = close == std::string::npos ? text_.size() : close;
    item.text = text_.substr(start, end - start);
    advanceTo(close == std::string::npos ? text_.size() : close + 1);
    skipToItemEnd();
    return item;
  }

  TextItem item{{}, position()};
  const std::size_t start = pos_;
  while (pos_ < text_.size() && text_[pos_] != ',' && !atLineEnd()) ++pos_;
  std::size_t end = pos_;
  while (end > start && isBlank(text_[end - 1])) --end;
  item.text = text_.substr(start, end - start);
  skipToItemEnd();
  return item;
}

}  // namespace tavro
