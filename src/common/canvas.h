// Immediate drawing in pixel units: filled circles outlined in the
// foreground colour, and lines.
#pragma once

#include "common/colour.h"

namespace tavro {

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
};

}  // namespace tavro
