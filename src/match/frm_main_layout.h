// The match window's fixed appearance: builds every control at its designed
// place with its caption and looks, and lists the decorative bars.
#pragma once

#include <array>
#include <vector>

#include "common/colour.h"
#include "common/twips.h"
#include "match/controls.h"

class QWidget;

namespace tavro {

// The client area, 8835 by 5940 twips.
inline constexpr int kMatchClientWidth = 589;
inline constexpr int kMatchClientHeight = 396;

// The controls the match engine reaches, by name and index.
class EngineControls {
 public:
  // Null for an index the control does not have.
  QWidget* at(Ctl control, int index) const;
  void add(Ctl control, int index, QWidget* widget);

 private:
  static int slotOf(Ctl control, int index);
  std::array<QWidget*, kControlNames * 2> slots_{};
};

// Creates every control as a child of `window`, in stacking order: of two
// overlapping texts the back one is made first, so the one in front lies
// above it.
EngineControls buildMatchControls(QWidget& window);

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
