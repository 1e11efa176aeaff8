// The match window's plate: the background picture with the decorative
// bars on it, at the screen's density.
#pragma once

#include <QImage>
#include <QRect>

#include "match/frm_main_layout.h"

namespace tavro {

// A place of the design, in pixels.
inline QRect pixelRect(const TwipsRect& r) {
  return QRect(twipsToPixels(r.left), twipsToPixels(r.top), twipsToPixels(r.width), twipsToPixels(r.height));
}

// The plate at `scale` picture pixels per pixel; at 1 it is the client
// area's size.
QImage makePlate(double scale);

}  // namespace tavro
