// The match window's plate: the background picture with the decorative
// bars on it, at the screen's density.
#pragma once

#include <QImage>

#include "match/frm_main_layout.h"

namespace tavro {

// The plate at `scale` picture pixels per pixel; at 1 it is the client
// area's size.
QImage makePlate(double scale);

}  // namespace tavro
