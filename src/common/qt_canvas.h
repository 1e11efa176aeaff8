// Canvas that draws into an off-screen picture kept by the window, so a
// covered and uncovered window shows its discs again.
#pragma once

#include <QImage>
#include <QPainter>
#include <functional>
#include <memory>

#include "common/canvas.h"

namespace tavro {

class QImageCanvas final : public Canvas {
 public:
  // A transparent ARGB picture of the given size; onChange is called after
  // every drawing call (the window schedules a repaint there).
  QImageCanvas(int width, int height, std::function<void()> onChange = {});
  ~QImageCanvas() override;

  void setForeColor(Rgb colour) override;
  void setFillColor(Rgb colour) override;
  void circle(int x, int y, int radius) override;
  void line(int x1, int y1, int x2, int y2) override;

  // Finishes pending painting and gives the picture, for paintEvent and tests.
  const QImage& image();
  void clear();

 private:
  QPainter& painter();
  QImage image_;
  std::unique_ptr<QPainter> painter_;
  QColor fore_{Qt::black};
  QColor fill_{Qt::black};
  std::function<void()> onChange_;
};

}  // namespace tavro
