// A whole turn: the write of the pair, white and black balls, garbage, the
// game-over test, and turns of the other side nested at a yield.
#include <gtest/gtest.h>

#include "support/board_picture.h"
#include "support/engine_fixture.h"

namespace tavro::testing {
namespace {

// Plays whole turns and single turn steps on a hand-built state, then checks the board, captions,
// drawings and timers they leave. The fixture helpers deal a pair, prepare garbage and count
// balls; many tests then call fnKomaDown, while others call one step directly, such as
// fnAttackCheck or fnCheckGameOver. Garbage that falls on one side is counted in the other side's
// iPowerStock but placed by the falling side's own attack table. Nested turns start from
// pump.onYield, so that hook must be installed before the outer drop.
class TurnTest : public EngineTest {
 protected:
  // When vertical, balls[0] is the lower ball and balls[1] stands above it; when horizontal,
  // balls[0] lies in `column` and balls[1] in the column to its right.
  void pair(int side, Pair balls, int column, bool vertical) {
    state().iNowKoma[side] = balls;
    state().iKomaPos[side] = static_cast<std::int16_t>(column);
    state().bVertical[side] = vertical;
  }
  // Board `side`'s garbage fills the playing cells from cell 0 upwards with `code`.
  void bottomUpPattern(int side, BallCode code) {
    // Slots count from 1 but cells from 0, hence slot - 1: slot 1 aims at cell 0 and slot 78 at
    // cell 77, the end of the top playing row. A stock of n therefore covers cells 0 to n - 1 of
    // an empty board.
    for (int slot = 1; slot <= kPlayingCells; ++slot) {
      state().attack[side].iAttackKoma[slot] = code;
      state().attack[side].iAttackKomaNo[slot] = static_cast<std::int16_t>(slot - 1);
    }
  }
  // Looks through the entry rows as well as the playing cells, so a ball resting above row 12 is
  // counted too.
  int count(int side, BallCode code) {
    int n = 0;
    for (BallCode c : state().iField[side]) n += c == code;
    return n;
  }
};

TEST_F(TurnTest, PairIsWrittenAtItsColumnAndOrientation) {
  struct Case {
    int column;
    bool vertical;
    int first, second;  // cells after the pair settled on an empty board
  };
  // A row is six cells wide, so a vertical pair in column 5 covers cells 5 and 5 + 6 = 11. A
  // horizontal pair needs a column to its right, which makes 4 its last place.
  const Case cases[] = {{0, true, 0, 6}, {5, true, 5, 11}, {0, false, 0, 1}, {4, false, 4, 5}};
  for (const Case& c : cases) {
    // Without this a later pair in the same column would settle on the balls of an earlier case.
    state().iField[0] = Board{};
    pair(0, {kYellow, kBlue}, c.column, c.vertical);
    engine.fnKomaDown(0);
    EXPECT_EQ(state().iField[0][static_cast<std::size_t>(c.first)], kYellow) << c.column << c.vertical;
    EXPECT_EQ(state().iField[0][static_cast<std::size_t>(c.second)], kBlue) << c.column << c.vertical;
  }
}

TEST_F(TurnTest, GarbageFallsAfterTheChainAndTheZoneIsBlankedFirst) {
  // A yellow shell laid before the chain would crack beside the vanishing
  // yellows; laid after it, it stays whole.
  state().iField[0] = boardFromPicture({"Y . . . . .", "Y . . . . ."});
  // Slot 1 aims a yellow shell at cell 1, right beside the bottom yellow of column 0. The other
  // side's stock of one releases it.
  state().attack[0].iAttackKoma[1] = 6;
  state().attack[0].iAttackKomaNo[1] = 1;
  state().iPowerStock[1] = 1;
  // Two yellows on the board and two in the pair make the four that vanish, so the chain count
  // becomes 1.
  pair(0, {kYellow, kYellow}, 0, true);
  engine.fnKomaDown(0);
  EXPECT_EQ(state().iRensaCount[0], 1);
  EXPECT_EQ(state().iField[0][1], 6);

  const auto& drawn = screen.drawing.circles;
  ASSERT_GE(drawn.size(), 12u);
  // Circles are kept in drawing order, so the first twelve must be the blanking: cells 0 to 5 form
  // the lower zone row at y 45, cells 6 to 11 the upper one at y 25.
  for (int z = 0; z < kZoneCells; ++z) {
    EXPECT_EQ(drawn[static_cast<std::size_t>(z)].fill, kBlack)
        << "the zone is blanked before the board is drawn";
    EXPECT_EQ(drawn[static_cast<std::size_t>(z)].y, z < 6 ? 45 : 25);
  }
}

TEST_F(TurnTest, PairOnAFullColumnRestsInTheEntryRowsAndEndsTheMatchAfterTheNextPairIsShown) {
  // Rows 0 to 12 of the column are taken, so the pair can fall no further than rows 13 and 14.
  fillToTheTop(state().iField[0], 3);
  pair(0, {kYellow, kBlue}, 3, true);
  engine.fnKomaDown(0);
  EXPECT_EQ(state().iField[0][cellIndex(13, 3)], kYellow);
  EXPECT_EQ(state().iField[0][cellIndex(14, 3)], kBlue);
  ASSERT_TRUE(state().bGameOver[0]);
  EXPECT_FALSE(state().bGameOver[1]);
  ASSERT_EQ(screen.caption(Ctl::lblGameOver, 0), "GAME    OVER");
  // The fake screen notes how many circles had been drawn when a caption was set. If that equals
  // the final count, drawing had ended before the game-over text appeared.
  const std::size_t atGameOver = screen.circlesBeforeCaption.at({Ctl::lblGameOver, 0});
  EXPECT_EQ(atGameOver, screen.drawing.circles.size()) << "nothing is drawn after the game-over test";
  ASSERT_GT(atGameOver, 0u) << "nothing was drawn before the game-over test";
  const DrawnCircle& last = screen.drawing.circles[atGameOver - 1];
  EXPECT_EQ((Point{last.x, last.y}), (Point{250, 60}))
      << "the second ball of the next pair's preview is drawn before the game-over test";
}

TEST_F(TurnTest, HorizontalPairOnFullColumnsRestsInTheLowerEntryRow) {
  for (int column : {3, 4}) {
    fillToTheTop(state().iField[0], column);
  }
  pair(0, {kYellow, kBlue}, 3, false);
  engine.fnKomaDown(0);
  // Cell 81 is row 13, column 3 (13 * 6 + 3). Cells 87 and 88 lie one row higher and must stay
  // empty, since a horizontal pair takes up a single row.
  EXPECT_EQ(state().iField[0][81], kYellow);
  EXPECT_EQ(state().iField[0][82], kBlue);
  EXPECT_EQ(state().iField[0][87], kNoBall);
  EXPECT_EQ(state().iField[0][88], kNoBall);
}

TEST_F(TurnTest, StepsRunInOrderEvenWhenNothingVanishes) {
  state().iPowerStock[1] = 3;
  // With a stock of 3 this pattern lays cells 0, 1 and 2, well away from the pair in column 5, so
  // neither disturbs the other.
  bottomUpPattern(0, 6);
  state().iNextKoma[0] = {kGreen, kGreen};
  pair(0, {kYellow, kBlue}, 5, true);
  engine.fnKomaDown(0);
  EXPECT_EQ(count(0, 6), 3) << "the opponent's stock fell after the chain";
  EXPECT_EQ(state().iPowerStock[1], 0);
  EXPECT_EQ(screen.caption(Ctl::lblPower, 0), "000");
  EXPECT_EQ(state().iNowKoma[0], (Pair{kGreen, kGreen})) << "the next pair became current";
  EXPECT_EQ(state().iKomaPos[0], 2);
}

TEST_F(TurnTest, VerticalWhitePairRemovesItsLowerBallFirstAndCracksAround) {
  // A super shell ball beside both white balls loses both layers; a super
  // empty ball beside both vanishes; a shell ball beside both ends plain.
  state().iField[0] = boardFromPicture({
      "11 . 13 . . .",
      "10 . 8 . . .",
  });
  // Column 1 lies between the two filled columns, so the white balls have neighbours on both
  // sides. In column 0 the 10 ends yellow and the 11 above it goes; in column 2 the 13 and the 8
  // both end green.
  pair(0, {kWhiteBall, kWhiteBall}, 1, true);
  const int fallsBefore = state().lOtitaKazu[0];
  engine.fnKomaDown(0);
  const Board expected = boardFromPicture({
      ". . G . . .",
      "Y . G . . .",
  });
  EXPECT_BOARD(state().iField[0], expected);
  EXPECT_EQ(state().lOtitaKazu[0], fallsBefore + 2) << "the white step's pass and the chain's one";
}

TEST_F(TurnTest, OrdinaryPairLeavesTheWhiteAndBlackStepIdle) {
  state().iField[0] = boardFromPicture({"W . . . . .", "6 . . . . ."});
  pair(0, {kYellow, kBlue}, 1, true);
  const Board before = state().iField[0];
  // Calls the step alone, because a whole turn draws, yields and counts falls of its own and would
  // hide whether this step did anything. The W already on the board shows that the dealt pair, not
  // the board, sets the step going.
  engine.fnZenAkuWork(0);
  EXPECT_BOARD(state().iField[0], before);
  EXPECT_EQ(state().lOtitaKazu[0], 0);
  EXPECT_EQ(pump.yields, 0);
  EXPECT_TRUE(screen.drawing.circles.empty());
}

TEST_F(TurnTest, BlackPairShellsAPlainNeighbourOnce) {
  state().iField[0] = boardFromPicture({
      "R . . . . .",
      "Y . . . . .",
  });
  pair(0, {kBlackBall, kBlackBall}, 1, true);
  engine.fnKomaDown(0);
  // Plain yellow becomes 6 and plain red becomes 7, the codes with one shell layer. Touching both
  // black balls must not add a second layer.
  EXPECT_EQ(state().iField[0][cellIndex(0, 0)], 6) << "beside both black balls: one shell";
  EXPECT_EQ(state().iField[0][cellIndex(1, 0)], 7);
  EXPECT_EQ(count(0, kBlackBall), 0);
}

TEST_F(TurnTest, WhitePairThatSettlesInTheEntryRowsIsGoneBeforeTheGameOverTest) {
  // The pair comes to rest in rows 13 and 14 of column 0, which would lose the match if it were
  // still there at the test.
  fillToTheTop(state().iField[0], 0);
  pair(0, {kWhiteBall, kWhiteBall}, 0, true);
  engine.fnKomaDown(0);
  EXPECT_FALSE(state().bGameOver[0]);
  EXPECT_EQ(state().iField[0][cellIndex(13, 0)], kNoBall);
}

TEST_F(TurnTest, WhiteStepYieldsOnceAfterShowingTheSettledPair) {
  pair(0, {kWhiteBall, kWhiteBall}, 2, true);
  std::vector<BallCode> seenAtFirstYield;
  pump.onYield = [&] {
    // Cells 2 and 8 are rows 0 and 1 of column 2. The empty check keeps the first snapshot from
    // being overwritten by later yields; with no yield at all the vector stays empty and the
    // comparison fails.
    if (seenAtFirstYield.empty()) seenAtFirstYield = {state().iField[0][2], state().iField[0][8]};
  };
  engine.fnKomaDown(0);
  EXPECT_EQ(seenAtFirstYield, (std::vector<BallCode>{kWhiteBall, kWhiteBall}));
}

TEST_F(TurnTest, GarbageLaysTheStockAndEmptiesIt) {
  struct Case {
    int stock, laid;
  };
  // The stock of 100 must stay the last case: it fills all 78 playing cells, and the game-over
  // check after the loop reads the state it leaves.
  for (const Case& c : {Case{0, 0}, Case{5, 5}, Case{100, 78}}) {
    state().iField[0] = Board{};
    state().bGameOver = {false, false};
    bottomUpPattern(0, 9);
    state().iPowerStock[1] = c.stock;
    // A made-up caption tells the two paths apart: it survives a stock of 0 and gives way to 000
    // otherwise.
    screen.setCaption(Ctl::lblPower, 0, "123");
    screen.repaints.clear();
    screen.drawing.circles.clear();
    engine.fnAttackCheck(0);
    EXPECT_EQ(count(0, 9), c.laid) << c.stock;
    EXPECT_EQ(state().iPowerStock[1], 0);
    if (c.stock == 0) {
      EXPECT_EQ(screen.caption(Ctl::lblPower, 0), "123") << "nothing at all happens";
      EXPECT_TRUE(screen.drawing.circles.empty());
    } else {
      EXPECT_EQ(screen.caption(Ctl::lblPower, 0), "000");
      EXPECT_EQ(screen.repaints, (std::vector<FakeScreen::Key>{{Ctl::lblPower, 0}}))
          << c.stock << ": the power text is repainted at once";
    }
  }
  EXPECT_TRUE(state().bGameOver[0]) << "78 balls fill the top row";
}

TEST_F(TurnTest, GarbageOnAFullBoardStillRedrawsAndTests) {
  // None of the ten balls can find a free cell, yet one pass over all 90 cells, 78 playing and 12
  // entry cells, is still drawn.
  for (int i = 0; i < kPlayingCells; ++i) state().iField[1][i] = kRed;
  screen.drawing.circles.clear();
  engine.fnComeAttack(10, 1);
  EXPECT_EQ(screen.drawing.circles.size(), 90u);
  EXPECT_TRUE(state().bGameOver[1]);
}

TEST_F(TurnTest, SixSlotsInTheTopRowEndTheMatchAtOnce) {
  for (int slot = 1; slot <= 6; ++slot) {
    state().attack[0].iAttackKoma[slot] = kEmptyBall;
    // These are cells 72 to 77. The rest of the board is empty, so a filled row 12 is enough to
    // lose without anything beneath it.
    state().attack[0].iAttackKomaNo[slot] = static_cast<std::int16_t>(cellIndex(12, slot - 1));
  }
  engine.fnComeAttack(6, 0);
  EXPECT_TRUE(state().bGameOver[0]);
}

TEST_F(TurnTest, GameOverShowsTheTextsMirroredAndStopsTheMoveTimers) {
  for (int loser = 0; loser < 2; ++loser) {
    // Once a side has lost, the test decides nothing more, so the flags must be cleared before the
    // second pass. The timers are switched on again because the first pass stopped them.
    state().bGameOver = {false, false};
    timer(1).setEnabled(true);
    timer(3).setEnabled(true);
    state().iField[loser] = Board{};
    // A single ball in row 13 loses the match, even with nothing below it.
    state().iField[loser][cellIndex(13, 4)] = kRed;
    engine.fnCheckGameOver(static_cast<std::int16_t>(loser));
    const int winner = 1 - loser;
    EXPECT_TRUE(state().bGameOver[loser]);
    EXPECT_FALSE(state().bGameOver[winner]);
    EXPECT_EQ(screen.caption(Ctl::lblGameOver, 0), "GAME    OVER");
    EXPECT_EQ(screen.caption(Ctl::lblGameOverMain, 0), "GAME    OVER");
    for (Ctl label : {Ctl::lblWinLose, Ctl::lblWinLoseMain}) {
      EXPECT_EQ(screen.caption(label, loser), "ＬＯＳＥ");
      EXPECT_EQ(screen.caption(label, winner), "ＷＩＮ");
      EXPECT_TRUE(screen.controlVisible(label, 0) && screen.controlVisible(label, 1));
    }
    EXPECT_FALSE(timer(1).enabled());
    EXPECT_FALSE(timer(3).enabled());
    EXPECT_TRUE(screen.controlVisible(Ctl::cmdInitialize, 0));
  }
}

TEST_F(TurnTest, OnceABoardHasLostTheTestDecidesNothing) {
  state().iField[0][cellIndex(13, 0)] = kRed;
  state().iField[1][cellIndex(13, 0)] = kRed;
  // Both boards would lose, so the order of the calls decides: board 1 is tested first and ends
  // the match.
  engine.fnCheckGameOver(1);
  // Drops the texts of the first call, so a caption found below could only come from the second.
  screen.captions.clear();
  engine.fnCheckGameOver(0);
  EXPECT_FALSE(state().bGameOver[0]) << "only the board tested first loses";
  EXPECT_TRUE(state().bGameOver[1]);
  EXPECT_TRUE(screen.captions.empty());
}

TEST_F(TurnTest, NestedTurnThatEndsTheMatchLetsTheOuterTurnFinish) {
  // Board 1 is one pair from losing; the human's chain pauses, and the
  // computer drops meanwhile and loses.
  state().iField[0] = boardFromPicture({"Y . . . . .", "Y . . . . .", "Y . . . . ."});
  // The yellow lands on the three in column 0 and completes four, which starts the chain whose
  // pause the hook waits for.
  pair(0, {kYellow, kRed}, 0, true);
  fillToTheTop(state().iField[1], 2);
  pair(1, {kBlue, kBlue}, 2, true);
  state().iNextKoma[0] = {kGreen, kBlue};
  bool nested = false;
  pump.onYield = [&] {
    if (!nested && pump.waits == 1) {
      // Set before the nested drop, since that turn can yield as well and would enter this hook
      // again.
      nested = true;
      engine.fnKomaDown(1);
    }
  };
  state().iField[0][cellIndex(12, 5)] = kRed;  // would not lose anyway
  engine.fnKomaDown(0);
  ASSERT_TRUE(nested);
  EXPECT_TRUE(state().bGameOver[1]);
  EXPECT_FALSE(state().bGameOver[0]);
  EXPECT_EQ(state().iNowKoma[0], (Pair{kGreen, kBlue})) << "the outer turn dealt its next pair";
  EXPECT_EQ(state().iRensaCount[0], 1);
}

TEST_F(TurnTest, OuterTurnsGameOverTestDecidesNothingAfterTheNestedTurnEndedTheMatch) {
  // Both drops land on a column full to row 12; the computer's, nested at
  // the human's first yield, ends the match first.
  for (int side = 0; side < 2; ++side) {
    fillToTheTop(state().iField[side], 1);
    pair(side, {kYellow, kBlue}, 1, true);
  }
  bool nested = false;
  pump.onYield = [&] {
    if (nested) return;
    nested = true;
    engine.fnKomaDown(1);
  };
  engine.fnKomaDown(0);
  ASSERT_TRUE(nested);
  EXPECT_TRUE(state().bGameOver[1]);
  EXPECT_FALSE(state().bGameOver[0]) << "the human's board is over too, but the match was already decided";
  EXPECT_EQ(state().iField[0][cellIndex(13, 1)], kYellow) << "the outer turn still ran to its end";
  EXPECT_EQ(state().iKomaPos[0], 2);
}

TEST_F(TurnTest, GarbageButtonsReadTheTypedNumber) {
  struct Case {
    const char* text;
    int laid;
  };
  // Text that is no positive number lays nothing, blanks around a number are ignored, and a number
  // too large for 32 bits still fills the board with 78.
  const Case cases[] = {{"1", 1},   {"200", 78},        {"", 0}, {"x5", 0}, {"-3", 0},
                        {" 4 ", 4}, {"99999999999", 78}};
  for (const Case& c : cases) {
    state().iField[0] = Board{};
    state().bGameOver = {false, false};
    bottomUpPattern(0, 8);
    screen.setCaption(Ctl::txtPower, 0, c.text);
    // Puts the focus elsewhere first, so the check after the click proves that it moved, even when
    // nothing was laid.
    screen.focus = Ctl::cmdCFG;
    engine.onCmdComeOnClick(0);
    EXPECT_EQ(count(0, 8), c.laid) << '"' << c.text << '"';
    EXPECT_EQ(screen.focus, Ctl::cmdKey);
  }
}

}  // namespace
}  // namespace tavro::testing
