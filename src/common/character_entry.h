// The character list entry that ties a character's name to its file: the
// name padded with blanks to 60 characters, then the bare file name.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace tavro {

inline constexpr std::size_t kNameWidth = 60;
inline constexpr std::size_t kFileNameWidth = 20;

// Characters of UTF-8 text are Unicode code points; entries and pattern
// rows are measured in them.
std::size_t countCharacters(std::string_view utf8);
// Up to `count` characters starting at character `first` (0-based); empty
// when the text is shorter.
std::string_view characterSlice(std::string_view utf8, std::size_t first, std::size_t count);

// Name + blanks up to kNameWidth characters + file name. A name longer than
// kNameWidth gets no blanks; nameProblem() keeps such names out of the list.
std::string makeCharacterEntry(std::string_view name, std::string_view fileName);
// Characters 61 to 80 of an entry: the file name, or fewer when shorter.
std::string entryFileName(std::string_view entry);

// Why a character cannot be listed, or nullopt when it can.
std::optional<std::string> nameProblem(std::string_view name);
std::optional<std::string> fileNameProblem(std::string_view fileName);
// Both of the above, the name first.
std::optional<std::string> characterEntryProblem(std::string_view name, std::string_view fileName);

}  // namespace tavro
