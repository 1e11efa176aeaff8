// The match window's fixed appearance: every control and decorative bar with
// its name, place, caption and looks, as plain data the window is built from.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "common/colour.h"
#include "common/twips.h"
#include "match/controls.h"

namespace tavro {

// The client area, 8835 by 5940 twips.
inline constexpr int kMatchClientWidth = 589;
inline constexpr int kMatchClientHeight = 396;

enum class ControlKind { Label, Button, TextBox };
enum class TextAlign { Left, Centre, Right };

struct ControlLayout {
  std::string name;  // the window's own name, e.g. "lblPower(0)"
  ControlKind kind = ControlKind::Label;
  std::optional<Ctl> ctl;  // set for the controls the match engine touches
  int index = 0;           // control-array index; 0 for single controls
  TwipsRect place;
  std::string caption;  // UTF-8; a text box's text
  double points = 0;    // design font size; 0 takes the toolkit's default font
  bool bold = false;
  bool italic = false;
  std::optional<Rgb> colour;  // none: the toolkit's normal text colour
  bool visible = true;
  TextAlign align = TextAlign::Centre;
  bool border = false;  // single border (the statistics panel)
};

// Every control in creation order. Of two overlapping texts the back one
// comes first, so the one in front is stacked above it.
const std::vector<ControlLayout>& matchControls();

enum class ShapeFill { Solid, HorizontalLines };

struct ShapeLayout {
  const char* name;
  TwipsRect place;
  ShapeFill fill;
  Rgb border;  // solid bars only; hatched bars have none
  Rgb colour;  // the solid fill, or the colour of the hatch lines
};

// The sixteen decorative bars in drawing order: the solid bars first, the
// hatched bars in front of them.
const std::vector<ShapeLayout>& matchShapes();

}  // namespace tavro
