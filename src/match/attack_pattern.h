// The attack pattern of one board and its reading from a character file:
// which ball lands where, and in which order, when garbage falls.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "common/ball.h"
#include "common/file_problem.h"

namespace tavro {

// Slots 0 to 78; the garbage walk uses 1 to 78, slot 0 only soaks up
// cells that name no slot.
inline constexpr int kAttackSlots = 79;
inline constexpr int kHighestSlot = 78;

struct AttackPattern {
  std::array<BallCode, kAttackSlots> iAttackKoma{};        // ball code per slot
  std::array<std::int16_t, kAttackSlots> iAttackKomaNo{};  // target playing cell per slot
};

// The ball code of a pattern letter (case matters): E Y R G B -> 5 to 9,
// e y r g b -> 10 to 14; nullopt for any other character.
std::optional<BallCode> letterCode(char32_t letter);

// Reads the decoded text of the character file `fileName` into `pattern`:
// item 1 is the name (skipped), items 2 to 14 picture board rows 12 down
// to 0. Returns why the file is refused, or nullopt when it was read. A
// refused file leaves `pattern` as it was; a read one overwrites only the
// slots it names.
std::optional<FileProblem> readAttackPattern(std::string_view text, const std::string& fileName,
                                             AttackPattern& pattern);

// Reads the character file named by characters 61 to 80 of a character
// list `entry` from the folder `sPath` (ending with '/'): the file part of
// the engine's fnAttackFileRead. Returns why it is refused, or nullopt; a
// refusal leaves `pattern` as it was.
std::optional<FileProblem> readAttackPatternFile(const std::string& sPath, const std::string& entry,
                                                 AttackPattern& pattern);

}  // namespace tavro
