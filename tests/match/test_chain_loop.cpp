// The chain loop: links, pauses, yields, power and the chain statistics.
#include <gtest/gtest.h>

#include "support/board_picture.h"
#include "support/engine_fixture.h"

namespace tavro::testing {
namespace {

// Yellow four vanish; the red then meets three reds; then four greens.
// The first link erases `yellows` balls.
Board threeLinkChain(int yellows) {
  // Once four yellows vanish, the red above them drops from row 4 to row 0, beside three reds in
  // column 1. When those go, two loose greens land next to the pair in column 2. Any value other
  // than 4 selects the picture with five yellows, which chains the same way.
  if (yellows == 4) {
    return boardFromPicture({
        "G . . . . .",
        "R . . . . .",
        "Y G . . . .",
        "Y R . . . .",
        "Y R G . . .",
        "Y R G . . .",
    });
  }
  return boardFromPicture({
      "G . . . . .",
      "R . . . . .",
      "Y . . . . .",
      "Y G . . . .",
      "Y R . . . .",
      "Y R G . . .",
      "Y R G . . .",
  });
}

class ChainLoopTest : public EngineTest {};

TEST_F(ChainLoopTest, DropThatErasesNothingMakesOnePassAndNoPause) {
  state().iField[0] = boardFromPicture({"R . . . . .", "Y . . . . ."});
  // The labels start with leftover text, so the checks can tell a caption that was cleared from
  // one that was never written. Side 0's power is shown at index 1.
  screen.setCaption(Ctl::lblPower, 1, "042");
  screen.setCaption(Ctl::lblRensaCount, 0, "3");
  screen.setCaption(Ctl::lblRensaCountMain, 0, "3");
  screen.setCaption(Ctl::lblRensa, 0, "TAVRO!");
  engine.fnDownLoop(0);

  EXPECT_EQ(state().lOtitaKazu[0], 1);
  EXPECT_EQ(screen.caption(Ctl::lblOtitaKazu, 0), "1");
  EXPECT_EQ(pump.waits, 0);
  // This yield belongs to the gravity pass; an erase pass that removes nothing does not yield.
  EXPECT_EQ(pump.yields, 1);
  for (Ctl label : {Ctl::lblRensaCount, Ctl::lblRensaCountMain, Ctl::lblRensa}) {
    EXPECT_TRUE(screen.controlVisible(label, 0));
    EXPECT_EQ(screen.caption(label, 0), "");
  }
  EXPECT_EQ(screen.caption(Ctl::lblPower, 1), "042") << "a drop without a link leaves the power text alone";
  EXPECT_EQ(state().iPowerStock[0], 0);
  EXPECT_EQ(screen.caption(histogramLabel(1), 0), "0");
  EXPECT_EQ(screen.caption(histogramLabel(16), 0), "0");
  EXPECT_EQ(screen.caption(Ctl::lblUdemae, 0), "0");
  EXPECT_EQ(screen.drawing.circles.size(), 2u * 90) << "the gravity pass and the erase pass both redraw";
}

TEST_F(ChainLoopTest, SkillFigureCountsChainsOfUpToSixteenLinks) {
  // Chains of 1 and 16 links count, 3 x 1 + 3 x 16; one of 17 does not.
  state().lRensa[0][1] = 1;
  state().lRensa[0][16] = 1;
  // If these five chains counted, they would add 3 x 17 x 5 = 255 to the sum.
  state().lRensa[0][17] = 5;
  // The drop below raises this to 2, the number of falls that the figure is divided by.
  state().lOtitaKazu[0] = 1;
  state().iField[0] = boardFromPicture({"Y . . . . ."});
  engine.fnDownLoop(0);
  EXPECT_EQ(state().iUdemae[0], 51) << "the skill sum counts chains of 1 to 16 links: 3 x 1 + 3 x 16";
  EXPECT_EQ(screen.caption(Ctl::lblUdemae, 0), "510") << "51 / (2 / 2) * 10";
  EXPECT_EQ(screen.caption(histogramLabel(1), 0), "1");
  EXPECT_EQ(screen.caption(histogramLabel(16), 0), "1") << "the label of the longest chain shown";
  EXPECT_EQ(state().lRensa[0][17], 5);
}

TEST_F(ChainLoopTest, PowerTextShowsTheStockPlusTheChainsPower) {
  // The chain must add to this stock, not replace it. The first link, of four balls, earns nothing
  // and the second earns 3, so 4 becomes 7.
  state().iPowerStock[0] = 4;
  state().iField[0] = boardFromPicture({
      "R . . . . .",
      "Y . . . . .",
      "Y R . . . .",
      "Y R . . . .",
      "Y R . . . .",
  });
  engine.fnDownLoop(0);
  EXPECT_EQ(state().iRensaCount[0], 2);
  EXPECT_EQ(screen.caption(Ctl::lblPower, 1), "007");
  EXPECT_EQ(state().iPowerStock[0], 7);
}

TEST_F(ChainLoopTest, YieldsFollowEachGravityPassAndEachErasePassThatRemovedBalls) {
  state().iField[0] = threeLinkChain(4);
  struct Seen {
    bool wait;
    // Row 4 of column 0 holds the red that rests on the four yellows; it shows whether gravity has
    // run since the erase.
    BallCode bottomLeft, fifthRowLeft;
  };
  std::vector<Seen> seen;
  int yieldsBefore = 0;
  pump.onYield = [&] {
    // The callback runs for waits as well as plain yields, but only a plain yield moves
    // pump.yields, so an unchanged count means a wait. The first call sees 1 against 0.
    const bool wait = pump.yields == yieldsBefore;
    yieldsBefore = pump.yields;
    seen.push_back({wait, state().iField[0][cellIndex(0, 0)], state().iField[0][cellIndex(4, 0)]});
  };
  engine.fnDownLoop(0);
  ASSERT_GE(seen.size(), 3u);
  EXPECT_FALSE(seen[0].wait);
  EXPECT_EQ(seen[0].bottomLeft, kYellow) << "after the first gravity pass: the group still stands";
  EXPECT_FALSE(seen[1].wait);
  EXPECT_EQ(seen[1].bottomLeft, kNoBall) << "after the erase pass: the yellows are gone";
  EXPECT_EQ(seen[1].fifthRowLeft, kRed) << "and the red has not fallen yet";
  EXPECT_TRUE(seen[2].wait) << "then the pause";
  EXPECT_FALSE(seen.back().wait) << "the last, empty erase pass is followed by nothing";
  EXPECT_EQ(seen.back().bottomLeft, kNoBall);
}

TEST_F(ChainLoopTest, PauseWaitsAgainUntilTwoTenthsHavePassed) {
  // Events wake each wait after 0.05 s; the pause goes back to waiting.
  pump.waitSlice = 0.05;
  state().iField[0] = threeLinkChain(4);
  engine.fnDownLoop(0);
  // Three links make three pauses, and each needs four waits of 0.05 s to reach 0.2 s.
  EXPECT_EQ(pump.waits, 3 * 4);
  EXPECT_GE(clock.now(), 0.6);
}

TEST_F(ChainLoopTest, ThreeLinksEarnSixOrSevenByTheFirstLinksSize) {
  // Links two and three earn 3 each; a first link of four adds nothing and one of five adds 1.
  for (auto [yellows, power] : {std::pair{4, 6}, std::pair{5, 7}}) {
    // Both rounds share one fixture. Without this reset the second would add its power and falls
    // to those of the first.
    state() = MatchState{};
    pump.waits = 0;
    state().iField[0] = threeLinkChain(yellows);
    engine.fnDownLoop(0);

    EXPECT_EQ(state().iRensaCount[0], 3) << yellows;
    EXPECT_EQ(state().iPowerStock[0], power) << yellows;
    EXPECT_EQ(screen.caption(Ctl::lblPower, 1), "00" + std::to_string(power));
    EXPECT_EQ(screen.caption(Ctl::lblRensaCount, 0), "3");
    EXPECT_EQ(screen.caption(Ctl::lblRensaCountMain, 0), "3");
    EXPECT_EQ(screen.caption(Ctl::lblRensa, 0), "TAVRO!");
    EXPECT_EQ(state().lOtitaKazu[0], 4) << "three links make four gravity passes";
    EXPECT_EQ(pump.waits, 3) << "one pause after each link, none after the last pass";
    EXPECT_EQ(state().lRensa[0][3], 1);
    EXPECT_EQ(screen.caption(histogramLabel(3), 0), "1");
    EXPECT_BOARD(state().iField[0], Board{}) << "the whole chain vanished";
  }
}

TEST_F(ChainLoopTest, EachPauseLastsTwoTenthsOnTheClockAndProcessesEvents) {
  state().iField[0] = threeLinkChain(4);
  engine.fnDownLoop(0);
  EXPECT_NEAR(pump.waited, 0.6, 1e-9);
  // The clock agrees with the time spent waiting, so only the pauses take time in a chain.
  EXPECT_NEAR(clock.now(), 0.6, 1e-5);
  // After each gravity pass and after each erase pass that removed balls.
  EXPECT_EQ(pump.yields, 4 + 3);
}

TEST_F(ChainLoopTest, PowerTextGrowsLinkByLinkOnTheOpponentsSide) {
  state().iField[0] = threeLinkChain(4);
  std::vector<std::string> shown;
  pump.onYield = [&] {
    // Callbacks before the first repaint are passed over, so the first text recorded is the one
    // set by link two.
    if (!screen.repaints.empty()) shown.push_back(screen.caption(Ctl::lblPower, 1));
  };
  engine.fnDownLoop(0);
  ASSERT_EQ(screen.repaints.size(), 2u) << "the first link of four earns nothing and repaints nothing";
  EXPECT_EQ(screen.repaints[0], (FakeScreen::Key{Ctl::lblPower, 1}));
  ASSERT_FALSE(shown.empty()) << "no yield came after the first power update";
  EXPECT_EQ(shown.front(), "003");
  EXPECT_EQ(screen.caption(Ctl::lblPower, 1), "006");
}

TEST_F(ChainLoopTest, NestedTurnOfTheOtherSideEmptiesTheStockMidChain) {
  state().iField[0] = threeLinkChain(4);
  // The first link of four earns nothing, so the stock is still 5 when the other side takes its
  // turn.
  state().iPowerStock[0] = 5;
  // Board 1's garbage: yellow shells from the bottom row up.
  for (int slot = 1; slot <= kPlayingCells; ++slot) {
    state().attack[1].iAttackKoma[slot] = 6;
    state().attack[1].iAttackKomaNo[slot] = static_cast<std::int16_t>(slot - 1);
  }
  // The pair goes to column 5, clear of garbage cells 0 to 4, and neither ball is a yellow shell,
  // so the count below sees garbage alone.
  state().iNowKoma[1] = {kRed, kBlue};
  state().iKomaPos[1] = 5;
  state().bVertical[1] = true;
  bool nestedDone = false;
  pump.onYield = [&] {
    // The other side drops during the first pause of this chain.
    if (!nestedDone && state().iRensaCount[0] == 1 && pump.waits == 1) {
      // Set before the call, so a callback raised during the nested turn cannot start another one.
      nestedDone = true;
      engine.fnKomaDown(1);
    }
  };
  engine.fnDownLoop(0);

  ASSERT_TRUE(nestedDone);
  int garbage = 0;
  for (BallCode c : state().iField[1]) garbage += c == 6;
  EXPECT_EQ(garbage, 5) << "the stock of 5 fell on board 1";
  EXPECT_EQ(screen.caption(Ctl::lblPower, 1), "006") << "only this chain's power after the fall";
  // Links two and three add 3 each to the emptied stock. A result of 11 would mean that the 5 had
  // been carried across the nested turn.
  EXPECT_EQ(state().iPowerStock[0], 6) << "the stock holds exactly this drop's power";
}

TEST(PowerText, ShowsTheLastThreeDigits) {
  const std::pair<int, const char*> cases[] = {
      {0, "000"}, {7, "007"}, {42, "042"}, {517, "517"}, {1234, "234"}};
  for (auto [value, text] : cases) EXPECT_EQ(powerText(value), text) << value;
}

TEST(SkillFigure, RoundsHalvesToEven) {
  struct Case {
    int sum, falls, figure;
  };
  // The figure is sum / (falls / 2) x 10. A sum of 3 over 8 falls gives 7.5, which goes to 8; over
  // 24 falls it gives 2.5, which goes to 2, where rounding halves up would give 3.
  const Case cases[] = {{3, 2, 30}, {3, 8, 8}, {3, 24, 2}, {0, 5, 0}};
  for (const Case& c : cases) EXPECT_EQ(skillFigure(c.sum, c.falls), c.figure) << c.sum << "/" << c.falls;
}

}  // namespace
}  // namespace tavro::testing
