// What both windows share: centring on the screen by the outer size, places
// in pixels, and titles shown as given.
#pragma once

#include <QRect>
#include <QString>

#include "common/twips.h"

class QWidget;

namespace tavro {

// Top = (screen height - outer height) / 2, left likewise, frame included.
void centreOnScreen(QWidget& window);

// A designed place, in pixels.
QRect pixelRect(const TwipsRect& r);

// Qt reads "[*]" in a title as the modified marker; a doubled one shows as
// itself, so a character name keeps its text.
QString literalTitle(const QString& title);

}  // namespace tavro
