// Immediate drawing in pixel units: filled circles outlined in the
// foreground colour, and lines.
#pragma once

#include <span>

#include "common/colour.h"

namespace tavro {

// One circle of a stack of concentric discs: its fill colour and radius.
struct Disc {
  Rgb fill;
  int radius = 0;
  friend constexpr bool operator==(Disc, Disc) = default;
};

class Canvas {
 public:
  virtual ~Canvas() = default;
  virtual void setForeColor(Rgb colour) = 0;
  virtual void setFillColor(Rgb colour) = 0;
  // A solid disc of the fill colour with a one-pixel outline in the
  // foreground colour, centred on (x, y).
  virtual void circle(int x, int y, int radius) = 0;
  // A one-pixel line in the foreground colour.
  virtual void line(int x1, int y1, int x2, int y2) = 0;

  // Concentric circles centred on (x, y), each over the one before: the same
  // as setting each fill colour and drawing each circle in turn, which is
  // what this does. A canvas may override it to draw the whole stack at once.
  virtual void discs(int x, int y, std::span<const Disc> stack) {
    for (const Disc& d : stack) {
      setFillColor(d.fill);
      circle(x, y, d.radius);
    }
  }
};

}  // namespace tavro
