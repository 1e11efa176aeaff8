// Tests of the board rules: gravity, linking, erasing with the crack, white
// and black balls, the garbage walk and the game-over condition.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <map>
#include <random>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "match/board_rules.h"
#include "support/board_picture.h"

namespace tavro::testing {
namespace {

// ---------------------------------------------------------------- gravity

struct ColumnCase {
  const char* name;
  std::vector<BallCode> bottomUp;  // rows 0 upwards; missing rows are empty
  std::vector<BallCode> expected;
};

const ColumnCase kColumnCases[] = {
    {"lone ball in row 14 reaches row 0", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2}, {2}},
    {"A gap B gap gap C", {1, 0, 2, 0, 0, 3}, {1, 2, 3}},
    {"already compact", {4, 9, 14, 5}, {4, 9, 14, 5}},
    {"full column",
     {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 1},
     {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 1}},
    // Thirteen balls at the bottom and one in row 14 over an empty row 13:
    // the last of the fourteen passes is the one that closes the gap.
    {"row 14 over an empty row 13",
     {1, 2, 3, 4, 1, 2, 3, 4, 1, 2, 3, 4, 1, 0, 9},
     {1, 2, 3, 4, 1, 2, 3, 4, 1, 2, 3, 4, 1, 9}},
    {"every other row", {0, 1, 0, 2, 0, 3, 0, 4, 0, 5, 0, 6, 0, 7, 0}, {1, 2, 3, 4, 5, 6, 7}},
    {"gaps at the bottom, order kept", {0, 0, 0, 11, 6, 0, 1, 10, 0, 0, 0, 0, 0, 0, 8}, {11, 6, 1, 10, 8}},
};

TEST(CompactColumns, EveryColumnCompactsInOrder) {
  for (const ColumnCase& c : kColumnCases) {
    for (int column = 0; column < kColumns; ++column) {
      Board board{};
      for (std::size_t r = 0; r < c.bottomUp.size(); ++r)
        board[cellIndex(static_cast<int>(r), column)] = c.bottomUp[r];
      Board expected{};
      for (std::size_t r = 0; r < c.expected.size(); ++r) {
        expected[cellIndex(static_cast<int>(r), column)] = c.expected[r];
      }
      compactColumns(board);
      EXPECT_BOARD(board, expected) << c.name << ", column " << column;
    }
  }
}

// Garbage hangs above holes until the next pass; then it comes down with
// everything else, and nothing moves sideways.
TEST(CompactColumns, GarbageAboveHolesComesDown) {
  // Row 12 holds garbage laid in the air.
  Board board = boardRows({{12, "y E r . e 12"}, {2, "Y . . . . ."}, {0, "R . B . . G"}});
  compactColumns(board);
  EXPECT_BOARD(board, boardFromPicture({
                          "y . . . . .",
                          "Y . r . . 12",
                          "R E B . e G",
                      }));
}

// ---------------------------------------------------------------- labelling

struct LabelCase {
  const char* name;
  Board board;
  Board labels;  // expected labels drawn the same way
  std::int16_t next;
};

LinkLabels labelsOf(const Board& board, std::int16_t* next) {
  LinkLabels labels{};
  *next = fnLinkCheck(board, labels);
  return labels;
}

const LabelCase kLabelCases[] = {
    {"empty board", Board{}, Board{}, 1},
    // Cells 0, 6, 12, 13, 14, 8, 2: the lower test of cell 14 merges label
    // 1 into label 2, and label 1 is left unused.
    {"cap of seven", boardFromPicture({"Y Y Y . . .", "Y . Y . . .", "Y . Y . . ."}),
     boardFromPicture({"2 2 2 . . .", "2 . 2 . . .", "2 . 2 . . ."}), 3},
    {"2x2 square", boardFromPicture({"R R . . . .", "R R . . . ."}),
     boardFromPicture({"1 1 . . . .", "1 1 . . . ."}), 2},
    {"U opening upwards", boardFromPicture({"G . G . . .", "G . G . . .", "G G G . . ."}),
     boardFromPicture({"1 . 1 . . .", "1 . 1 . . .", "1 1 1 . . ."}), 2},
    {"ring", boardFromPicture({"B B B . . .", "B . B . . .", "B B B . . ."}),
     boardFromPicture({"1 1 1 . . .", "1 . 1 . . .", "1 1 1 . . ."}), 2},
    {"spiral", boardFromPicture({"Y Y Y Y Y .", "Y . . . Y .", "Y Y Y . Y .", ". . . . Y .", "Y Y Y Y Y ."}),
     boardFromPicture({"1 1 1 1 1 .", "1 . . . 1 .", "1 1 1 . 1 .", ". . . . 1 .", "1 1 1 1 1 ."}), 3},
    // Three teeth joined on top: two merges in a row, each rewriting cells
    // far from the one being looked at.
    {"comb opening downwards", boardFromPicture({"R R R R R .", "R . R . R .", "R . R . R ."}),
     boardFromPicture({"3 3 3 3 3 .", "3 . 3 . 3 .", "3 . 3 . 3 ."}), 4},
    {"diagonal contact does not join", boardFromPicture({". Y . . . .", "Y . . . . ."}), Board{}, 1},
    {"cells 5 and 6 are in different rows", boardFromPicture({"Y . . . . .", ". . . . . Y"}), Board{}, 1},
    {"cells 11 and 12 likewise", boardFromPicture({"Y . . . . .", ". . . . . Y", ". . . . . ."}), Board{}, 1},
    {"cells 5 and 11 join", boardFromPicture({". . . . . Y", ". . . . . Y"}),
     boardFromPicture({". . . . . 1", ". . . . . 1"}), 2},
    // Plain and shell of one colour differ, so do shell and super shell;
    // layered balls still group with their own code.
    {"only equal codes link", boardFromPicture({"Y y 11 . E e", "y Y 11 . E e"}),
     boardFromPicture({". . 1 . 2 3", ". . 1 . 2 3"}), 4},
    {"entry rows link like any other",
     boardRows({{14, "G G . . . B"}, {13, ". . . . . B"}, {12, ". . . . . B"}}),
     boardRows({{14, "2 2 . . . 1"}, {13, ". . . . . 1"}, {12, ". . . . . 1"}}), 3},
};

TEST(LinkCheck, ShapesGetExactLabels) {
  for (const LabelCase& c : kLabelCases) {
    std::int16_t next = 0;
    const LinkLabels labels = labelsOf(c.board, &next);
    EXPECT_EQ(labels, c.labels) << c.name << describe(labels);
    EXPECT_EQ(next, c.next) << c.name;
  }
}

// Horizontal pairs whose colours alternate so that no two pairs touch with
// one code: the most labels a board can take.
Board pairTiling() {
  Board board{};
  for (int row = 0; row < kRows; ++row) {
    for (int pair = 0; pair < 3; ++pair) {
      const BallCode code = (row + pair) % 2 == 0 ? kYellow : kRed;
      board[cellIndex(row, 2 * pair)] = board[cellIndex(row, 2 * pair + 1)] = code;
    }
  }
  return board;
}

TEST(LinkCheck, PairTilingIssuesFortyFiveLabels) {
  std::int16_t next = 0;
  const LinkLabels labels = labelsOf(pairTiling(), &next);
  EXPECT_EQ(next, 46);
  for (int row = 0; row < kRows; ++row) {
    for (int pair = 0; pair < 3; ++pair) {
      const int label = 3 * row + pair + 1;
      EXPECT_EQ(labels[cellIndex(row, 2 * pair)], label) << "row " << row << " pair " << pair;
      EXPECT_EQ(labels[cellIndex(row, 2 * pair + 1)], label) << "row " << row << " pair " << pair;
    }
  }
}

TEST(KomaKesi, PairTilingVanishesWholeWithVanishCountTwo) {
  Board board = pairTiling();
  LinkLabels labels{};
  EXPECT_EQ(fnKomaKesi(board, 2, labels), 90);
  EXPECT_BOARD(board, Board{});
}

// ---------------------------------------------------------------- erasing

TEST(KomaKesi, EmptyBoardErasesNothing) {
  Board board{};
  LinkLabels labels{};
  EXPECT_EQ(fnKomaKesi(board, 4, labels), 0);
  EXPECT_BOARD(board, Board{});
}

// A group of exactly the vanish count goes; one ball fewer stays.
TEST(KomaKesi, GroupOfTheVanishCountGoesOneSmallerStays) {
  for (std::int16_t vanish = 2; vanish <= 5; ++vanish) {
    Board board{};
    for (int c = 0; c < vanish; ++c) board[cellIndex(0, c)] = kYellow;
    for (int c = 0; c < vanish - 1; ++c) board[cellIndex(2, c)] = kRed;
    Board expected{};
    for (int c = 0; c < vanish - 1; ++c) expected[cellIndex(2, c)] = kRed;
    LinkLabels labels{};
    EXPECT_EQ(fnKomaKesi(board, vanish, labels), vanish) << "vanish count " << vanish;
    EXPECT_BOARD(board, expected) << "vanish count " << vanish;
  }
}

struct EraseCase {
  const char* name;
  Board before;
  std::int16_t vanish;
  std::int16_t erased;
  Board after;
};

const EraseCase kEraseCases[] = {
    {"vanish count 2: every orthogonal pair, no diagonal one",
     boardFromPicture({"G . . . B .", "G . Y . . B", "R R . Y . ."}), 2, 4,
     boardFromPicture({". . . . B .", ". . Y . . B", ". . . Y . ."})},
    {"two separate groups of one colour sum",
     boardFromPicture({". . . . . Y", ". . . . . Y", "R R R . . Y", ". . . . . Y", "Y Y Y Y . ."}), 4, 8,
     boardRows({{2, "R R R . . ."}})},
    {"cap of seven", boardFromPicture({"Y Y Y . . .", "Y . Y . . .", "Y . Y . . ."}), 4, 7, Board{}},
    {"shell beside three plain, vanish 4", boardFromPicture({"Y Y Y y . ."}), 4, 0,
     boardFromPicture({"Y Y Y y . ."})},
    // The shell is cracked to plain yellow but its group was counted before.
    {"shell beside three plain, vanish 3", boardFromPicture({"Y Y Y y . ."}), 3, 3,
     boardFromPicture({". . . Y . ."})},
    {"row 12 cracks row 13", boardRows({{13, "r . . . . ."}, {12, "Y Y . . . ."}}), 2, 2,
     boardRows({{13, "R . . . . ."}})},
    {"row 13 cracks row 14", boardRows({{14, ". e . . . ."}, {13, "G G . . . ."}}), 2, 2,
     boardRows({{14, ". E . . . ."}})},
    {"groups in the entry rows erase",
     boardRows({{14, "G G G G . B"}, {13, ". . . . . B"}, {12, ". . . . . B"}, {11, ". . . . . B"}}), 4, 8,
     Board{}},
    // Cell 89 looks only down and left; cell 84 would be the wrap to its right.
    {"cell 89", boardRows({{14, "y . . . E Y"}, {13, ". . . . . Y"}, {12, ". . . . . e"}}), 2, 2,
     boardRows({{14, "y . . . . ."}, {12, ". . . . . E"}})},
    {"column 0 cracks nothing in column 5 of the row below",
     boardFromPicture({"Y . . . . .", "Y . . . . b", "e . . . . r"}), 2, 2,
     boardFromPicture({". . . . . .", ". . . . . b", "E . . . . r"})},
    {"column 5 cracks nothing in column 0 of the row above",
     boardFromPicture({"g . . . . .", "g . . . . Y", ". . . . . Y", ". . . . . e"}), 2, 2,
     boardFromPicture({"g . . . . .", "g . . . . .", ". . . . . .", ". . . . . E"})},
    // Nothing below row 0 is read (an index below 0 would be).
    {"row 0 has nothing below", boardFromPicture({"e r . . . .", "B B . . . ."}), 2, 2,
     boardFromPicture({"E R . . . .", ". . . . . ."})},
};

TEST(KomaKesi, Cases) {
  for (const EraseCase& c : kEraseCases) {
    Board board = c.before;
    LinkLabels labels{};
    EXPECT_EQ(fnKomaKesi(board, c.vanish, labels), c.erased) << c.name;
    EXPECT_BOARD(board, c.after) << c.name;
  }
}

TEST(KomaKesi, LayeredGroupsNeverVanish) {
  for (BallCode code = 5; code <= 14; ++code) {
    Board board{};  // rows 0 to 2 full of one layered code
    for (int cell = 0; cell < 3 * kColumns; ++cell) board[cell] = code;
    const Board before = board;
    LinkLabels labels{};
    EXPECT_EQ(fnKomaKesi(board, 2, labels), 0) << "code " << code;
    EXPECT_BOARD(board, before) << "code " << code;
  }
}

// A ball with k erased orthogonal neighbours loses as many layers as it
// has, but no more than k; a plain one is never touched.
TEST(KomaKesi, CrackTakesOneLayerPerErasedNeighbour) {
  struct Layout {
    int touching;
    Board board;  // the cell under test is drawn empty
    int cell;
    std::int16_t erased;
  };
  const Layout layouts[] = {
      {1, boardFromPicture({"Y Y . . . ."}), 2, 2},
      {2, boardFromPicture({"Y . Y . . .", "Y . Y . . ."}), 1, 4},
      {3, boardFromPicture({"Y . Y . . .", "Y Y Y . . ."}), 7, 5},
  };
  // code -> result with 1, 2 and 3 erased neighbours
  const std::map<BallCode, std::vector<BallCode>> results = {
      {5, {0, 0, 0}},     // empty ball: gone at the first
      {6, {1, 1, 1}},     // shell: plain at the first, then left alone
      {8, {3, 3, 3}},     //
      {10, {5, 0, 0}},    // super empty: empty ball, then gone
      {11, {6, 1, 1}},    // super shell: shell, then plain
      {14, {9, 4, 4}},    //
      {kRed, {2, 2, 2}},  // plain of another colour: untouched
  };
  for (const Layout& layout : layouts) {
    for (const auto& [code, after] : results) {
      Board board = layout.board;
      board[layout.cell] = code;
      LinkLabels labels{};
      EXPECT_EQ(fnKomaKesi(board, 2, labels), layout.erased) << "code " << code << ", " << layout.touching;
      EXPECT_EQ(board[layout.cell], after[static_cast<std::size_t>(layout.touching - 1)])
          << "code " << code << " beside " << layout.touching << " erased balls";
    }
  }
}

TEST(ShellCheck, LooksOnlyAtTheFourGuardedNeighbours) {
  const std::map<int, std::set<int>> cases = {
      {0, {6, 1}},        {5, {11, 4}},   {6, {12, 0, 7}}, {11, {17, 5, 10}}, {43, {49, 37, 44, 42}},
      {77, {83, 71, 76}}, {84, {78, 85}}, {89, {83, 88}},
  };
  for (const auto& [cell, expected] : cases) {
    Board board = filledWith(kSuperEmptyBall);
    fnShellCheck(board, cell);
    std::set<int> changed;
    for (int i = 0; i < kCells; ++i) {
      if (board[i] != kSuperEmptyBall) {
        changed.insert(i);
        EXPECT_EQ(board[i], kEmptyBall) << "cell " << i;
      }
    }
    EXPECT_EQ(changed, expected) << "crack around cell " << cell;
  }
}

// The one scratch array serves both boards, so a pass must not trust what
// the previous pass left in it.
TEST(KomaKesi, LeftoverLabelsDoNotMatter) {
  const Board before = boardFromPicture({"Y R . . . .", "Y R R . . .", "Y Y R G G ."});
  Board fresh = before;
  LinkLabels clean{};
  const std::int16_t expected = fnKomaKesi(fresh, 4, clean);

  Board reused = before;
  LinkLabels dirty;
  dirty.fill(7);
  EXPECT_EQ(fnKomaKesi(reused, 4, dirty), expected);
  EXPECT_EQ(expected, 8);
  EXPECT_BOARD(reused, fresh);
}

// ---------------------------------------------------------------- random boards against a flood fill

// Orthogonal groups of one code found by a plain flood fill: component id
// per cell (-1 for an empty cell) and the size of each component.
struct Components {
  std::array<int, kCells> id{};
  std::vector<int> size;
};

Components floodFill(const Board& board) {
  Components out;
  out.id.fill(-1);
  for (int start = 0; start < kCells; ++start) {
    if (board[start] == kNoBall || out.id[start] != -1) continue;
    const int id = static_cast<int>(out.size.size());
    out.size.push_back(0);
    std::vector<int> stack{start};
    out.id[start] = id;
    while (!stack.empty()) {
      const int cell = stack.back();
      stack.pop_back();
      ++out.size.back();
      const int row = rowOf(cell), column = columnOf(cell);
      const std::pair<int, int> steps[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
      for (const auto& [dr, dc] : steps) {
        const int r = row + dr, c = column + dc;
        if (r < 0 || r >= kRows || c < 0 || c >= kColumns) continue;
        const int n = cellIndex(r, c);
        if (out.id[n] == -1 && board[n] == board[cell]) {
          out.id[n] = id;
          stack.push_back(n);
        }
      }
    }
  }
  return out;
}

Board randomBoard(std::mt19937& rng) {
  // Few codes, many of them equal, so groups of every shape turn up.
  static const BallCode codes[] = {0, 0, 1, 1, 2, 5, 6, 10, 11};
  std::uniform_int_distribution<int> pick(0, static_cast<int>(std::size(codes)) - 1);
  Board board;
  for (BallCode& cell : board) cell = codes[pick(rng)];
  return board;
}

TEST(LinkCheck, RandomBoardsMatchAFloodFill) {
  std::mt19937 rng(20240601);
  for (int round = 0; round < 3000; ++round) {
    const Board board = randomBoard(rng);
    std::int16_t next = 0;
    const LinkLabels labels = labelsOf(board, &next);
    const Components groups = floodFill(board);
    ASSERT_LE(next, 46) << "at most 45 labels are issued";
    std::map<int, int> labelOfGroup;
    std::map<int, int> groupOfLabel;
    for (int i = 0; i < kCells; ++i) {
      const bool grouped = groups.id[i] >= 0 && groups.size[static_cast<std::size_t>(groups.id[i])] >= 2;
      ASSERT_EQ(labels[i] != 0, grouped) << "cell " << i << picture(board);
      if (!grouped) continue;
      ASSERT_LT(labels[i], next);
      const auto [g, newGroup] = labelOfGroup.emplace(groups.id[i], labels[i]);
      ASSERT_EQ(g->second, labels[i]) << "one group, two labels" << picture(board);
      const auto [l, newLabel] = groupOfLabel.emplace(labels[i], groups.id[i]);
      ASSERT_EQ(l->second, groups.id[i]) << "two groups, one label" << picture(board);
    }
  }
}

TEST(KomaKesi, RandomBoardsMatchTheVanishAndCrackRules) {
  std::mt19937 rng(7);
  for (int round = 0; round < 3000; ++round) {
    const Board before = randomBoard(rng);
    const std::int16_t vanish = static_cast<std::int16_t>(2 + round % 4);
    const Components groups = floodFill(before);

    std::array<bool, kCells> erased{};
    int erasedCount = 0;
    for (int i = 0; i < kCells; ++i) {
      if (isPlainBall(before[i]) && groups.size[static_cast<std::size_t>(groups.id[i])] >= vanish) {
        erased[i] = true;
        ++erasedCount;
      }
    }
    Board expected = before;
    for (int i = 0; i < kCells; ++i) {
      if (erased[i]) {
        expected[i] = kNoBall;
        continue;
      }
      int touching = 0;
      const int row = rowOf(i), column = columnOf(i);
      if (row < kRows - 1 && erased[i + 6]) ++touching;
      if (row > 0 && erased[i - 6]) ++touching;
      if (column < kColumns - 1 && erased[i + 1]) ++touching;
      if (column > 0 && erased[i - 1]) ++touching;
      // Each vanishing neighbour takes one layer: a layered ball steps down
      // five codes, anything else stays.
      for (int k = 0; k < touching; ++k) {
        if (isLayeredBall(expected[i])) expected[i] = static_cast<BallCode>(expected[i] - kLayerStep);
      }
    }

    Board board = before;
    LinkLabels labels{};
    ASSERT_EQ(fnKomaKesi(board, vanish, labels), erasedCount) << picture(before);
    ASSERT_BOARD(board, expected) << "vanish " << vanish << ", from" << picture(before);
  }
}

}  // namespace
}  // namespace tavro::testing
