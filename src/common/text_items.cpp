// Reads a text one item at a time, as character files are read.
#include "common/text_items.h"

namespace tavro {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }

}  // namespace

bool ItemReader::atLineEnd() const {
  return pos_ < text_.size() && (text_[pos_] == '\n' || text_[pos_] == '\r');
}

void ItemReader::skipLineEnd() {
  if (text_[pos_] == '\r' && pos_ + 1 < text_.size() && text_[pos_ + 1] == '\n') ++pos_;
  ++pos_;
}

void ItemReader::skipBlanks() {
  while (pos_ < text_.size() && isBlank(text_[pos_])) ++pos_;
}

void ItemReader::skipToItemEnd() {
  while (pos_ < text_.size() && text_[pos_] != ',' && !atLineEnd()) ++pos_;
  if (pos_ < text_.size() && text_[pos_] == ',') ++pos_;
}

std::optional<std::string> ItemReader::next() {
  // Blank line rests carry no item: empty lines, and what follows a comma
  // or a closing quote at the end of a line.
  skipBlanks();
  while (atLineEnd()) {
    skipLineEnd();
    skipBlanks();
  }
  if (pos_ >= text_.size()) return std::nullopt;

  if (text_[pos_] == '"') {
    const std::size_t start = pos_ + 1;
    const std::size_t close = text_.find('"', start);
    const std::size_t end = close == std::string::npos ? text_.size() : close;
    std::string item = text_.substr(start, end - start);
    pos_ = close == std::string::npos ? text_.size() : close + 1;
    skipToItemEnd();
    return item;
  }

  const std::size_t start = pos_;
  while (pos_ < text_.size() && text_[pos_] != ',' && !atLineEnd()) ++pos_;
  std::size_t end = pos_;
  while (end > start && isBlank(text_[end - 1])) --end;
  if (pos_ < text_.size() && text_[pos_] == ',') ++pos_;
  return text_.substr(start, end - start);
}

}  // namespace tavro
