// The background plate and the icon, drawn by code so that the program
// carries no picture files.
#include "assets/pictures.h"

#include <QPainter>
#include <QRadialGradient>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

namespace tavro {

namespace {

// A small fixed-seed generator, so that the plate is the same on every run
// and on every platform.
class XorShift32 {
 public:
  explicit XorShift32(std::uint32_t seed) : state_(seed) {}
  // Uniform in [-1, 1).
  float signedUnit() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<float>(state_ >> 8) * (2.0f / 16777216.0f) - 1.0f;
  }

 private:
  std::uint32_t state_;
};

// The grey levels of the plate: a few deep ones for the shadowed edges, a
// close-spaced run for the brushed face and a few bright ones for the lit
// edges.
constexpr std::array<int, kBackgroundGreyLevels> kGreyLevels = {
    60,  84,  104, 122,                                // shadowed edge
    136, 144, 152, 158, 164, 170, 176, 182, 188, 196,  // face
    208, 222, 236, 250,                                // lit edge
};

constexpr int kBevelWidth = 5;
constexpr std::array<float, kBevelWidth> kLitEdge = {250, 236, 222, 208, 196};
constexpr std::array<float, kBevelWidth> kShadowEdge = {60, 84, 104, 122, 136};

// Nearest level for every grey value 0-255.
std::array<std::uint8_t, 256> nearestLevelTable() {
  std::array<std::uint8_t, 256> table{};
  for (int grey = 0; grey < 256; ++grey) {
    int best = 0;
    for (int i = 1; i < kBackgroundGreyLevels; ++i) {
      if (std::abs(kGreyLevels[i] - grey) < std::abs(kGreyLevels[best] - grey)) best = i;
    }
    table[grey] = static_cast<std::uint8_t>(best);
  }
  return table;
}

// The brush strokes run along the diagonals x + y = d, up to the right.
// Each diagonal has a lasting tone of its own (fine streaks side by side)
// and a tone that drifts slowly along it (strokes of varying length).
struct BrushStrokes {
  std::vector<float> lineTone;  // per diagonal, -1 .. 1
  std::vector<float> drift;     // running state per diagonal
  XorShift32 random{0x2545F491u};

  explicit BrushStrokes(int diagonals) : lineTone(diagonals), drift(diagonals) {
    std::vector<float> raw(diagonals);
    for (float& tone : raw) tone = random.signedUnit();
    // A light blur across the diagonals makes each streak one to two pixels
    // wide, as a fine brush leaves it.
    for (int d = 0; d < diagonals; ++d) {
      const float before = raw[std::max(d - 1, 0)];
      const float after = raw[std::min(d + 1, diagonals - 1)];
      lineTone[d] = 0.25f * before + 0.5f * raw[d] + 0.25f * after;
    }
    for (float& state : drift) state = random.signedUnit() * 0.5f;
  }

  // The stroke tone at the next pixel of diagonal d, -1 .. 1 roughly.
  float next(int d) {
    float& state = drift[d];
    state = 0.94f * state + 0.06f * random.signedUnit() * 2.2f;
    return 0.6f * lineTone[d] + 0.9f * state;
  }
};

}  // namespace

QImage makeBackgroundPicture() {
  constexpr int w = kBackgroundWidth;
  constexpr int h = kBackgroundHeight;
  QImage picture(w, h, QImage::Format_Indexed8);
  QList<QRgb> colours;
  for (int grey : kGreyLevels) colours.append(qRgb(grey, grey, grey));
  picture.setColorTable(colours);

  static const std::array<std::uint8_t, 256> nearest = nearestLevelTable();
  BrushStrokes strokes(w + h - 1);
  XorShift32 grain(0x9E3779B9u);

  for (int y = 0; y < h; ++y) {
    uchar* row = picture.scanLine(y);
    for (int x = 0; x < w; ++x) {
      const float stroke = strokes.next(x + y);
      // A broad, soft sheen across the strokes, as light catches brushed
      // metal, and a face a little lighter towards the top left.
      const float across = (static_cast<float>(x) - 0.8f * static_cast<float>(y)) / w - 0.3f;
      const float sheen = 12.0f * std::exp(-across * across * 12.0f);
      const float slope = -6.0f * (static_cast<float>(x) / w + static_cast<float>(y) / h - 1.0f);
      float grey = 162.0f + sheen + slope + 11.0f * stroke;

      // The bevel: whichever edge is nearest decides light (top, left) or
      // shadow (bottom, right); the corners split along their diagonals.
      const int fromLeft = x, fromTop = y, fromRight = w - 1 - x, fromBottom = h - 1 - y;
      const int nearestEdge = std::min({fromLeft, fromTop, fromRight, fromBottom});
      if (nearestEdge < kBevelWidth) {
        const bool lit = std::min(fromLeft, fromTop) <= std::min(fromRight, fromBottom);
        grey = (lit ? kLitEdge : kShadowEdge)[nearestEdge] + 2.0f * stroke;
      }
      // A little grain keeps the close levels of the face from banding.
      grey += 3.5f * grain.signedUnit();
      row[x] = nearest[static_cast<std::size_t>(std::clamp(std::lround(grey), 0L, 255L))];
    }
  }
  return picture;
}

const QImage& backgroundPicture() {
  static const QImage picture = makeBackgroundPicture();
  return picture;
}

QImage makeIcon() {
  constexpr int size = 64;
  QImage icon(size, size, QImage::Format_ARGB32_Premultiplied);
  icon.fill(Qt::transparent);
  QPainter painter(&icon);
  painter.setRenderHint(QPainter::Antialiasing, true);

  // Dark ground with a faint rim.
  painter.setPen(QPen(QColor(70, 78, 96), 2.0));
  painter.setBrush(QColor(24, 28, 40));
  painter.drawRoundedRect(QRectF(1, 1, size - 2, size - 2), 10, 10);

  // A small heap of balls, as they settle on a board: two reds linked at the
  // bottom left, a green and a blue beside them, a yellow on top.
  struct Ball {
    float x, y;
    QColor colour;
  };
  const std::array<Ball, 5> balls = {{
      {17, 47, QColor(230, 30, 30)},
      {32, 47, QColor(230, 30, 30)},
      {47, 47, QColor(30, 90, 235)},
      {17, 32, QColor(240, 220, 20)},
      {32, 32, QColor(30, 200, 60)},
  }};
  constexpr float radius = 7.0f;
  for (const Ball& ball : balls) {
    QRadialGradient shade(QPointF(ball.x - 2.5, ball.y - 2.5), radius * 1.6);
    shade.setColorAt(0.0, ball.colour.lighter(175));
    shade.setColorAt(0.45, ball.colour);
    shade.setColorAt(1.0, ball.colour.darker(220));
    painter.setPen(QPen(QColor(0, 0, 0, 160), 1.0));
    painter.setBrush(shade);
    painter.drawEllipse(QPointF(ball.x, ball.y), radius, radius);
  }
  // The next pair, floating above.
  const std::array<Ball, 2> pair = {{{47, 25, QColor(240, 220, 20)}, {47, 11, QColor(30, 200, 60)}}};
  for (const Ball& ball : pair) {
    QRadialGradient shade(QPointF(ball.x - 2.5, ball.y - 2.5), radius * 1.6);
    shade.setColorAt(0.0, ball.colour.lighter(175));
    shade.setColorAt(0.45, ball.colour);
    shade.setColorAt(1.0, ball.colour.darker(220));
    painter.setPen(QPen(QColor(255, 255, 255, 200), 1.0));
    painter.setBrush(shade);
    painter.drawEllipse(QPointF(ball.x, ball.y), radius, radius);
  }
  painter.end();
  return icon;
}

}  // namespace tavro
