// What both windows share: centring on the screen by the outer size.
#include "common/qt_window.h"

#include <QScreen>
#include <QWidget>

namespace tavro {

void centreOnScreen(QWidget& window) {
  const QScreen* s = window.screen();
  if (!s) return;
  const QRect area = s->geometry();
  const QSize outer = window.frameGeometry().size();
  window.move(area.left() + (area.width() - outer.width()) / 2,
              area.top() + (area.height() - outer.height()) / 2);
}

}  // namespace tavro
