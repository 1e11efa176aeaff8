// Discs and lines drawn into the window's off-screen picture, at the
// screen's density.
#include "common/qt_canvas.h"

#include <QPen>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

#include "common/qt_colour.h"

namespace tavro {

namespace {

// More distinct stacks than any board shows; past it the cache starts over.
constexpr std::size_t kMaxStamps = 256;

QSize pictureSize(int width, int height, double scale) {
  if (scale == 1.0) return {width, height};
  return {static_cast<int>(std::ceil(width * scale)), static_cast<int>(std::ceil(height * scale))};
}

// At scale 1 pixel (x, y) is picture pixel (x, y). At any other scale a
// pixel is a square of picture pixels and a circle is drawn over the area
// its pixels would cover at scale 1: centre in the middle of the centre
// pixel, radius half a pixel beyond the outline's pixels.
QPointF pictureCentre(int x, int y, double scale) { return {scale * (x + 0.5), scale * (y + 0.5)}; }

void hashIn(std::size_t& seed, std::size_t value) {
  seed ^= value + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2);
}

std::size_t rgbBits(Rgb c) { return (std::size_t{c.r} << 16) | (std::size_t{c.g} << 8) | c.b; }

}  // namespace

std::size_t QImageCanvas::StampKeyHash::operator()(const StampKey& key) const {
  std::size_t seed = rgbBits(key.fore);
  for (std::size_t i = 0; i < key.count; ++i) {
    hashIn(seed, rgbBits(key.stack[i].fill));
    hashIn(seed, static_cast<std::size_t>(key.stack[i].radius));
  }
  hashIn(seed, std::hash<double>{}(key.phaseX));
  hashIn(seed, std::hash<double>{}(key.phaseY));
  return seed;
}

QImageCanvas::QImageCanvas(int width, int height, std::function<void(const QRect&)> onChange, double scale)
    : width_(width),
      height_(height),
      scale_(scale > 0 ? scale : 1.0),
      image_(pictureSize(width, height, scale_), QImage::Format_ARGB32_Premultiplied),
      onChange_(std::move(onChange)) {
  image_.fill(Qt::transparent);
}

// The painter must let go of the picture before the picture goes.
QImageCanvas::~QImageCanvas() { painter_.reset(); }

void QImageCanvas::setForeColor(Rgb colour) {
  foreRgb_ = colour;
  fore_ = toQColor(colour);
  if (painter_) painter_->setPen(QPen(fore_, 0));
}

void QImageCanvas::setFillColor(Rgb colour) {
  fill_ = toQColor(colour);
  if (painter_) painter_->setBrush(fill_);
}

void QImageCanvas::circle(int x, int y, int radius) {
  if (image_.isNull()) return;
  if (scale_ == 1.0) {
    QPainter& p = painter();
    // The 1-pixel outline runs through x - radius .. x + radius, so the disc
    // reaches exactly radius pixels from its centre; neighbouring cells 2r
    // apart share their edge column.
    p.drawEllipse(QPoint(x, y), radius, radius);
    changed(QRect(x - radius, y - radius, 2 * radius + 1, 2 * radius + 1).normalized());
    return;
  }
  const QPointF c = pictureCentre(x, y, scale_);
  drawCircle(painter(), c, radius, fill_);
  const double reach = scale_ * (std::abs(radius) + 1);
  changed(QRectF(c.x() - reach, c.y() - reach, 2 * reach, 2 * reach).toAlignedRect());
}

void QImageCanvas::drawCircle(QPainter& p, QPointF centre, int radius, const QColor& fill) const {
  if (scale_ == 1.0) {
    p.setPen(QPen(fore_, 0));  // width 0: a cosmetic one-pixel pen
    p.setBrush(fill);
    p.drawEllipse(centre.toPoint(), radius, radius);
    return;
  }
  // The outline is one pixel wide at any scale, like the text's strokes.
  const double outer = scale_ * (radius + 0.5);
  p.setPen(Qt::NoPen);
  p.setBrush(fore_);
  p.drawEllipse(centre, outer, outer);
  if (outer > scale_) {
    p.setBrush(fill);
    p.drawEllipse(centre, outer - scale_, outer - scale_);
  }
}

void QImageCanvas::line(int x1, int y1, int x2, int y2) {
  if (image_.isNull()) return;
  QPainter& p = painter();
  const QRect pixels =
      QRect(QPoint(std::min(x1, x2), std::min(y1, y2)), QPoint(std::max(x1, x2), std::max(y1, y2)));
  if (scale_ == 1.0) {
    p.drawLine(x1, y1, x2, y2);
    changed(pixels);
    return;
  }
  // A band one pixel wide over the pixels the line covers at scale 1.
  p.setPen(QPen(fore_, scale_, Qt::SolidLine, Qt::SquareCap));
  p.drawLine(pictureCentre(x1, y1, scale_), pictureCentre(x2, y2, scale_));
  p.setPen(QPen(fore_, 0));
  const QPointF topLeft = pictureCentre(pixels.left(), pixels.top(), scale_);
  const QPointF bottomRight = pictureCentre(pixels.right(), pixels.bottom(), scale_);
  changed(QRectF(topLeft, bottomRight).adjusted(-scale_, -scale_, scale_, scale_).toAlignedRect());
}

void QImageCanvas::discs(int x, int y, std::span<const Disc> stack) {
  if (image_.isNull() || stack.empty()) return;
  if (stack.size() > kMaxStack) {
    // Opaque discs: drawing the stack in parts gives the same pixels.
    for (std::size_t i = 0; i < stack.size(); i += kMaxStack)
      discs(x, y, stack.subspan(i, std::min(kMaxStack, stack.size() - i)));
    return;
  }
  if (std::any_of(stack.begin(), stack.end(), [](const Disc& d) { return d.radius < 0; })) {
    Canvas::discs(x, y, stack);
    return;
  }
  StampKey key{foreRgb_, stack.size()};
  std::copy(stack.begin(), stack.end(), key.stack.begin());
  int px = x, py = y;
  if (scale_ != 1.0) {
    const QPointF c = pictureCentre(x, y, scale_);
    px = static_cast<int>(std::floor(c.x()));
    py = static_cast<int>(std::floor(c.y()));
    key.phaseX = c.x() - px;
    key.phaseY = c.y() - py;
  }
  const Stamp& stamp = stampFor(key);
  const QPoint corner(px - stamp.centre, py - stamp.centre);
  lay(stamp, corner);
  fill_ = toQColor(stack.back().fill);
  if (painter_) painter_->setBrush(fill_);
  changed(QRect(corner, stamp.picture.size()));
}

const QImageCanvas::Stamp& QImageCanvas::stampFor(const StampKey& key) {
  if (auto it = stamps_.find(key); it != stamps_.end()) return it->second;
  if (stamps_.size() >= kMaxStamps) stamps_.clear();
  int maxRadius = 0;
  for (std::size_t i = 0; i < key.count; ++i) maxRadius = std::max(maxRadius, key.stack[i].radius);
  Stamp stamp;
  // One spare picture pixel all round, so no outline is cut.
  stamp.centre = scale_ == 1.0 ? maxRadius + 1 : static_cast<int>(std::ceil(scale_ * (maxRadius + 0.5))) + 1;
  const int side = 2 * stamp.centre + 1;
  stamp.picture = QImage(side, side, QImage::Format_ARGB32_Premultiplied);
  stamp.picture.fill(Qt::transparent);
  {
    QPainter p(&stamp.picture);
    p.setRenderHint(QPainter::Antialiasing, false);
    const QPointF centre(stamp.centre + key.phaseX, stamp.centre + key.phaseY);
    for (std::size_t i = 0; i < key.count; ++i)
      drawCircle(p, centre, key.stack[i].radius, toQColor(key.stack[i].fill));
  }
  // The discs are opaque, so each row of the stamp is transparent around
  // one run of opaque pixels; the runs are all that need copying.
  for (int row = 0; row < side && stamp.onlyOpaqueOrClear; ++row) {
    const QRgb* line = reinterpret_cast<const QRgb*>(stamp.picture.constScanLine(row));
    for (int x = 0; x < side;) {
      const int alpha = qAlpha(line[x]);
      if (alpha != 0 && alpha != 255) {
        stamp.onlyOpaqueOrClear = false;
        break;
      }
      if (alpha == 0) {
        ++x;
        continue;
      }
      const int left = x;
      while (x < side && qAlpha(line[x]) == 255) ++x;
      stamp.runs.push_back({row, left, x - left});
    }
  }
  return stamps_.emplace(key, std::move(stamp)).first->second;
}

// Lays the stamp over the picture with its top left corner at `corner`, as
// a painter would: opaque pixels replace what was there, clear ones leave
// it. Copying the runs straight into the picture is far cheaper.
void QImageCanvas::lay(const Stamp& stamp, QPoint corner) {
  if (!stamp.onlyOpaqueOrClear) {
    painter().drawImage(corner, stamp.picture);
    return;
  }
  painter_.reset();  // no painter may hold the picture while it is written
  const int width = image_.width(), height = image_.height();
  uchar* bits = image_.bits();
  const qsizetype stride = image_.bytesPerLine();
  for (const Run& run : stamp.runs) {
    const int y = corner.y() + run.row;
    if (y < 0 || y >= height) continue;
    const int from = std::max(0, corner.x() + run.left);
    const int to = std::min(width, corner.x() + run.left + run.length);
    if (from >= to) continue;
    const QRgb* source =
        reinterpret_cast<const QRgb*>(stamp.picture.constScanLine(run.row)) + (from - corner.x());
    std::memcpy(bits + y * stride + from * static_cast<qsizetype>(sizeof(QRgb)), source,
                static_cast<std::size_t>(to - from) * sizeof(QRgb));
  }
}

void QImageCanvas::changed(const QRect& pictureRect) {
  if (!onChange_) return;
  QRect pixels = pictureRect;
  if (scale_ != 1.0) {
    pixels = QRectF(pictureRect.x() / scale_, pictureRect.y() / scale_, pictureRect.width() / scale_,
                    pictureRect.height() / scale_)
                 .toAlignedRect();
  }
  pixels &= QRect(0, 0, width_, height_);
  if (!pixels.isEmpty()) onChange_(pixels);
}

const QImage& QImageCanvas::image() {
  painter_.reset();  // flushes what was drawn
  return image_;
}

void QImageCanvas::setScale(double scale) {
  if (scale <= 0 || scale == scale_) return;
  painter_.reset();
  QImage next(pictureSize(width_, height_, scale), QImage::Format_ARGB32_Premultiplied);
  next.fill(Qt::transparent);
  {
    QPainter p(&next);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(QRectF(next.rect()), image_);
  }
  image_ = std::move(next);
  scale_ = scale;
  stamps_.clear();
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
