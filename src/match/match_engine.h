// The match engine of the match window: all match state and the operations
// that play a match, in plain C++. The window forwards its events here and
// draws what the engine asks of it.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "common/platform.h"
#include "common/settings.h"
#include "match/attack_pattern.h"
#include "match/computer_view.h"
#include "match/match_screen.h"
#include "match/match_state.h"

namespace tavro {

// The pause after each link of a chain, in seconds, so each link can be seen.
inline constexpr double kLinkPause = 0.2;

struct MatchPlatform {
  EventPump& pump;
  MonotonicClock& clock;
  RandomSource& random;
  TimerFactory& timers;
};

namespace testing {
struct EngineAccess;
}  // namespace testing

class MatchEngine final : public MatchInput {
 public:
  // The settings belong to the setup window, which changes them between
  // matches; the engine only reads them.
  MatchEngine(MatchScreen& screen, MatchPlatform platform, const MatchSettings& settings,
              const SetupControls& setup);
  ~MatchEngine() override;

  // The load handler's own steps (the window centres itself first).
  void load();

  // A new match. Returns false, with nothing changed, when a character
  // file cannot be used: the user has been told why, and no move timer runs.
  bool fnInitialize();
  // Reads the character file chosen in setup column `iPlace` into
  // `pattern`, the attack pattern of board `iPlace` or a copy of it that a
  // new match takes once both files have been read. Returns why the file is
  // refused, or nullopt; a refusal leaves `pattern` as it was.
  std::optional<FileProblem> fnAttackFileRead(std::int16_t iPlace, AttackPattern& pattern) const;

  // The setup window's START, from where it first touches the match
  // window: the names, the title and the move timers' intervals, then a new
  // match. When a character file is refused, the match window stays hidden
  // and the setup window comes back, as after MENU.
  void startFromSetup(const StartChoices& choices);

  // Operations, in the order of the window's interface; `iPlace` is the
  // player, 0 the human and 1 the computer. Those that act on one board
  // alone (fnKomaKesi with fnLinkCheck and fnShellCheck, fnZenDama and
  // fnAkuDama with fnKoDamaCheck and fnOoDamaCheck) are the plain functions
  // of match/board_rules.h.
  void fnComeAttack(std::int32_t iPower, std::int16_t iPlace);  // lays garbage on a board, redraws, tests it
  BallCode fnKomaRnd(std::int16_t iPlace);                      // deals one random ball for a side
  void fnFall(std::int16_t iPlace);                             // one gravity pass, counted and redrawn
  void fnNextIni(std::int16_t iPlace);          // next pair becomes current, a new next pair is dealt
  std::int16_t fnErase(std::int16_t iPlace);    // one erase pass with redraw; returns the balls erased
  void fnDownLoop(std::int16_t iPlace);         // chain loop: fall and erase until nothing vanishes
  void fnNextOtiKomaDisp(std::int16_t iPlace);  // draws the next-pair preview
  void fnOtiKomaZoneKesi(std::int16_t iPlace);  // draws the staging zone blank
  void fnOtiKomaZoneWork(std::int16_t iPlace);  // rebuilds the staging zone from the pair
  void fnOtiKomaZoneDisp(std::int16_t iPlace);  // rebuilds the staging zone and draws it
  void fnKomaDown(std::int16_t iPlace);         // drops the pair and runs the whole turn
  void fnZenAkuWork(std::int16_t iPlace);       // white and black balls: settle, act, leave
  void fnAttackCheck(std::int16_t iPlace);      // the other side's power stock falls as garbage
  void fnCheckGameOver(std::int16_t iPlace);    // game-over test of a board
  // The human's pair: one column left or right, a turn clockwise or
  // counter-clockwise. None of them draws.
  void fnKomaLeft();
  void fnKomaRight();
  void fnKomaTurnRight();
  void fnKomaTurnLeft();
  void fnMyKomaDown();                   // the human's drop, with the automatic drop stopped around it
  void fnEnemyKomaDown();                // the computer's move: choose, show, yield, drop
  void fnKomaDisp(std::int16_t iPlace);  // draws all cells of a board

  // Timer ticks: Timer1 moves the computer, Timer2 gives the focus back,
  // Timer3 drops the human's pair by itself.
  void onComputerMoveTimer();
  void onFocusTimer();
  void onHumanDropTimer();

  // Events of the window.
  void onKeyPress(int characterCode) override;
  void onCmdInitializeClick() override;
  void onCmdCFGClick() override;
  void onCmdComeOnClick(int index) override;
  bool mayClose() override;

  // The computer's move choice for side 1 (the opponent's fnAttackWork),
  // plugged in when the program is put together, so the engine needs no
  // opponent to run. It sees the match only through the view.
  using MoveChoice = std::function<void(const ComputerView&)>;
  void setMoveChoice(MoveChoice choice) { moveChoice_ = std::move(choice); }
  // What the engine asks of the program around it: MENU brings the setup
  // window back; a character file that cannot be used is reported to the
  // user, with a text that names the file.
  void setMenuRequest(std::function<void()> request) { menuRequest_ = std::move(request); }
  void setFileProblemReport(std::function<void(const std::string&)> report) {
    fileProblemReport_ = std::move(report);
  }

  const MatchState& state() const { return state_; }

 private:
  // Tests and benchmarks set up boards and pairs directly.
  friend struct testing::EngineAccess;

  ComputerView computerView();
  void backToSetup();
  void drawCell(BallCode code, int x, int y);
  void pauseAfterLink();
  void recordChain(std::int16_t iPlace);
  void showPower(std::int16_t board, std::int32_t value);

  MatchScreen& screen_;
  MatchPlatform platform_;
  const MatchSettings& settings_;
  const SetupControls& setup_;
  MatchState state_;
  std::unique_ptr<GameTimer> timer1_;
  std::unique_ptr<GameTimer> timer2_;
  std::unique_ptr<GameTimer> timer3_;
  MoveChoice moveChoice_;
  std::function<void()> menuRequest_;
  std::function<void(const std::string&)> fileProblemReport_;
};

// "000" style: the last three digits of the value with two zeros before it.
std::string powerText(std::int32_t value);
// The power text of a board with nothing pending.
inline constexpr const char* kNoPowerText = "000";
// The skill figure: skill sum / (falls / 2) * 10, rounded half to even.
std::int32_t skillFigure(std::int32_t skillSum, std::int32_t falls);

}  // namespace tavro
