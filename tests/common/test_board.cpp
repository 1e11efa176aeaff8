// Tests of the ball classes and the neighbour rule.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <vector>

#include "common/ball.h"
#include "common/board.h"

namespace tavro {
namespace {

// Every code a cell can hold and the class it belongs to.
struct CodeCase {
  BallCode code;
  bool plain;
  bool layered;
};

constexpr CodeCase kCodeTable[] = {
    {0, false, false},   // empty cell
    {1, true, false},    // plain yellow
    {2, true, false},    //
    {3, true, false},    //
    {4, true, false},    // plain blue
    {5, false, true},    // empty ball
    {6, false, true},    // yellow shell
    {7, false, true},    //
    {8, false, true},    //
    {9, false, true},    //
    {10, false, true},   // super empty
    {11, false, true},   // super shell
    {12, false, true},   //
    {13, false, true},   //
    {14, false, true},   //
    {15, false, false},  // white ball
    {16, false, false},  // black ball
};

TEST(BallClass, PlainAndLayeredForEveryCode) {
  for (const CodeCase& c : kCodeTable) {
    EXPECT_EQ(isPlainBall(c.code), c.plain) << "plain test of " << c.code;
    EXPECT_EQ(isLayeredBall(c.code), c.layered) << "layered test of " << c.code;
  }
}

std::vector<int> neighbours(int cell, int count) {
  std::vector<int> out;
  forEachNeighbour(cell, count, [&](int n) { out.push_back(n); });
  return out;
}

struct NeighbourCase {
  int cell;
  std::vector<int> all;  // in the order up, down, right, left, up-right, up-left, down-right, down-left
  std::vector<int> orthogonal;  // the first four of those that exist
};

// Grid picture of the cells named below (row 14 top, row 0 bottom):
//   84 85 .. 89
//   78 .. .. 83
//   72 .. .. 77
//   ...
//   6  7  .. 11
//   0  1  .. 5
const NeighbourCase kNeighbourCases[] = {
    {0, {6, 1, 7}, {6, 1}},                                    // bottom-left corner
    {5, {11, 4, 10}, {11, 4}},                                 // bottom-right corner: 6 is the next row
    {6, {12, 0, 7, 13, 1}, {12, 0, 7}},                        // column 0: 5 is the previous row
    {11, {17, 5, 10, 16, 4}, {17, 5, 10}},                     // column 5: 12 is the next row
    {43, {49, 37, 44, 42, 50, 48, 38, 36}, {49, 37, 44, 42}},  // inside: all eight
    {72, {78, 66, 73, 79, 67}, {78, 66, 73}},                  // row 12 reaches into row 13
    {83, {89, 77, 82, 88, 76}, {89, 77, 82}},                  // row 13, column 5
    {84, {78, 85, 79}, {78, 85}},                              // top-left corner
    {89, {83, 88, 82}, {83, 88}},                              // top-right corner
};

TEST(NeighbourRule, NamedCellsInOrder) {
  for (const NeighbourCase& c : kNeighbourCases) {
    EXPECT_EQ(neighbours(c.cell, kAllNeighbours), c.all) << "cell " << c.cell;
    EXPECT_EQ(neighbours(c.cell, kOrthogonalNeighbours), c.orthogonal) << "cell " << c.cell;
  }
}

// Over the whole board the guards give exactly the cells one step away in
// row and column, never a wrap into another row and never an index off
// the board.
TEST(NeighbourRule, EveryCellGetsExactlyItsGridNeighbours) {
  for (int k = 0; k < kCells; ++k) {
    std::vector<int> expected;
    for (int n = 0; n < kCells; ++n) {
      const int dr = std::abs(rowOf(n) - rowOf(k));
      const int dc = std::abs(columnOf(n) - columnOf(k));
      if (n != k && dr <= 1 && dc <= 1) expected.push_back(n);
    }
    std::vector<int> got = neighbours(k, kAllNeighbours);
    std::sort(got.begin(), got.end());
    EXPECT_EQ(got, expected) << "cell " << k;

    std::vector<int> orthogonal = neighbours(k, kOrthogonalNeighbours);
    std::sort(orthogonal.begin(), orthogonal.end());
    std::vector<int> expectedOrthogonal;
    std::copy_if(expected.begin(), expected.end(), std::back_inserter(expectedOrthogonal),
                 [&](int n) { return rowOf(n) == rowOf(k) || columnOf(n) == columnOf(k); });
    EXPECT_EQ(orthogonal, expectedOrthogonal) << "cell " << k;
  }
}

}  // namespace
}  // namespace tavro
