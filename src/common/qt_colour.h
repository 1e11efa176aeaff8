// The game's colours as Qt colours.
#pragma once

#include <QColor>

#include "common/colour.h"

namespace tavro {

inline QColor toQColor(Rgb colour) { return QColor(colour.r, colour.g, colour.b); }

}  // namespace tavro
