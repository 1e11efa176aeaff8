// Match settings written by the setup window and read by the match.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace tavro {

// The five special-ball switches of the setup window: whether that ball may
// be dealt.
enum class SpecialBall {
  chkKara,     // empty ball
  chkSKara,    // super empty ball
  chkSKodama,  // super shell balls
  chkZen,      // white ball
  chkAku,      // black ball
};

// Two-sided controls of the setup window come in pairs, one per column.
inline constexpr int kSetupColumns = 2;

inline constexpr std::int16_t kDefaultVanishCount = 4;
inline constexpr std::int16_t kDefaultShellRatio = 3;

struct MatchSettings {
  std::int16_t iKieKazu = kDefaultVanishCount;  // vanish count: balls a group needs to vanish, 2-5
  // Shell-ball ratio per player, 0-7: the higher, the more shell balls dealt.
  std::array<std::int16_t, 2> iKodama{kDefaultShellRatio, kDefaultShellRatio};
  std::array<std::int16_t, kSetupColumns> iCharacter{0, 0};  // list position per setup column
  std::string sPath;                                         // program folder, ends with '/'
};

// Speed steps 1-5; step 5 means the timer never fires.
inline constexpr int kSpeedSteps = 5;
inline constexpr int kStoppedSpeedStep = kSpeedSteps;
inline constexpr int kDefaultComputerSpeedStep = 3;
inline constexpr int kDefaultHumanSpeedStep = 4;

constexpr int computerMoveInterval(int step) { return step == kStoppedSpeedStep ? 0 : step * 300; }
constexpr int humanDropInterval(int step) { return step == kStoppedSpeedStep ? 0 : step * 1000; }

// What the setup window's START hands to the match besides the settings
// above: the chosen names (lblCharacter) and the speed steps (hscSpeed),
// indexed like those controls by setup column, 0 the right column (the
// computer) and 1 the left (the human).
struct StartChoices {
  std::array<std::string, kSetupColumns> names;
  std::array<int, kSetupColumns> speedSteps{kDefaultComputerSpeedStep, kDefaultHumanSpeedStep};
};

// What the match reads from the setup window's controls while it runs: the
// special-ball switches and the character list entries.
class SetupControls {
 public:
  virtual ~SetupControls() = default;
  virtual bool checked(SpecialBall box) const = 0;
  // Entry of lstPdmFileName at a list position (name padded to 60
  // characters, then the bare file name), UTF-8; empty when out of range.
  virtual std::string pdmFileEntry(int position) const = 0;
};

}  // namespace tavro
