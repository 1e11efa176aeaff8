// The design font with its stand-ins, and sizes as at 96 dots per inch.
#include "common/qt_fonts.h"

#include <QGuiApplication>
#include <QStringList>
#include <cmath>

namespace tavro {

void installFontSubstitutes() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  // Proportional Japanese gothics first, so the full-width captions keep
  // their shapes; the font matcher takes the first one that is installed.
  QFont::insertSubstitutions(
      QString::fromUtf8(kDesignFontFamily),
      {QStringLiteral("IPAPGothic"), QStringLiteral("IPAexGothic"), QStringLiteral("Noto Sans CJK JP"),
       QStringLiteral("VL PGothic"), QStringLiteral("sans-serif")});
}

int pointsToPixels(double points) {
  // Qt refuses pixel sizes below 1.
  const long pixels = std::lround(points * 96.0 / 72.0);
  return pixels < 1 ? 1 : static_cast<int>(pixels);
}

QFont designFont(double points, bool bold, bool italic) {
  QFont font(QString::fromUtf8(kDesignFontFamily));
  font.setStyleHint(QFont::SansSerif);
  // A pixel size, so the labels come out as designed whatever dots per inch
  // the screen reports.
  font.setPixelSize(pointsToPixels(points));
  font.setBold(bold);
  font.setItalic(italic);
  return font;
}

QFont defaultFont(double points, bool bold) {
  QFont font = QGuiApplication::font();
  font.setPixelSize(pointsToPixels(points));
  font.setBold(bold);
  return font;
}

}  // namespace tavro
