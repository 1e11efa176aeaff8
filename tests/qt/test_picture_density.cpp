// The window's pictures on a high-density screen: discs, rings, the line
// and the plate drawn at the screen's own pixels, not enlarged; and the one
// background picture both windows show.
#include <gtest/gtest.h>

#include <QImage>
#include <QRectF>
#include <string>
#include <utility>
#include <vector>

#include "assets/pictures.h"
#include "common/qt_canvas.h"
#include "match/frm_main_layout.h"
#include "match/frm_main_plate.h"
#include "support/ball_colours.h"

namespace tavro {
namespace {

const std::vector<Disc> kSuperShell = {
    {testing::rgb::white, 10}, {testing::rgb::red, 8}, {testing::rgb::white, 6}, {testing::rgb::red, 4}};

// Aligned 2 x 2 blocks of `area` that hold more than one colour: none when
// a picture is a half-size one enlarged pixel by pixel.
int mixedBlocks(const QImage& picture, QRect area) {
  int mixed = 0;
  for (int y = area.top() & ~1; y + 1 <= area.bottom(); y += 2) {
    for (int x = area.left() & ~1; x + 1 <= area.right(); x += 2) {
      const QRgb c = picture.pixel(x, y);
      mixed +=
          picture.pixel(x + 1, y) != c || picture.pixel(x, y + 1) != c || picture.pixel(x + 1, y + 1) != c;
    }
  }
  return mixed;
}

TEST(PictureDensity, DiscsAndTheLineAreDrawnAtTheScreensPixels) {
  QImageCanvas canvas(60, 40, {}, 2.0);
  ASSERT_EQ(canvas.image().size(), QSize(120, 80));
  canvas.setForeColor(kBlack);
  canvas.discs(20, 20, kSuperShell);
  canvas.line(0, 35, 59, 35);
  const QImage& picture = canvas.image();
  EXPECT_GT(mixedBlocks(picture, QRect(0, 0, 80, 60)), 20) << "the disc edges are as fine as the screen";
  // The line is one pixel wide: two rows of the picture.
  EXPECT_EQ(picture.pixel(50, 70), qRgb(0, 0, 0));
  EXPECT_EQ(picture.pixel(50, 71), qRgb(0, 0, 0));
  EXPECT_EQ(qAlpha(picture.pixel(50, 69)), 0);
  EXPECT_EQ(qAlpha(picture.pixel(50, 72)), 0);
}

// Along the radius each ring shows where it shows at scale 1, read at the
// middle of each pixel.
TEST(PictureDensity, RingsLieWhereTheyLieAtScaleOne) {
  QImageCanvas one(40, 40), two(40, 40, {}, 2.0);
  for (QImageCanvas* c : {&one, &two}) {
    c->setForeColor(kBlack);
    c->discs(20, 20, kSuperShell);
  }
  for (int dx = -11; dx <= 11; ++dx) {
    const int x = 20 + dx;
    EXPECT_EQ(two.image().pixel(2 * x + 1, 41), one.image().pixel(x, 20))
        << "pixel " << dx << " from the centre";
  }
}

// Stacks and single circles give the same pixels at any scale, wherever a
// centre falls inside a picture pixel.
TEST(PictureDensity, StacksAreTheirCirclesAtEveryScale) {
  for (double scale : {2.0, 1.5, 1.25, 3.0}) {
    QImageCanvas stacks(50, 30, {}, scale), straight(50, 30, {}, scale);
    for (QImageCanvas* c : {&stacks, &straight}) c->setForeColor(kBlack);
    for (int x = 0; x <= 50; x += 7) {
      stacks.discs(x, 15 + x % 3, kSuperShell);
      straight.Canvas::discs(x, 15 + x % 3, kSuperShell);
    }
    EXPECT_TRUE(stacks.image() == straight.image()) << "scale " << scale;
  }
}

TEST(PictureDensity, NewScaleKeepsWhatWasDrawn) {
  QImageCanvas canvas(40, 40);
  canvas.setForeColor(kBlack);
  canvas.discs(20, 20, kSuperShell);
  canvas.setScale(2.0);
  ASSERT_EQ(canvas.image().size(), QSize(80, 80));
  EXPECT_EQ(canvas.image().pixel(41, 41), qRgb(255, 0, 0)) << "the core";
  EXPECT_EQ(qAlpha(canvas.image().pixel(2, 2)), 0);
}

// A window moved to a screen of another density draws its next discs at
// that density, not with the pictures made for the old one.
TEST(PictureDensity, StacksDrawnAfterANewScaleTakeTheNewScale) {
  for (auto [from, to] : {std::pair{1.0, 2.0}, std::pair{2.0, 1.0}}) {
    QImageCanvas moved(80, 40, {}, from), fresh(80, 40, {}, to);
    moved.setForeColor(kBlack);
    fresh.setForeColor(kBlack);
    moved.discs(20, 20, kSuperShell);
    moved.setScale(to);
    moved.discs(60, 20, kSuperShell);
    fresh.Canvas::discs(60, 20, kSuperShell);
    const QRect second = QRectF(to * 48, to * 8, to * 25, to * 25).toRect();
    EXPECT_TRUE(moved.image().copy(second) == fresh.image().copy(second))
        << "a stack drawn at scale " << from << " and again at scale " << to << " keeps its old size";
  }
}

TEST(PictureDensity, PlateIsSmoothAndItsBarsSharpAtScaleTwo) {
  const QImage plate = makePlate(2.0);
  ASSERT_EQ(plate.size(), QSize(2 * kMatchClientWidth, 2 * kMatchClientHeight));
  // The plate's face between the boards and the bars, enlarged smoothly.
  const QRect face(2 * 210, 2 * 250, 2 * 100, 2 * 100);
  EXPECT_GT(mixedBlocks(plate, face), face.width() * face.height() / 4 / 10)
      << "the picture is scaled in blocks";
  // Shape1: 210, 1560 twips is pixel (14, 104); its border is one pixel.
  const QRgb border = qRgb(255, 0, 0), fill = qRgb(128, 0, 0);
  EXPECT_EQ(plate.pixel(28, 2 * 150), border);
  EXPECT_EQ(plate.pixel(29, 2 * 150), border);
  EXPECT_EQ(plate.pixel(30, 2 * 150), fill);
}

TEST(PictureDensity, BackgroundPictureIsMadeOnceForBothWindows) {
  EXPECT_EQ(backgroundPicture().cacheKey(), backgroundPicture().cacheKey()) << "made again";
  EXPECT_TRUE(backgroundPicture() == makeBackgroundPicture());
}

}  // namespace
}  // namespace tavro
