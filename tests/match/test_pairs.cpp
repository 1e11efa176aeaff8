// Dealing balls and pairs, the staging zone, and the human's moves and turns.
#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <ostream>

#include "support/engine_fixture.h"

namespace tavro::testing {
namespace {

// A chance of 1/n fires when the integer part of u * n is 0: at the
// smallest draw u with u * n >= 1 it stops firing, and the draw just below
// that is the largest that fires.
double atOneIn(double n) {
  // 1.0 / n is rounded, so multiplied by n again it can fall just short of 1, as it does for n =
  // 49. The loop steps up to the next doubles until the product reaches 1.
  double u = 1.0 / n;
  while (u * n < 1.0) u = std::nextafter(u, 1.0);
  return u;
}
// One representable step lower, so the two helpers leave no untested value between firing and not
// firing.
double justBelowOneIn(double n) { return std::nextafter(atOneIn(n), 0.0); }

class PairsTest : public EngineTest {
 protected:
  // Replaces the whole set of switches, so nothing stays on from the case before. White and black
  // are off unless a test asks for them.
  void setSwitches(bool kara, bool sKara, bool sKodama, bool zen = false, bool aku = false) {
    setup.switches = {{SpecialBall::chkKara, kara},
                      {SpecialBall::chkSKara, sKara},
                      {SpecialBall::chkSKodama, sKodama},
                      {SpecialBall::chkZen, zen},
                      {SpecialBall::chkAku, aku}};
  }
};

// Checks the ball and also the number of draws it took. A changed count would shift the random
// numbers of later balls even where this ball came out right.
TEST_F(PairsTest, KomaRndDrawsInItsOrder) {
  struct Case {
    const char* what;
    int ratio;
    bool kara, sKara, sKodama;
    std::deque<double> draws;
    BallCode code;
    int drawsTaken;
  };
  const double no = 0.99;  // a draw that never fires
  // Draw 0.3 gives colour 2, red; its shell is code 7 and its super shell 12. When the shell
  // fires, the super shell draw is skipped and the third draw becomes the empty ball's, which is
  // why {0.3, 0.0, 0.0, no} ends as kEmptyBall after four draws.
  const Case cases[] = {
      {"plain red", 3, true, false, false, {0.3, no, no, no, no}, kRed, 5},
      {"plain yellow and blue at the ends", 3, true, false, false, {0.0, no, no, no, no}, kYellow, 5},
      {"blue", 3, true, false, false, {0.999, no, no, no, no}, kBlue, 5},
      {"the largest draw is still blue",
       3,
       false,
       false,
       false,
       {std::nextafter(1.0, 0.0), no, no, no, no},
       kBlue,
       5},
      {"shell takes four draws", 3, true, false, false, {0.3, 0.0, no, no}, 7, 4},
      {"ratio 0 never shells but still draws", 0, false, false, true, {0.3, 0.0, 0.0, no, no}, kRed, 5},
      {"super shell needs its switch", 3, false, false, false, {0.3, no, 0.0, no, no}, kRed, 5},
      {"super shell", 3, false, false, true, {0.3, no, 0.0, no, no}, 12, 5},
      {"super shell below 1/43 at ratio 7", 7, false, false, true, {0.3, no, 1.0 / 43 - 1e-9, no, no}, 12, 5},
      {"but not at ratio 1 (1/49)", 1, false, false, true, {0.3, no, 1.0 / 43 - 1e-9, no, no}, kRed, 5},
      {"empty ball replaces a shell", 3, true, false, false, {0.3, 0.0, 0.0, no}, kEmptyBall, 4},
      {"empty ball needs its switch", 3, false, false, false, {0.3, no, no, 0.0, no}, kRed, 5},
      {"super empty wins over empty", 3, true, true, false, {0.3, no, no, 0.0, 0.0}, kSuperEmptyBall, 5},
      {"super empty replaces a super shell",
       7,
       false,
       true,
       true,
       {0.3, no, 0.0, no, 0.0},
       kSuperEmptyBall,
       5},
  };
  for (const Case& c : cases) {
    setSwitches(c.kara, c.sKara, c.sKodama);
    // Only side 1's ratio is set, matching the argument of fnKomaRnd below.
    settings.iKodama[1] = static_cast<std::int16_t>(c.ratio);
    random.script = c.draws;
    // The counter runs on across calls, so it is cleared before each case.
    random.draws = 0;
    EXPECT_EQ(engine.fnKomaRnd(1), c.code) << c.what;
    EXPECT_EQ(random.draws, c.drawsTaken) << c.what;
  }
}

TEST_F(PairsTest, EachBallChanceFiresJustBelowItsThresholdAndNotAtIt) {
  struct Case {
    const char* what;
    int ratio;
    bool kara, sKara, sKodama;
    // Counts the draws from 0 as they fall when no shell fires. It serves as the index into the
    // script below.
    int draw;  // which draw of the ball: colour, shell, super shell, empty, super empty
    double n;  // the chance is 1/n
    BallCode fired;
  };
  // The shell values fit 20 - ratio (19, 17, 13) and the super shell values 50 - ratio (49, 43),
  // so a higher ratio makes both more frequent.
  const Case cases[] = {
      {"shell at ratio 1", 1, false, false, false, 1, 19, 7},
      {"shell at ratio 3", 3, false, false, false, 1, 17, 7},
      {"shell at ratio 7", 7, false, false, false, 1, 13, 7},
      {"super shell at ratio 1", 1, false, false, true, 2, 49, 12},
      {"super shell at ratio 7", 7, false, false, true, 2, 43, 12},
      {"empty ball", 3, true, false, false, 3, 30, kEmptyBall},
      {"super empty ball", 3, false, true, false, 4, 60, kSuperEmptyBall},
  };
  for (const Case& c : cases) {
    setSwitches(c.kara, c.sKara, c.sKodama);
    settings.iKodama[0] = static_cast<std::int16_t>(c.ratio);
    for (bool below : {true, false}) {
      std::deque<double> draws = {0.3, 0.99, 0.99, 0.99, 0.99};  // a plain red ball
      // One draw of a plain red ball is replaced, so a different result can be put down to that
      // chance alone.
      draws[static_cast<std::size_t>(c.draw)] = below ? justBelowOneIn(c.n) : atOneIn(c.n);
      random.script = draws;
      EXPECT_EQ(engine.fnKomaRnd(0), below ? c.fired : kRed)
          << c.what << (below ? " fires just below" : " does not fire at") << " 1/" << c.n;
    }
  }
  // The colour is the integer part of u * 4 + 1.
  setSwitches(false, false, false);
  for (int quarter = 1; quarter <= 3; ++quarter) {
    const double edge = quarter / 4.0;
    // The double just below 0.25, times 4, is just under 1, but adding 1 to that in plain double
    // arithmetic rounds to exactly 2. To get 1 here, the fraction has to be cut off before the
    // addition.
    random.script = {std::nextafter(edge, 0.0), 0.99, 0.99, 0.99, 0.99};
    EXPECT_EQ(engine.fnKomaRnd(0), quarter) << "just below " << quarter << "/4";
    random.script = {edge, 0.99, 0.99, 0.99, 0.99};
    EXPECT_EQ(engine.fnKomaRnd(0), quarter + 1) << "at " << quarter << "/4";
  }
}

TEST_F(PairsTest, ShellChanceFollowsTheRatioOfItsSide) {
  // With ratio 7 the shell draw fires below 1/13; with ratio 1 below 1/19.
  setSwitches(false, false, false);
  settings.iKodama = {7, 1};
  // About 0.0769. Times 13 it stays below 1 and fires; times 19 it is about 1.46, whose integer
  // part is 1, so it does not.
  const double justBelow13th = 1.0 / 13 - 1e-9;
  random.script = {0.3, justBelow13th, 0.99, 0.99};
  EXPECT_EQ(engine.fnKomaRnd(0), 7);
  // Five draws here against four above, because side 1's ball does not become a shell and goes on
  // to the super shell draw.
  random.script = {0.3, justBelow13th, 0.99, 0.99, 0.99};
  EXPECT_EQ(engine.fnKomaRnd(1), kRed);
}

TEST_F(PairsTest, NextIniMakesTheNextPairCurrentAndDealsWithWhiteAndBlackChances) {
  struct Case {
    const char* what;
    bool zen, aku;
    double whiteDraw, blackDraw;
    Pair next;
  };
  // The white and black draws are taken even with their switches off, so the last row expects an
  // ordinary pair although both draws are 0. When both fire, black replaces white.
  const Case cases[] = {
      {"ordinary", true, true, 0.5, 0.5, {kRed, kRed}},
      {"white", true, false, 0.0, 0.0, {kWhiteBall, kWhiteBall}},
      {"black", false, true, 0.0, 0.0, {kBlackBall, kBlackBall}},
      {"white just below 1/40", true, true, justBelowOneIn(40), 0.99, {kWhiteBall, kWhiteBall}},
      {"white not at 1/40", true, true, atOneIn(40), 0.99, {kRed, kRed}},
      {"black just below 1/40", true, true, 0.99, justBelowOneIn(40), {kBlackBall, kBlackBall}},
      {"black not at 1/40", true, true, 0.99, atOneIn(40), {kRed, kRed}},
      {"both fire: black wins", true, true, 0.0, 0.0, {kBlackBall, kBlackBall}},
      {"switches off still draw", false, false, 0.0, 0.0, {kRed, kRed}},
  };
  for (const Case& c : cases) {
    setSwitches(false, false, false, c.zen, c.aku);
    state().iNextKoma[0] = {kGreen, kBlue};
    // Column 4, horizontal and a set flag all differ from what a new pair gets, so the checks
    // below can tell a reset from a value left alone.
    state().iKomaPos[0] = 4;
    state().bVertical[0] = false;
    state().bTurnShift = true;
    const double no = 0.99;
    // Two balls of five draws each and then the white and black chances, 12 in all.
    random.script = {0.3, no, no, no, no, 0.3, no, no, no, no, c.whiteDraw, c.blackDraw};
    random.draws = 0;
    engine.fnNextIni(0);
    EXPECT_EQ(random.draws, 12) << c.what;
    EXPECT_EQ(state().iNowKoma[0], (Pair{kGreen, kBlue})) << c.what;
    EXPECT_EQ(state().iNextKoma[0], c.next) << c.what;
    EXPECT_EQ(state().iKomaPos[0], 2);
    EXPECT_TRUE(state().bVertical[0]);
    EXPECT_FALSE(state().bTurnShift);
  }
  // bTurnShift has no side index and belongs to the human's pair. Clearing it when side 1 gets a
  // new pair would change the human's next turn.
  state().bTurnShift = true;
  engine.fnNextIni(1);
  EXPECT_TRUE(state().bTurnShift) << "the computer's new pair leaves the human's flag alone";
}

TEST_F(PairsTest, ZoneHoldsThePairAtItsColumnAndOrientation) {
  struct Case {
    int column;
    bool vertical;
    int first, second;
  };
  // The first ball lies in the cell of its column. The second is six cells on when vertical (5
  // gives 11) and one cell on when horizontal (4 gives 5).
  const Case cases[] = {
      {2, true, 2, 8}, {4, false, 4, 5}, {5, true, 5, 11}, {0, true, 0, 6}, {0, false, 0, 1}};
  for (const Case& c : cases) {
    state().iNowKoma[1] = {kYellow, kBlue};
    state().iKomaPos[1] = static_cast<std::int16_t>(c.column);
    state().bVertical[1] = c.vertical;
    engine.fnOtiKomaZoneWork(1);
    // The other cells are expected to be zero, so a ball left over from the case before fails the
    // comparison.
    Zone expected{};
    expected[static_cast<std::size_t>(c.first)] = kYellow;
    expected[static_cast<std::size_t>(c.second)] = kBlue;
    EXPECT_EQ(state().iOtiKomaZone[1], expected) << c.column << (c.vertical ? " vertical" : " horizontal");
  }
}

// The human's pair: P and Q are the first and second ball before a move.
struct PairPose {
  int column;
  bool vertical;
  BallCode first, second;
  // Set by a counter-clockwise turn from vertical. It makes the next turn stand the pair up one
  // column further right.
  bool shift;
  friend bool operator==(const PairPose&, const PairPose&) = default;
  // GoogleTest finds this function by argument-dependent lookup and uses it to print a pose when a
  // comparison fails.
  friend void PrintTo(const PairPose& p, std::ostream* os) {
    *os << (p.vertical ? "vertical " : "horizontal ") << p.column << ", balls " << p.first << " " << p.second
        << (p.shift ? ", shift set" : ", shift clear");
  }
};

class HumanPairTest : public EngineTest {
 protected:
  // Writes side 0 straight into the state, so a test can begin from a pose without the moves that
  // would lead to it.
  void put(PairPose pose) {
    state().iKomaPos[0] = static_cast<std::int16_t>(pose.column);
    state().bVertical[0] = pose.vertical;
    state().iNowKoma[0] = {pose.first, pose.second};
    state().bTurnShift = pose.shift;
  }
  PairPose pose() {
    return {state().iKomaPos[0], state().bVertical[0], state().iNowKoma[0][0], state().iNowKoma[0][1],
            state().bTurnShift};
  }
};

// Two different colours, or a swap of the balls could not be seen.
constexpr BallCode P = kRed, Q = kBlue;

TEST_F(HumanPairTest, TurnsFollowTheTransitionTable) {
  struct Case {
    PairPose before, afterRight, afterLeft;
  };
  std::vector<Case> cases;
  // Turning left lays the pair one column further left with the balls swapped: from vertical 3 it
  // becomes horizontal 2, second ball first, shift set.
  for (int c = 1; c <= 4; ++c)
    cases.push_back({{c, true, P, Q, false}, {c, false, P, Q, false}, {c - 1, false, Q, P, true}});
  // Column 0 has no column to its left, so the left turn stays at 0 but still swaps the balls and
  // sets the flag.
  cases.push_back({{0, true, P, Q, false}, {0, false, P, Q, false}, {0, false, Q, P, true}});
  // A horizontal pair covers its column and the next, so 4 is its last place and both turns from
  // column 5 end there.
  cases.push_back({{5, true, P, Q, false}, {4, false, P, Q, false}, {4, false, Q, P, true}});
  for (int c = 0; c <= 4; ++c) {
    cases.push_back({{c, false, P, Q, false}, {c, true, Q, P, false}, {c, true, P, Q, false}});
    // With the flag set the pair stands up at c + 1 and the flag is cleared. Undoing a left turn
    // from vertical 3 thus goes from horizontal 2 back to 3.
    cases.push_back({{c, false, P, Q, true}, {c + 1, true, Q, P, false}, {c + 1, true, P, Q, false}});
  }
  // Through the keys: "5" and "9" turn clockwise, "7" counter-clockwise.
  for (const Case& c : cases) {
    for (int key : {'5', '9', '7'}) {
      // The pose is put back for each key, since the key before has turned the pair.
      put(c.before);
      engine.onKeyPress(key);
      EXPECT_EQ(pose(), key == '7' ? c.afterLeft : c.afterRight)
          << "key " << static_cast<char>(key) << " from column " << c.before.column
          << (c.before.vertical ? " vertical" : " horizontal");
    }
  }
}

TEST_F(HumanPairTest, MovesStopAtTheEdges) {
  struct Case {
    PairPose before;
    int key;
    int column;
  };
  // The right limit depends on the orientation: column 5 when vertical and 4 when horizontal.
  const Case cases[] = {
      {{0, true, P, Q, false}, '4', 0},  {{5, true, P, Q, false}, '6', 5}, {{4, true, P, Q, false}, '6', 5},
      {{4, false, P, Q, false}, '6', 4}, {{3, false, P, Q, true}, '4', 2},
  };
  for (const Case& c : cases) {
    put(c.before);
    engine.onKeyPress(c.key);
    EXPECT_EQ(state().iKomaPos[0], c.column);
    EXPECT_EQ(state().bTurnShift, c.before.shift) << "moves leave the turn-shift flag alone";
  }
}

TEST_F(HumanPairTest, TurnMoveTurnShiftsTheWholePairOneColumn) {
  put({3, true, P, Q, false});
  // '7' gives horizontal 2 with balls Q, P and the flag set; '4' moves to 1 and keeps the flag;
  // '5' stands the pair up at 2 and swaps the balls back. Were the flag lost in the move, it would
  // end at 1.
  for (int key : {'7', '4', '5'}) engine.onKeyPress(key);
  EXPECT_EQ(pose(), (PairPose{2, true, P, Q, false}));
}

TEST_F(HumanPairTest, KeysAreIgnoredWhileABoardIsOver) {
  // Either side's flag must block the keys, not just the human's own.
  for (int loser = 0; loser < 2; ++loser) {
    put({2, true, P, Q, false});
    state().bGameOver = {loser == 0, loser == 1};
    screen.drawing.circles.clear();
    engine.onKeyPress('4');
    // 'x' changes no pose but normally redraws the zone, so it shows that the check for a finished
    // match comes before the drawing.
    engine.onKeyPress('x');
    EXPECT_EQ(state().iKomaPos[0], 2);
    EXPECT_TRUE(screen.drawing.circles.empty()) << "not even a redraw";
  }
}

TEST_F(HumanPairTest, AnyOtherKeyOnlyRedrawsTheZone) {
  put({2, true, P, Q, false});
  engine.onKeyPress('x');
  EXPECT_EQ(pose(), (PairPose{2, true, P, Q, false}));
  // The exact count also rules out a redraw of the board or the preview. It relies on P and Q
  // being plain balls of one disc each.
  EXPECT_EQ(screen.drawing.circles.size(), 12u) << "twelve zone cells, empty ones as discs";
}

}  // namespace
}  // namespace tavro::testing
