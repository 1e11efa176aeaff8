// The pictures drawn by code: the match window's background plate and the
// program's icon.
#pragma once

#include <QImage>

namespace tavro {

inline constexpr int kBackgroundWidth = 590;
inline constexpr int kBackgroundHeight = 396;
inline constexpr int kBackgroundGreyLevels = 18;

// A grey brushed-metal plate with a bevelled edge, 590 x 396, in 18 grey
// levels of an indexed picture. The same picture on every call.
QImage makeBackgroundPicture();

// The background picture, made once for the whole program and shared by
// both windows.
const QImage& backgroundPicture();

// A few coloured balls on dark ground, 64 x 64 with alpha.
QImage makeIcon();

}  // namespace tavro
