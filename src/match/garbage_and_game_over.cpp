// Garbage falling on a board, and the game-over test.
#include "match/match_engine.h"

namespace tavro {

namespace {
constexpr const char* kGameOverText = "GAME    OVER";
constexpr const char* kLoseText = "ＬＯＳＥ";
constexpr const char* kWinText = "ＷＩＮ";
}  // namespace

void MatchEngine::fnComeAttack(std::int32_t iPower, std::int16_t iPlace) {
  if (iPower < 1) return;
  layGarbage(state_.iField[iPlace], state_.attack[iPlace], iPower);
  fnKomaDisp(iPlace);
  fnCheckGameOver(iPlace);
}

void MatchEngine::fnAttackCheck(std::int16_t iPlace) {
  // Garbage for a board comes from the opponent's stock: board 0 receives iPowerStock[1].
  auto& stock = state_.iPowerStock[1 - iPlace];
  if (stock <= 0) return;
  fnComeAttack(stock, iPlace);
  stock = 0;
  screen_.setCaption(Ctl::lblPower, iPlace, kNoPowerText);
  screen_.repaintNow(Ctl::lblPower, iPlace);
}

void MatchEngine::fnCheckGameOver(std::int16_t iPlace) {
  // The first full board decides the match; without this test a later call could declare the
  // winner a loser too.
  if (state_.bGameOver[0] || state_.bGameOver[1]) return;
  if (!boardIsOver(state_.iField[iPlace])) return;
  state_.bGameOver[iPlace] = true;
  screen_.setCaption(Ctl::lblGameOver, 0, kGameOverText);
  screen_.setCaption(Ctl::lblGameOverMain, 0, kGameOverText);
  for (int k = 0; k < kPlayers; ++k) {
    screen_.setControlVisible(Ctl::lblWinLose, k, true);
    screen_.setControlVisible(Ctl::lblWinLoseMain, k, true);
  }
  const int winner = 1 - iPlace;
  screen_.setCaption(Ctl::lblWinLose, iPlace, kLoseText);
  screen_.setCaption(Ctl::lblWinLose, winner, kWinText);
  screen_.setCaption(Ctl::lblWinLoseMain, iPlace, kLoseText);
  screen_.setCaption(Ctl::lblWinLoseMain, winner, kWinText);
  // If this happens inside fnMyKomaDown(), that method enables timer3_ again afterwards, and
  // onHumanDropTimer() stops it at its next tick. The focus timer keeps running and now targets
  // START, which is why the button is shown below.
  timer1_->setEnabled(false);
  timer3_->setEnabled(false);
  screen_.setControlVisible(Ctl::cmdInitialize, 0, true);
}

}  // namespace tavro
