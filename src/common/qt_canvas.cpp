// Discs and lines drawn into the window's off-screen picture.
#include "common/qt_canvas.h"

#include <QPen>
#include <utility>

namespace tavro {

namespace {

QColor toQColor(Rgb colour) { return QColor(colour.r, colour.g, colour.b); }

}  // namespace

QImageCanvas::QImageCanvas(int width, int height, std::function<void()> onChange)
    : image_(width, height, QImage::Format_ARGB32_Premultiplied), onChange_(std::move(onChange)) {
  image_.fill(Qt::transparent);
}

// The painter must let go of the picture before the picture goes.
QImageCanvas::~QImageCanvas() { painter_.reset(); }

void QImageCanvas::setForeColor(Rgb colour) {
  fore_ = toQColor(colour);
  if (painter_) painter_->setPen(QPen(fore_, 0));
}

void QImageCanvas::setFillColor(Rgb colour) {
  fill_ = toQColor(colour);
  if (painter_) painter_->setBrush(fill_);
}

void QImageCanvas::circle(int x, int y, int radius) {
  if (image_.isNull()) return;
  // The 1-pixel outline runs through x - radius .. x + radius, so the disc
  // reaches exactly radius pixels from its centre; neighbouring cells 2r
  // apart share their edge column.
  painter().drawEllipse(QPoint(x, y), radius, radius);
  if (onChange_) onChange_();
}

void QImageCanvas::line(int x1, int y1, int x2, int y2) {
  if (image_.isNull()) return;
  painter().drawLine(x1, y1, x2, y2);
  if (onChange_) onChange_();
}

const QImage& QImageCanvas::image() {
  painter_.reset();  // flushes what was drawn
  return image_;
}

void QImageCanvas::clear() {
  painter_.reset();
  image_.fill(Qt::transparent);
  if (onChange_) onChange_();
}

// One painter stays open across drawing calls, since opening one per disc
// would cost more than the disc itself.
QPainter& QImageCanvas::painter() {
  if (!painter_) {
    painter_ = std::make_unique<QPainter>(&image_);
    painter_->setRenderHint(QPainter::Antialiasing, false);
    painter_->setPen(QPen(fore_, 0));  // width 0: a cosmetic one-pixel pen
    painter_->setBrush(fill_);
  }
  return *painter_;
}

}  // namespace tavro
