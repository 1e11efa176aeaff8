// Places and sizes as both windows were designed: in twips, 15 to the pixel.
#pragma once

namespace tavro {

inline constexpr int kTwipsPerPixel = 15;
constexpr int twipsToPixels(int twips) { return (twips + kTwipsPerPixel / 2) / kTwipsPerPixel; }

// A control's place in its window's client area (or its frame's), in twips.
struct TwipsRect {
  int left = 0, top = 0, width = 0, height = 0;
};

}  // namespace tavro
