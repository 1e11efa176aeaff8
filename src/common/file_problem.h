// How a reader says that a file cannot be used, and how a message shows a
// piece of what the file holds.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace tavro {

// Why a file cannot be used: the bare file name and, in the user's words,
// what is wrong with it. The message is built from the two only when it is
// shown, so each reader says its reason once.
struct FileProblem {
  std::string fileName;  // bare file name, as it stands in the folder
  std::string reason;    // does not repeat the file name
  // The quoted file name, a colon, the reason; the reason alone when no
  // file is named.
  std::string message() const;
};

// The outcome of reading something from a file: its value, or the problem
// that keeps it from being used. A reader that fills in a value in place
// returns the problem alone, as std::optional<FileProblem>.
template <typename T>
struct FileResult {
  T value{};
  std::optional<FileProblem> problem;
  bool ok() const { return !problem; }
};

// How many characters a message shows of a quoted text.
inline constexpr std::size_t kQuoteWidth = 60;

// `text` (UTF-8) in double quotes, fit for a message whatever it holds: line
// ends, tabs, other control and invisible characters and bytes that are not
// UTF-8 are written as escapes (\n, \t, \u{FEFF}, \x80), and so are the
// double quote and the backslash (\", \\), so a quoted text reads back to
// one text only. At most `width` characters are shown, and a longer text
// ends in "…" followed by its true length, as in "abc…" (8388608
// characters).
std::string quoteForMessage(std::string_view text, std::size_t width = kQuoteWidth);

}  // namespace tavro
