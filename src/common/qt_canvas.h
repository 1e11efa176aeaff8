// Canvas that draws into an off-screen picture kept by the window, so a
// covered and uncovered window shows its discs again.
#pragma once

#include <QImage>
#include <QPainter>
#include <QRect>
#include <array>
#include <cstddef>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "common/canvas.h"

namespace tavro {

class QImageCanvas final : public Canvas {
 public:
  // A transparent ARGB picture of the given size in pixels, held at `scale`
  // picture pixels per pixel (the screen's device pixel ratio). onChange is
  // called after every drawing call with the rectangle it drew, in pixels.
  QImageCanvas(int width, int height, std::function<void(const QRect&)> onChange = {}, double scale = 1.0);
  ~QImageCanvas() override;

  void setForeColor(Rgb colour) override;
  void setFillColor(Rgb colour) override;
  void circle(int x, int y, int radius) override;
  void line(int x1, int y1, int x2, int y2) override;
  // Each distinct stack is drawn once, with the same circle calls, into a
  // small picture of its own, then copied wherever it is asked for.
  void discs(int x, int y, std::span<const Disc> stack) override;

  // Finishes pending painting and gives the picture (width x height times
  // the scale), for paintEvent and tests.
  const QImage& image();

  // A screen of another density: what was drawn is kept, resampled.
  void setScale(double scale);

 private:
  static constexpr std::size_t kMaxStack = 4;
  // Everything that decides a stack's pixels: the outline colour, the discs
  // in order, and where the centre falls inside a picture pixel.
  struct StampKey {
    Rgb fore;
    std::size_t count = 0;
    std::array<Disc, kMaxStack> stack{};
    double phaseX = 0, phaseY = 0;
    friend bool operator==(const StampKey&, const StampKey&) = default;
  };
  struct StampKeyHash {
    std::size_t operator()(const StampKey& key) const;
  };
  // A run of opaque pixels on one row of a stamp.
  struct Run {
    int row = 0, left = 0, length = 0;
  };
  struct Stamp {
    QImage picture;
    int centre = 0;  // picture pixel that holds the stack's centre
    std::vector<Run> runs;
    bool onlyOpaqueOrClear = true;  // else it is blended by a painter
  };

  QPainter& painter();
  void drawCircle(QPainter& p, QPointF centre, int radius, const QColor& fill) const;
  const Stamp& stampFor(const StampKey& key);
  void lay(const Stamp& stamp, QPoint corner);
  void changed(const QRect& pictureRect);

  int width_, height_;
  double scale_;
  QImage image_;
  std::unique_ptr<QPainter> painter_;
  QColor fore_{Qt::black};
  QColor fill_{Qt::black};
  Rgb foreRgb_{kBlack};
  std::unordered_map<StampKey, Stamp, StampKeyHash> stamps_;
  std::function<void(const QRect&)> onChange_;
};

}  // namespace tavro
