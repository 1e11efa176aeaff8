// Fonts of the two windows: the Japanese gothic named by the design, with a
// stand-in where it is missing, sized as at 96 dots per inch.
#pragma once

#include <QFont>

namespace tavro {

// The design font of every label and button.
inline constexpr const char* kDesignFontFamily = "ＭＳ Ｐゴシック";

// Registers the stand-ins for the design font once per run.
void installFontSubstitutes();

// The design font at a point size, as pixels at 96 dots per inch.
QFont designFont(double points, bool bold = false, bool italic = false);
// The toolkit's default font, at a point size as at 96 dots per inch.
QFont defaultFont(double points = 9.0, bool bold = false);

int pointsToPixels(double points);

}  // namespace tavro
