// What both windows share: centring on the screen by the outer size, places
// in pixels, and titles shown as given.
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

QRect pixelRect(const TwipsRect& r) {
  return QRect(twipsToPixels(r.left), twipsToPixels(r.top), twipsToPixels(r.width), twipsToPixels(r.height));
}

QString literalTitle(const QString& title) {
  QString t = title;
  t.replace(QStringLiteral("[*]"), QStringLiteral("[*][*]"));
  return t;
}

}  // namespace tavro
