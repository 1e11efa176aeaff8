// Loading the match window's state, a new match, the restart button, MENU,
// and the timers around the human's drop.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "common/character_entry.h"
#include "support/ball_colours.h"
#include "support/board_picture.h"
#include "support/engine_fixture.h"

namespace tavro::testing {
namespace {

// The constructor fills settings and setup before a test body runs, and it starts no match. A test
// that wants one calls fnInitialize itself, so a test can still change an entry or script the
// random numbers first.
class NewMatchTest : public EngineTest {
 protected:
  NewMatchTest() {
    settings.sPath = TAVRO_CHARACTERS;
    // Two entries with different files, because one test below compares the attack patterns of
    // both sides and expects them to differ.
    setup.entries = {makeCharacterEntry("Checker", "checker.pdm"),
                     makeCharacterEntry("Tall Tower", "tower.pdm")};
    // Side 0 plays entry 0 and side 1 entry 1. The tests for a refused file replace one entry and
    // rely on it being in use here.
    settings.iCharacter = {0, 1};
  }
};

// No fnInitialize here: what is checked is the state the fixture leaves after loading. Starting a
// match first would draw circles and switch the timers, and most of these expectations would fail.
TEST_F(NewMatchTest, LoadSeedsOnceAndLeavesEverythingZero) {
  EXPECT_EQ(random.seedings, 1) << "loading seeds the random numbers once";
  EXPECT_EQ(screen.caption(Ctl::lblGameOver, 0), "");
  EXPECT_EQ(screen.caption(Ctl::lblGameOverMain, 0), "");
  EXPECT_BOARD(state().iField[0], Board{});
  EXPECT_BOARD(state().iField[1], Board{});
  EXPECT_TRUE(screen.drawing.circles.empty()) << "loading draws nothing";
  // The timers as the window is designed; START sets the move timers'
  // intervals before the first match.
  struct Design {
    int timer;
    bool on;
    int interval;
  };
  // Timer2 and Timer3 are on before a match exists while Timer1 is off, so code run by their ticks
  // has to cope with the zeroed state checked above.
  for (const Design& d : {Design{1, false, 100}, Design{2, true, 2000}, Design{3, true, 5000}}) {
    EXPECT_EQ(timer(d.timer).enabled(), d.on) << "Timer" << d.timer << " as designed";
    EXPECT_EQ(timer(d.timer).interval(), d.interval) << "Timer" << d.timer << " as designed";
  }
}

// Fields, labels and timers are first given values a new match must not keep. Without that, a
// reset that does nothing would pass, since a freshly loaded state is zero already.
TEST_F(NewMatchTest, StartsFromACleanSlate) {
  // As a finished match leaves things: a drop ended it and switched Timer3
  // on again on its way out, and MENU may have stopped Timer2.
  state().iField[0][5] = kRed;
  state().iField[1][7] = kBlue;
  state().iPowerStock = {4, 9};
  state().lRensa[1][3] = 2;
  state().lOtitaKazu = {7, 8};
  state().bGameOver = {false, true};
  screen.setCaption(Ctl::lblGameOver, 0, "GAME    OVER");
  screen.setCaption(Ctl::lblGameOverMain, 0, "GAME    OVER");
  for (Ctl label : {Ctl::lblWinLose, Ctl::lblWinLoseMain}) {
    for (int k = 0; k < 2; ++k) screen.setControlVisible(label, k, true);
  }
  screen.setControlVisible(Ctl::cmdInitialize, 0, true);
  // Timer1 and Timer3 are on before the call, so finding them enabled afterwards would prove
  // nothing. The restart counts show whether they were really switched off and on.
  timer(1).setEnabled(true);
  timer(2).setEnabled(false);
  timer(3).setEnabled(true);
  // The counts are read after the setEnabled calls above, so whatever those add is not mistaken
  // for the restart made by fnInitialize.
  const int restarts1 = timer(1).restarts;
  const int restarts3 = timer(3).restarts;

  // ASSERT rather than EXPECT: a refused start leaves the old state in place, and the checks below
  // would then all report the same cause.
  ASSERT_TRUE(engine.fnInitialize());

  EXPECT_BOARD(state().iField[0], Board{});
  EXPECT_BOARD(state().iField[1], Board{});
  EXPECT_EQ(state().iPowerStock, (std::array<std::int32_t, 2>{0, 0}));
  EXPECT_EQ(state().lRensa[1][3], 0);
  EXPECT_EQ(state().lOtitaKazu, (std::array<std::int32_t, 2>{0, 0}));
  EXPECT_FALSE(state().bGameOver[0] || state().bGameOver[1]);
  EXPECT_EQ(screen.caption(Ctl::lblPower, 0), "000");
  EXPECT_EQ(screen.caption(Ctl::lblPower, 1), "000");
  EXPECT_EQ(screen.caption(Ctl::lblGameOver, 0), "") << "the game-over texts are emptied";
  EXPECT_EQ(screen.caption(Ctl::lblGameOverMain, 0), "") << "the game-over texts are emptied";
  EXPECT_FALSE(screen.controlVisible(Ctl::cmdInitialize, 0));
  for (int k = 0; k < 2; ++k) {
    EXPECT_FALSE(screen.controlVisible(Ctl::lblWinLose, k))
        << "WIN and LOSE are hidden, lblWinLose(" << k << ")";
    EXPECT_FALSE(screen.controlVisible(Ctl::lblWinLoseMain, k))
        << "WIN and LOSE are hidden, lblWinLoseMain(" << k << ")";
    EXPECT_EQ(state().iKomaPos[k], 2);
    EXPECT_TRUE(state().bVertical[k]);
    // The first pairs are dealt without the two extra draws for white and black, as the script of
    // the next test shows, so this range holds whatever the random numbers are.
    for (BallCode c : state().iNowKoma[k]) EXPECT_TRUE(c >= 1 && c <= 14) << "never a white or black pair";
  }
  EXPECT_TRUE(screen.shown);
  EXPECT_EQ(screen.focus, Ctl::cmdKey);
  ASSERT_EQ(screen.drawing.lines.size(), 1u);
  EXPECT_EQ(screen.drawing.lines[0], (std::vector<int>{0, 105, 620, 105}));
  // Both boards, both zones and both previews were drawn.
  EXPECT_EQ(screen.drawing.circles.size() >= 2 * 90 + 2 * 12 + 2 * 2, true);
  EXPECT_TRUE(timer(1).enabled() && timer(3).enabled());
  EXPECT_EQ(timer(1).restarts, restarts1 + 1)
      << "Timer1 is switched off and on, so it counts a full interval";
  EXPECT_EQ(timer(3).restarts, restarts3 + 1)
      << "Timer3 is switched off and on, so it counts a full interval";
  EXPECT_TRUE(timer(2).enabled()) << "the focus timer runs again after MENU";
}

// One circle a new match is expected to draw, named for the failure message.
struct ExpectedCircle {
  std::string what;
  int x, y, radius;
  Rgb fill;
};

// int{...} makes the channels print as numbers; a channel held in a character type would otherwise
// be streamed as a character.
std::string describe(int x, int y, int radius, Rgb fill) {
  std::ostringstream out;
  out << "(" << x << ", " << y << ") radius " << radius << " fill (" << int{fill.r} << ", " << int{fill.g}
      << ", " << int{fill.b} << ")";
  return out.str();
}

// The test scripts the random draws so that the balls are known, builds the full list of circles
// in drawing order, and compares it with the recorded one position by position. A change in
// drawing order therefore fails it even when the final picture is the same.
TEST_F(NewMatchTest, DrawsTheLineThenBothBoardsThenEachSidesZoneAndPreview) {
  // Five draws a ball (colour, shell, super shell, empty, super empty), two
  // a pair's white and black chances; 0.99 never fires a chance. The first
  // pairs: yellow over red for side 0, green over blue for side 1; the next
  // pairs: blue and green for side 0, red and yellow for side 1.
  auto ball = [&](double colour) {
    // The colour draw comes first and the four chances follow. A shell would skip one draw and
    // shift the rest of the script, so 0.99 in the shell place also keeps the later balls aligned.
    for (double u : {colour, 0.99, 0.99, 0.99, 0.99}) random.script.push_back(u);
  };
  // The integer part of u * 4 + 1 turns 0.0, 0.3, 0.6 and 0.9 into codes 1, 2, 3 and 4: yellow,
  // red, green and blue. No chance draws follow these two pairs.
  for (double colour : {0.0, 0.3, 0.6, 0.9}) ball(colour);
  for (double colour : {0.9, 0.6}) ball(colour);
  random.script.insert(random.script.end(), {0.99, 0.99});
  for (double colour : {0.3, 0.0}) ball(colour);
  random.script.insert(random.script.end(), {0.99, 0.99});
  // As another caller may have left it; the new match sets black itself.
  screen.drawing.setForeColor(rgb::white);

  ASSERT_TRUE(engine.fnInitialize());
  // These four checks confirm that the script was used up in the planned order. If one draw were
  // added or dropped in the dealing, the expected circles built below would be wrong too, so the
  // test stops here.
  ASSERT_EQ(state().iNowKoma[0], (Pair{kYellow, kRed}));
  ASSERT_EQ(state().iNowKoma[1], (Pair{kGreen, kBlue}));
  ASSERT_EQ(state().iNextKoma[0], (Pair{kBlue, kGreen})) << "side 0's new pair is made current first";
  ASSERT_EQ(state().iNextKoma[1], (Pair{kRed, kYellow})) << "side 1's new pair is made current second";

  const auto& drawing = screen.drawing;
  ASSERT_EQ(drawing.lines.size(), 1u);
  EXPECT_EQ(drawing.lines[0], (std::vector<int>{0, 105, 620, 105}));
  EXPECT_EQ(drawing.circlesBeforeLine[0], 0u) << "the separating line comes before any circle";

  // Every cell and ball is a single disc of radius 10 here: empty cells
  // black, the pairs in their colours.
  std::vector<ExpectedCircle> expected;
  // Indexed by ball code, so the order has to follow the codes from kNoBall (0) to kBlue (4).
  const Rgb plainColours[] = {rgb::black, rgb::yellow, rgb::red, rgb::green, rgb::blue};
  // A failed ASSERT inside the lambda returns from the lambda alone, not from the test. The loops
  // go on with that circle left out of the list, and the later comparison is then out of step.
  auto add = [&](std::string what, int x, int y, BallCode code) {
    ASSERT_TRUE(code >= kNoBall && code <= kBlue) << what;
    expected.push_back({std::move(what), x, y, 10, plainColours[code]});
  };
  for (int p = 0; p < 2; ++p) {
    for (int i = 0; i < 90; ++i) {
      // Cells are numbered from the bottom left, six to a row. For side 0, cell 0 lies at (90,
      // 355) and cell 89, column 5 of row 14, at (190, 75); side 1 is 305 further right.
      add("board " + std::to_string(p) + " cell " + std::to_string(i), 90 + 305 * p + 20 * (i % 6),
          355 - 20 * (i / 6), kNoBall);
    }
  }
  for (int p = 0; p < 2; ++p) {
    const auto& now = state().iNowKoma[p];
    // The zone has two rows of six, the lower at y 45 and the upper at y 25, so the ball above
    // zone cell 2 is cell 8 at (130, 25) for side 0.
    for (int z = 0; z < 12; ++z) {
      // Column 2, vertical: the first ball in zone cell 2, the second above it.
      const BallCode code = z == 2 ? now[0] : z == 8 ? now[1] : kNoBall;
      add("zone " + std::to_string(p) + " cell " + std::to_string(z), 90 + 305 * p + 20 * (z % 6),
          45 - 20 * (z / 6), code);
    }
    for (int k = 0; k < 2; ++k) {
      // The second preview ball sits above the first: y 80 for k = 0 and y 60 for k = 1.
      add("preview " + std::to_string(p) + " ball " + std::to_string(k), 250 + 80 * p, 80 - 20 * k,
          state().iNextKoma[p][k]);
    }
  }

  // The first circle out of place names what was expected there.
  const std::size_t common = std::min(expected.size(), drawing.circles.size());
  // The loop stops at the shorter list so that neither is read past its end; a difference in
  // length is reported by the size check after it.
  for (std::size_t n = 0; n < common; ++n) {
    const ExpectedCircle& e = expected[n];
    const DrawnCircle& c = drawing.circles[n];
    // One missing or extra circle shifts the ones after it, so the loop reports the first mismatch
    // and leaves, instead of failing up to 208 times.
    if (c.x != e.x || c.y != e.y || c.radius != e.radius || !(c.fill == e.fill)) {
      ADD_FAILURE() << "circle " << n << " should be " << e.what << " at "
                    << describe(e.x, e.y, e.radius, e.fill) << "\n  but was drawn at "
                    << describe(c.x, c.y, c.radius, c.fill);
      break;
    }
    // The drawing colour was set to white before the call, so a black outline here can only come
    // from the new match setting it.
    if (!(c.fore == rgb::black)) {
      ADD_FAILURE() << "circle " << n << " (" << e.what << ") is outlined in another colour than black";
      break;
    }
  }
  // The list holds 2 * 90 board cells, 2 * 12 zone cells and 2 * 2 preview balls, 208 circles.
  // Extra circles drawn at the end are caught here and not in the loop.
  EXPECT_EQ(drawing.circles.size(), expected.size())
      << "both boards, then each side's zone and preview, and nothing else";
}

// This is the counterpart of the clean-slate test: these labels must survive fnInitialize, so
// clearing them along with the game-over texts breaks the test.
TEST_F(NewMatchTest, ChainAndStatisticsLabelsKeepWhatThePreviousMatchShowed) {
  // Side 0's last drop chained twice; side 1's vanished nothing.
  struct Shown {
    Ctl control;
    int index;
    // The name is stored beside the control so that a failure message can say which label changed.
    std::string name, text;
  };
  std::vector<Shown> shown = {
      {Ctl::lblRensaCount, 0, "lblRensaCount", "2"},
      {Ctl::lblRensaCountMain, 0, "lblRensaCountMain", "2"},
      {Ctl::lblRensa, 0, "lblRensa", "TAVRO!"},
      {Ctl::lblRensaCount, 1, "lblRensaCount", ""},
      {Ctl::lblRensaCountMain, 1, "lblRensaCountMain", ""},
      {Ctl::lblRensa, 1, "lblRensa", ""},
  };
  // The texts differ between the sides, for instance 17 and 18 or 23 and 24, so captions written
  // to the wrong side show up as well as cleared ones.
  for (int k = 0; k < 2; ++k) {
    shown.push_back({Ctl::lblOtitaKazu, k, "lblOtitaKazu", std::to_string(17 + k)});
    shown.push_back({Ctl::lblUdemae, k, "lblUdemae", std::to_string(23 + k)});
    for (int n = 1; n <= 16; ++n) {
      shown.push_back({histogramLabel(n), k, "lblRensa" + std::to_string(n), std::to_string(n + k)});
    }
  }
  for (const Shown& s : shown) screen.setCaption(s.control, s.index, s.text);
  // The labels are made visible by hand so that hiding them in fnInitialize would be seen below.
  for (Ctl label : {Ctl::lblRensaCount, Ctl::lblRensaCountMain, Ctl::lblRensa}) {
    for (int k = 0; k < 2; ++k) screen.setControlVisible(label, k, true);
  }

  ASSERT_TRUE(engine.fnInitialize());

  for (const Shown& s : shown) {
    EXPECT_EQ(screen.caption(s.control, s.index), s.text)
        << s.name << "(" << s.index << ") keeps the previous match's caption";
  }
  for (Ctl label : {Ctl::lblRensaCount, Ctl::lblRensaCountMain, Ctl::lblRensa}) {
    for (int k = 0; k < 2; ++k) {
      EXPECT_TRUE(screen.controlVisible(label, k)) << "the chain labels stay visible, side " << k;
    }
  }
}

TEST_F(NewMatchTest, ReadsBothAttackPatternsFromTheirColumns) {
  ASSERT_TRUE(engine.fnInitialize());
  // Every slot of a sample character is named once: its targets cover the board.
  for (int board = 0; board < 2; ++board) {
    // One flag for each playing cell, set when a slot names that cell as its target. Slots count
    // from 1 while the cells they name count from 0.
    std::array<bool, kPlayingCells> targeted{};
    for (int slot = 1; slot <= kPlayingCells; ++slot) {
      targeted[static_cast<std::size_t>(state().attack[board].iAttackKomaNo[slot])] = true;
      EXPECT_TRUE(isLayeredBall(state().attack[board].iAttackKoma[slot]));
    }
    // There are as many slots as playing cells, so the count reaches kPlayingCells only if no two
    // slots share a target.
    EXPECT_EQ(std::count(targeted.begin(), targeted.end(), true), kPlayingCells);
  }
  EXPECT_NE(state().attack[0].iAttackKomaNo, state().attack[1].iAttackKomaNo) << "two different characters";
}

TEST_F(NewMatchTest, RefusedCharacterFileChangesNothing) {
  // A good start comes first, so that there is a running match and a loaded pattern for the
  // refused start to leave alone.
  ASSERT_TRUE(engine.fnInitialize());
  state().iField[0][3] = kBlue;
  // A copy, not a reference, so it still holds the old attack pattern after the second call.
  const MatchState before = state();
  // Only side 1's entry is broken. Side 0's file can still be read, so this also checks that one
  // good file is not enough to begin replacing the match.
  setup.entries[1] = makeCharacterEntry("Gone", "missing.pdm");
  // Cleared by hand so that a refused start that still shows the window would be noticed.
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
  // The callback ticks both move timers while the refusal is being reported, as a message that
  // stays open would allow. The timers therefore have to be off before the report and not just
  // after it.
  whileReported = [&] {
    timer(1).tick();
    timer(3).tick();
  };
  EXPECT_FALSE(engine.fnInitialize());
  // The counts staying 0 on both sides show that neither tick led to a drop.
  EXPECT_EQ(state().lOtitaKazu[0], 0);
  EXPECT_EQ(state().lOtitaKazu[1], 0);
  EXPECT_FALSE(timer(1).enabled() || timer(3).enabled());
}

// While a turn runs, a click on START, MENU or a garbage test button is
// ignored whichever side's turn it is, a key only during the human's own:
// nothing changes and nothing is drawn. Once no turn runs each one acts.
TEST_F(NewMatchTest, ClicksAndKeysAreIgnoredWhileATurnRuns) {
  // act performs the input and acted tells from the state whether it took effect.
  // waitsForTheComputer is true for inputs that are also held back during side 1's turn.
  struct Input {
    const char* what;
    bool waitsForTheComputer;
    std::function<void()> act;
    std::function<bool()> acted;
  };
  // The effects of START, MENU and the garbage button are recognised by values prepared in the
  // loop: a red ball and a visible button that START clears, a request count of 0, and the text
  // "5", which fills five cells of side 0's empty board.
  const Input inputs[] = {
      {"START", true, [&] { engine.onCmdInitializeClick(); },
       [&] { return state().iField[1][0] == kNoBall && !screen.controlVisible(Ctl::cmdInitialize, 0); }},
      {"MENU", true, [&] { engine.onCmdCFGClick(); }, [&] { return menuRequests == 1 && !screen.shown; }},
      {"a garbage test button", true, [&] { engine.onCmdComeOnClick(0); },
       [&] { return std::count(state().iField[0].begin(), state().iField[0].end(), kNoBall) == kCells - 5; }},
      {"a key", false,
       [&] {
         // '4' moves the pair from column 2 to 1, which acted looks for. 'x' would just redraw the
         // zone, so it checks that an ignored key draws nothing.
         engine.onKeyPress('4');
         engine.onKeyPress('x');
       },
       [&] { return state().iKomaPos[0] == 1; }},
  };
  for (const Input& input : inputs) {
    for (int side = 0; side < 2; ++side) {
      // A fresh match for each combination, because the input before it has moved the pair, filled
      // cells or stopped the timers.
      ASSERT_TRUE(engine.fnInitialize());
      state().iField[1][0] = kRed;
      screen.setControlVisible(Ctl::cmdInitialize, 0, true);
      screen.setCaption(Ctl::txtPower, 0, "5");
      menuRequests = 0;
      const Board board0 = state().iField[0], board1 = state().iField[1];
      // Starting the match drew circles; they are removed so that an empty list afterwards means
      // the input drew nothing.
      screen.drawing.circles.clear();
      const std::string during =
          std::string(input.what) + " while side " + std::to_string(side) + "'s turn runs";
      // The flag is set by hand in place of a real turn, so the input meets the guard without a
      // drop changing the board meanwhile.
      state().bTurnRunning[side] = true;
      input.act();
      // Side 0's turn holds back all four inputs. During side 1's turn the three with
      // waitsForTheComputer are ignored, and the key takes the other branch.
      if (side == 0 || input.waitsForTheComputer) {
        EXPECT_FALSE(input.acted()) << during << " is ignored";
        EXPECT_TRUE(screen.drawing.circles.empty()) << during << " draws nothing";
        EXPECT_BOARD(state().iField[0], board0) << during;
        EXPECT_BOARD(state().iField[1], board1) << during;
        EXPECT_EQ(state().iKomaPos[0], 2) << during;
        EXPECT_TRUE(timer(1).enabled() && timer(2).enabled() && timer(3).enabled()) << during;
        EXPECT_TRUE(screen.shown && screen.controlVisible(Ctl::cmdInitialize, 0)) << during;
        EXPECT_EQ(menuRequests, 0) << during;
      } else {
        EXPECT_TRUE(input.acted()) << during << " acts: only the human's own turn holds the keys";
      }
      state().bTurnRunning[side] = false;
      // The key has already worked during side 1's turn. Sending '4' again would move the pair
      // from column 1 to 0, and acted, which looks for 1, would turn false.
      if (input.acted()) continue;
      input.act();
      EXPECT_TRUE(input.acted()) << input.what << " acts once no turn runs";
    }
  }
}

TEST_F(NewMatchTest, MenuStopsEveryTimerAndKeepsTheMatch) {
  ASSERT_TRUE(engine.fnInitialize());
  // A marked cell tells a match that was kept from one that was reset on the way to the menu.
  state().iField[0][0] = kRed;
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
  // Both start at the value that fails the test, so a drop that never yields, and never runs the
  // callback, cannot pass.
  bool guardDuringTurn = false, timerDuringTurn = true;
  pump.onYield = [&] {
    guardDuringTurn = state().bTurnRunning[0];
    timerDuringTurn = timer(3).enabled();
  };
  // Read after fnInitialize, which restarts Timer3 itself, so the difference counts the drop
  // alone.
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
  // Column 2 is where a new pair stands, so the drop meets a full column without a move first.
  fillToTheTop(state().iField[0], 2);
  state().iNowKoma[0] = {kYellow, kBlue};
  engine.onKeyPress('2');
  ASSERT_TRUE(state().bGameOver[0]);
  EXPECT_TRUE(timer(3).enabled()) << "the drop switches it on again on its way out";
  screen.drawing.circles.clear();
  // The tick after the end must leave the board as it is, so the board is copied once the last
  // drop has finished.
  const Board board = state().iField[0];
  timer(3).tick();
  EXPECT_FALSE(timer(3).enabled());
  EXPECT_TRUE(screen.drawing.circles.empty());
  EXPECT_BOARD(state().iField[0], board);
}

TEST_F(NewMatchTest, DropTimerAfterGameOverOnlySwitchesItselfOff) {
  ASSERT_TRUE(engine.fnInitialize());
  timer(3).setInterval(4000);
  // Side 1 is the one that is over, yet it is the human's drop timer that must stop: either flag
  // ends the dropping.
  state().bGameOver[1] = true;
  timer(3).setEnabled(true);
  screen.drawing.circles.clear();
  timer(3).tick();
  EXPECT_FALSE(timer(3).enabled());
  EXPECT_TRUE(screen.drawing.circles.empty());
}

TEST_F(NewMatchTest, FocusTimerAimsAtStartOnlyWhileABoardIsOver) {
  ASSERT_TRUE(engine.fnInitialize());
  // Starts on a third control, so reaching cmdKey shows that the tick moved the focus.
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
  // The tick is sent from inside the move choice, while the computer's move is under way. The test
  // on choices also keeps a missing guard from recursing without end: the second choice sends no
  // tick.
  engine.setMoveChoice([&](const ComputerView&) {
    // One tick comes while the first move runs; a second choice would be a
    // move started inside it.
    if (++choices == 1) timer(1).tick();
  });
  timer(1).tick();
  EXPECT_EQ(choices, 1) << "a tick during the computer's move started another move";
  // The ignored tick must not leave the flag set, or the computer would not move again.
  EXPECT_FALSE(state().bTurnRunning[1]);
}

TEST_F(NewMatchTest, EveryHumanDropEndsByDrawingTheNewPairInTheZone) {
  ASSERT_TRUE(engine.fnInitialize());
  timer(3).setInterval(4000);
  struct Way {
    const char* what;
    std::function<void()> drop;
  };
  const Way ways[] = {{"key 2", [&] { engine.onKeyPress('2'); }}, {"Timer3", [&] { timer(3).tick(); }}};
  for (const Way& way : ways) {
    // Field and pair are set anew for each way, since the drop before left balls behind. One
    // yellow and one red ball on an empty board leave nothing to vanish.
    state().iField[0] = Board{};
    state().iNowKoma[0] = {kYellow, kRed};
    // Starting in column 0 makes the expected picture at column 2 prove that the zone was drawn
    // after the new pair was placed, not before.
    state().iKomaPos[0] = 0;
    state().iNextKoma[0] = {kGreen, kBlue};
    screen.drawing.circles.clear();
    way.drop();
    ASSERT_EQ(state().iNowKoma[0], (Pair{kGreen, kBlue})) << way.what << ": the drop ran";
    // Drawn last: the twelve zone cells, the new pair at column 2, vertical.
    const auto& drawn = screen.drawing.circles;
    // Guards the index below: with fewer than twelve circles the unsigned subtraction would wrap
    // round to a huge position.
    ASSERT_GE(drawn.size(), 12u) << way.what;
    std::vector<std::pair<int, int>> where, expected;
    std::vector<Rgb> fills, expectedFills;
    for (int z = 0; z < kZoneCells; ++z) {
      // Counting back from the end skips the circles drawn during the drop, whose number does not
      // matter here. It works because each zone cell is one disc with these plain balls.
      const DrawnCircle& c = drawn[drawn.size() - kZoneCells + static_cast<std::size_t>(z)];
      where.emplace_back(c.x, c.y);
      fills.push_back(c.fill);
      expected.emplace_back(90 + 20 * (z % 6), 45 - 20 * (z / 6));
      expectedFills.push_back(z == 2 ? rgb::green : z == 8 ? rgb::blue : rgb::black);
    }
    EXPECT_EQ(where, expected) << way.what << ": the human's zone is drawn again after the drop";
    EXPECT_EQ(fills, expectedFills) << way.what << ": the zone shows the new pair";
  }
}

}  // namespace
}  // namespace tavro::testing
