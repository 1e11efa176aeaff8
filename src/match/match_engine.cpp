// The match engine: load, a new match, the human's drop, the focus timer,
// START, MENU and the garbage test buttons.
#include "match/match_engine.h"

#include <algorithm>
#include <limits>

#include "common/numeric_prefix.h"
#include "common/program_title.h"
#include "match/board_geometry.h"

namespace tavro {

namespace {
constexpr int kFocusInterval = 2000;
constexpr int kTimer1DesignInterval = 100;
constexpr int kTimer3DesignInterval = 5000;
}  // namespace

MatchEngine::MatchEngine(MatchScreen& screen, MatchPlatform platform, const MatchSettings& settings,
                         const SetupControls& setup)
    : screen_(screen), platform_(platform), settings_(settings), setup_(setup) {
  timer1_ = platform_.timers.makeTimer([this] { onComputerMoveTimer(); });
  timer2_ = platform_.timers.makeTimer([this] { onFocusTimer(); });
  timer3_ = platform_.timers.makeTimer([this] { onHumanDropTimer(); });
  timer1_->setInterval(kTimer1DesignInterval);
  timer1_->setEnabled(false);
  timer2_->setInterval(kFocusInterval);
  timer2_->setEnabled(true);
  timer3_->setInterval(kTimer3DesignInterval);
  timer3_->setEnabled(true);
}

MatchEngine::~MatchEngine() = default;

void MatchEngine::load() {
  platform_.random.seedFromClock();
  screen_.setCaption(Ctl::lblGameOver, 0, "");
  screen_.setCaption(Ctl::lblGameOverMain, 0, "");
  state_ = MatchState{};
}

bool MatchEngine::fnInitialize() {
  // Both character files are read before anything changes, so a file that
  // cannot be used leaves the previous match exactly as it was.
  std::array<AttackPattern, kPlayers> patterns = state_.attack;
  for (std::int16_t p = 0; p < kPlayers; ++p) {
    if (const auto error = fnAttackFileRead(p, patterns[p])) {
      // No match runs, so no move timer may play one while the message is
      // up (a message box runs its own event loop).
      timer1_->setEnabled(false);
      timer3_->setEnabled(false);
      if (fileProblemReport_) fileProblemReport_(error->message());
      return false;
    }
  }

  state_.iRensaCount = {0, 0};
  state_.iPowerStock = {0, 0};
  screen_.setCaption(Ctl::lblPower, 0, kNoPowerText);
  screen_.setCaption(Ctl::lblPower, 1, kNoPowerText);
  state_.lOtitaKazu = {0, 0};
  for (auto& histogram : state_.lRensa) std::fill(histogram.begin() + 1, histogram.end(), 0);
  state_.bGameOver = {false, false};
  screen_.setCaption(Ctl::lblGameOver, 0, "");
  screen_.setCaption(Ctl::lblGameOverMain, 0, "");
  for (int k = 0; k < kPlayers; ++k) {
    screen_.setControlVisible(Ctl::lblWinLose, k, false);
    screen_.setControlVisible(Ctl::lblWinLoseMain, k, false);
  }
  screen_.setControlVisible(Ctl::cmdInitialize, 0, false);
  state_.attack = patterns;  // both patterns, read above, take effect here
  for (auto& board : state_.iField) board.fill(kNoBall);
  screen_.showWindow();
  Canvas& canvas = screen_.canvas();
  canvas.setForeColor(kBlack);
  canvas.line(kSeparatorFrom.x, kSeparatorFrom.y, kSeparatorTo.x, kSeparatorTo.y);
  fnKomaDisp(0);
  fnKomaDisp(1);
  state_.iNextKoma[0][0] = fnKomaRnd(0);
  state_.iNextKoma[0][1] = fnKomaRnd(0);
  state_.iNextKoma[1][0] = fnKomaRnd(1);
  state_.iNextKoma[1][1] = fnKomaRnd(1);
  fnNextIni(0);
  fnNextIni(1);
  screen_.focusControl(Ctl::cmdKey);
  timer1_->setEnabled(false);
  timer3_->setEnabled(false);
  timer1_->setEnabled(true);
  timer3_->setEnabled(true);
  timer2_->setEnabled(true);
  return true;
}

std::optional<FileProblem> MatchEngine::fnAttackFileRead(std::int16_t iPlace, AttackPattern& pattern) const {
  return readAttackPatternFile(settings_.sPath, setup_.pdmFileEntry(settings_.iCharacter[iPlace]), pattern);
}

void MatchEngine::startFromSetup(const StartChoices& choices) {
  const std::string& right = choices.names[0];
  const std::string& left = choices.names[1];
  screen_.setCaption(Ctl::lblCharacter, 0, right);
  screen_.setCaption(Ctl::lblCharacter, 1, left);
  screen_.setTitle(std::string(kProgramTitle) + "   " + left + " vs " + right);
  timer1_->setInterval(computerMoveInterval(choices.speedSteps[0]));
  timer3_->setInterval(humanDropInterval(choices.speedSteps[1]));
  if (fnInitialize()) return;
  // No match began, so no timer may run the one that is not there; the
  // user chooses again.
  backToSetup();
}

void MatchEngine::fnMyKomaDown() {
  timer3_->setEnabled(false);
  state_.bTurnRunning[0] = true;
  fnKomaDown(0);
  state_.bTurnRunning[0] = false;
  timer3_->setEnabled(true);
}

void MatchEngine::onFocusTimer() {
  screen_.focusControl(state_.bGameOver[0] || state_.bGameOver[1] ? Ctl::cmdInitialize : Ctl::cmdKey);
}

void MatchEngine::onHumanDropTimer() {
  if (state_.bGameOver[0] || state_.bGameOver[1]) {
    timer3_->setEnabled(false);
    return;
  }
  fnMyKomaDown();
  fnOtiKomaZoneDisp(0);
}

void MatchEngine::onCmdInitializeClick() {
  if (state_.bTurnRunning[0] || state_.bTurnRunning[1]) return;
  screen_.setControlVisible(Ctl::cmdInitialize, 0, false);
  if (!fnInitialize()) {
    // The finished match stays on screen and can be started again once the
    // character file is mended.
    screen_.setControlVisible(Ctl::cmdInitialize, 0, true);
    return;
  }
  screen_.focusControl(Ctl::cmdKey);
}

void MatchEngine::onCmdCFGClick() {
  if (state_.bTurnRunning[0] || state_.bTurnRunning[1]) return;
  backToSetup();
}

void MatchEngine::backToSetup() {
  timer1_->setEnabled(false);
  timer2_->setEnabled(false);
  timer3_->setEnabled(false);
  if (menuRequest_) menuRequest_();
  screen_.hideWindow();
}

void MatchEngine::onCmdComeOnClick(int index) {
  if (state_.bTurnRunning[0] || state_.bTurnRunning[1]) return;
  if (index < 0 || index >= kPlayers) return;
  // The walk lays at most 78 balls and nothing below 1, so clamping to
  // that range keeps any typed number meaningful.
  const std::int64_t typed = numericPrefix(screen_.caption(Ctl::txtPower, index));
  const auto balls = static_cast<std::int32_t>(std::clamp<std::int64_t>(typed, 0, kPlayingCells + 1));
  fnComeAttack(balls, static_cast<std::int16_t>(index));
  screen_.focusControl(Ctl::cmdKey);
}

bool MatchEngine::mayClose() { return !state_.bTurnRunning[0] && !state_.bTurnRunning[1]; }

}  // namespace tavro
