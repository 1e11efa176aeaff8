// Loading the match window's state, a new match, the restart button, MENU,
// and the timers around the human's drop.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "common/character_entry.h"
#include "support/engine_fixture.h"

namespace tavro::testing {
namespace {

class NewMatchTest : public EngineTest {
 protected:
  NewMatchTest() {
    settings.sPath = TAVRO_CHARACTERS;
    setup.entries = {makeCharacterEntry("Checker", "checker.pdm"),
                     makeCharacterEntry("Tall Tower", "tower.pdm")};
    settings.iCharacter = {0, 1};
  }
};

TEST_F(NewMatchTest, LoadSeedsOnceAndLeavesEverythingZero) {
  EXPECT_EQ(random.seedings, 1);
  EXPECT_EQ(screen.caption(Ctl::lblGameOver, 0), "");
  EXPECT_EQ(screen.caption(Ctl::lblGameOverMain, 0), "");
  EXPECT_EQ(state().iField[0], Board{});
  EXPECT_TRUE(screen.drawing.circles.empty()) << "loading draws nothing";
  EXPECT_FALSE(timer(1).enabled());
  EXPECT_TRUE(timer(2).enabled());
  EXPECT_EQ(timer(2).interval(), 2000);
}

TEST_F(NewMatchTest, StartsFromACleanSlate) {
  state().iField[0][5] = kRed;
  state().iPowerStock = {4, 9};
  state().lRensa[1][3] = 2;
  state().lOtitaKazu = {7, 8};
  state().bGameOver = {false, true};
  screen.setControlVisible(Ctl::cmdInitialize, 0, true);
  const int restartsBefore = timer(1).restarts;

  ASSERT_TRUE(engine.fnInitialize());

  EXPECT_EQ(state().iField[0], Board{});
  EXPECT_EQ(state().iField[1], Board{});
  EXPECT_EQ(state().iPowerStock, (std::array<std::int32_t, 2>{0, 0}));
  EXPECT_EQ(state().lRensa[1][3], 0);
  EXPECT_EQ(state().lOtitaKazu, (std::array<std::int32_t, 2>{0, 0}));
  EXPECT_FALSE(state().bGameOver[0] || state().bGameOver[1]);
  EXPECT_EQ(screen.caption(Ctl::lblPower, 0), "000");
  EXPECT_EQ(screen.caption(Ctl::lblPower, 1), "000");
  EXPECT_FALSE(screen.controlVisible(Ctl::cmdInitialize, 0));
  for (int k = 0; k < 2; ++k) {
    EXPECT_FALSE(screen.controlVisible(Ctl::lblWinLose, k));
    EXPECT_EQ(state().iKomaPos[k], 2);
    EXPECT_TRUE(state().bVertical[k]);
    for (BallCode c : state().iNowKoma[k]) EXPECT_TRUE(c >= 1 && c <= 14) << "never a white or black pair";
  }
  EXPECT_TRUE(screen.shown);
  EXPECT_EQ(screen.focus, Ctl::cmdKey);
  ASSERT_EQ(screen.drawing.lines.size(), 1u);
  EXPECT_EQ(screen.drawing.lines[0], (std::vector<int>{0, 105, 620, 105}));
  // Both boards, both zones and both previews were drawn.
  EXPECT_EQ(screen.drawing.circles.size() >= 2 * 90 + 2 * 12 + 2 * 2, true);
  EXPECT_TRUE(timer(1).enabled() && timer(2).enabled() && timer(3).enabled());
  EXPECT_EQ(timer(1).restarts, restartsBefore + 1) << "each move timer counts a full interval";
}

TEST_F(NewMatchTest, ReadsBothAttackPatternsFromTheirColumns) {
  ASSERT_TRUE(engine.fnInitialize());
  // Every slot of a sample character is named once: its targets cover the board.
  for (int board = 0; board < 2; ++board) {
    std::array<bool, kPlayingCells> targeted{};
    for (int slot = 1; slot <= kPlayingCells; ++slot) {
      targeted[static_cast<std::size_t>(state().attack[board].iAttackKomaNo[slot])] = true;
      EXPECT_TRUE(isLayeredBall(state().attack[board].iAttackKoma[slot]));
    }
    EXPECT_EQ(std::count(targeted.begin(), targeted.end(), true), kPlayingCells);
  }
  EXPECT_NE(state().attack[0].iAttackKomaNo, state().attack[1].iAttackKomaNo) << "two different characters";
}

TEST_F(NewMatchTest, RefusedCharacterFileChangesNothing) {
  ASSERT_TRUE(engine.fnInitialize());
  state().iField[0][3] = kBlue;
  const MatchState before = state();
  setup.entries[1] = makeCharacterEntry("Gone", "missing.pdm");
  screen.shown = false;

  EXPECT_FALSE(engine.fnInitialize());
  ASSERT_EQ(fileProblems.size(), 1u);
  EXPECT_NE(fileProblems[0].find("missing.pdm"), std::string::npos) << fileProblems[0];
  EXPECT_EQ(state().iField[0][3], kBlue);
  EXPECT_EQ(state().attack[1].iAttackKomaNo, before.attack[1].iAttackKomaNo);
  EXPECT_FALSE(screen.shown);
}

TEST_F(NewMatchTest, NoDropRunsWhileARefusalIsReported) {
  // The first START: the drop timer is on as designed, with its interval set.
  timer(3).setInterval(1000);
  setup.entries[0] = makeCharacterEntry("Gone", "missing.pdm");
  whileReported = [&] {
    timer(1).tick();
    timer(3).tick();
  };
  EXPECT_FALSE(engine.fnInitialize());
  EXPECT_EQ(state().lOtitaKazu[0], 0);
  EXPECT_EQ(state().lOtitaKazu[1], 0);
  EXPECT_FALSE(timer(1).enabled() || timer(3).enabled());
}

TEST_F(NewMatchTest, RestartButtonIsIgnoredWhileATurnRuns) {
  ASSERT_TRUE(engine.fnInitialize());
  state().iField[1][0] = kRed;
  screen.setControlVisible(Ctl::cmdInitialize, 0, true);
  state().bTurnRunning[0] = true;
  engine.onCmdInitializeClick();
  EXPECT_EQ(state().iField[1][0], kRed);
  EXPECT_TRUE(screen.controlVisible(Ctl::cmdInitialize, 0));
  state().bTurnRunning[0] = false;
  engine.onCmdInitializeClick();
  EXPECT_EQ(state().iField[1][0], kNoBall);
  EXPECT_FALSE(screen.controlVisible(Ctl::cmdInitialize, 0));
}

TEST_F(NewMatchTest, MenuStopsEveryTimerAndKeepsTheMatch) {
  ASSERT_TRUE(engine.fnInitialize());
  state().iField[0][0] = kRed;
  state().bTurnRunning[1] = true;
  engine.onCmdCFGClick();
  EXPECT_EQ(menuRequests, 0) << "ignored during a turn";
  state().bTurnRunning[1] = false;
  engine.onCmdCFGClick();
  EXPECT_EQ(menuRequests, 1);
  EXPECT_TRUE(matchShownAtMenuRequest) << "the setup window shows before the match window hides";
  EXPECT_FALSE(screen.shown);
  EXPECT_FALSE(timer(1).enabled() || timer(2).enabled() || timer(3).enabled());
  EXPECT_EQ(state().iField[0][0], kRed);
}

TEST_F(NewMatchTest, HumanDropStopsItsTimerAndTheGuardAroundTheTurn) {
  ASSERT_TRUE(engine.fnInitialize());
  timer(3).setInterval(4000);
  bool guardDuringTurn = false, timerDuringTurn = true;
  pump.onYield = [&] {
    guardDuringTurn = state().bTurnRunning[0];
    timerDuringTurn = timer(3).enabled();
  };
  const int restarts = timer(3).restarts;
  engine.onKeyPress('2');
  EXPECT_TRUE(guardDuringTurn);
  EXPECT_FALSE(timerDuringTurn);
  EXPECT_FALSE(state().bTurnRunning[0]);
  EXPECT_TRUE(timer(3).enabled());
  EXPECT_EQ(timer(3).restarts, restarts + 1) << "the next automatic drop counts a full interval";
}

TEST_F(NewMatchTest, DropThatEndsTheMatchLeavesTheDropTimerOnUntilItsNextTick) {
  ASSERT_TRUE(engine.fnInitialize());
  timer(3).setInterval(4000);
  for (int row = 0; row <= kTopPlayingRow; ++row)
    state().iField[0][cellIndex(row, 2)] = row % 2 ? kRed : kGreen;
  state().iNowKoma[0] = {kYellow, kBlue};
  engine.onKeyPress('2');
  ASSERT_TRUE(state().bGameOver[0]);
  EXPECT_TRUE(timer(3).enabled()) << "the drop switches it on again on its way out";
  screen.drawing.circles.clear();
  const Board board = state().iField[0];
  timer(3).tick();
  EXPECT_FALSE(timer(3).enabled());
  EXPECT_TRUE(screen.drawing.circles.empty());
  EXPECT_EQ(state().iField[0], board);
}

TEST_F(NewMatchTest, DropTimerAfterGameOverOnlySwitchesItselfOff) {
  ASSERT_TRUE(engine.fnInitialize());
  timer(3).setInterval(4000);
  state().bGameOver[1] = true;
  timer(3).setEnabled(true);
  screen.drawing.circles.clear();
  timer(3).tick();
  EXPECT_FALSE(timer(3).enabled());
  EXPECT_TRUE(screen.drawing.circles.empty());
}

TEST_F(NewMatchTest, FocusTimerAimsAtStartOnlyWhileABoardIsOver) {
  ASSERT_TRUE(engine.fnInitialize());
  screen.focus = Ctl::cmdCFG;
  timer(2).tick();
  EXPECT_EQ(screen.focus, Ctl::cmdKey);
  state().bGameOver[0] = true;
  timer(2).tick();
  EXPECT_EQ(screen.focus, Ctl::cmdInitialize);
}

TEST_F(NewMatchTest, ComputerTickIsIgnoredDuringItsOwnMove) {
  ASSERT_TRUE(engine.fnInitialize());
  timer(1).setInterval(900);
  int choices = 0;
  engine.setMoveChoice([&](MatchEngine&) {
    ++choices;
    timer(1).tick();  // a tick that comes while the move runs
  });
  timer(1).tick();
  EXPECT_EQ(choices, 1);
  EXPECT_FALSE(state().bTurnRunning[1]);
}

}  // namespace
}  // namespace tavro::testing
