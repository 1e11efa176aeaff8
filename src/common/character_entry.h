// The character list entry that ties a character's name to its file: the
// name padded with blanks to 60 characters, then the bare file name.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "common/file_problem.h"
#include "common/utf8.h"

namespace tavro {

// Widths in characters, as countCharacters() counts them.
inline constexpr std::size_t kNameWidth = 60;
inline constexpr std::size_t kFileNameWidth = 20;

// Name + blanks up to kNameWidth characters + file name. A name longer than
// kNameWidth gets no blanks; nameProblem() keeps such names out of the list.
// The entry must come back whole from the toolkit's list, which drops a
// leading U+FEFF: names never begin with one (see characterName()).
std::string makeCharacterEntry(std::string_view name, std::string_view fileName);
// The file name of an entry: its characters from the 61st on. A listed file
// name has at most 20, so it is characters 61 to 80; an entry that runs on
// names a file longer than an entry can hold, which fileNameProblem()
// refuses rather than cutting it to another file's name.
std::string entryFileName(std::string_view entry);

// The name a file's first item gives: the item without the byte-order
// marks (U+FEFF) it may begin with, which no one can see and which would
// not survive the list.
std::string characterName(std::string_view firstItem);

// Why the character of the file `fileName` cannot be listed, or nullopt
// when it can: its name is too long for an entry, or its file name cannot
// stand in one.
std::optional<FileProblem> nameProblem(std::string_view name, std::string_view fileName);
std::optional<FileProblem> fileNameProblem(std::string_view fileName);

}  // namespace tavro
