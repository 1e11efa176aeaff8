// The match window's plate, put together once per screen density.
#include "match/frm_main_plate.h"

#include <QPainter>
#include <cmath>

#include "assets/pictures.h"
#include "common/qt_colour.h"
#include "common/qt_window.h"

namespace tavro {

// Above scale 1 the picture is scaled smoothly and the bars are drawn at
// the full density, so neither shows blocks.
QImage makePlate(double scale) {
  const QSize size(static_cast<int>(std::ceil(kMatchClientWidth * scale)),
                   static_cast<int>(std::ceil(kMatchClientHeight * scale)));
  QImage plate(size, QImage::Format_RGB32);
  plate.fill(Qt::black);
  QPainter p(&plate);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  p.scale(scale, scale);
  p.drawImage(0, 0, backgroundPicture());
  for (const ShapeLayout& shape : matchShapes()) {
    const QRect r = pixelRect(shape.place);
    if (shape.fill == ShapeFill::Solid) {
      // A one-pixel border on the bar's outermost pixels.
      p.fillRect(r, toQColor(shape.border));
      p.fillRect(r.adjusted(1, 1, -1, -1), toQColor(shape.colour));
    } else {
      p.fillRect(r, QBrush(toQColor(shape.colour), Qt::HorPattern));
    }
  }
  return plate;
}

}  // namespace tavro
