// The colour table: one colour per ball code, and the white of the rings.
#include <gtest/gtest.h>

#include <utility>

#include "common/colour.h"
#include "support/ball_colours.h"

namespace tavro::testing {
namespace {

TEST(ColourTable, HoldsTheColourOfEveryCodeAndTheRingWhite) {
  // Codes of one ball colour share it, whatever their layers.
  const std::pair<int, Rgb> table[] = {
      {0, rgb::black},  {1, rgb::yellow},  {2, rgb::red},    {3, rgb::green},  {4, rgb::blue},
      {5, rgb::black},  {6, rgb::yellow},  {7, rgb::red},    {8, rgb::green},  {9, rgb::blue},
      {10, rgb::black}, {11, rgb::yellow}, {12, rgb::red},   {13, rgb::green}, {14, rgb::blue},
      {15, rgb::white}, {16, rgb::grey},   {17, rgb::white},
  };
  ASSERT_EQ(lColor.size(), std::size(table));
  for (auto [index, colour] : table)
    EXPECT_EQ(lColor[static_cast<std::size_t>(index)], colour) << "lColor(" << index << ")";
}

}  // namespace
}  // namespace tavro::testing
