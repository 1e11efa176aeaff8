// What both windows share: centring on the screen by the outer size, places
// in pixels, and titles shown as given.
#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include "common/twips.h"

class QWidget;

namespace tavro {

// Where the outer top-left corner goes so that the window, frame included,
// stands centred on the screen: top = (screen height - outer height) / 2,
// left likewise.
QPoint centredTopLeft(const QRect& screen, const QSize& client, const QMargins& frame);

// Centres the window by its outer size. Until the window manager has framed
// the window its frame is taken as none; the window then centres itself
// once more, when the frame is first known, and never again after that, so
// that a move by the user stands.
void centreOnScreen(QWidget& window);

// A designed place, in pixels.
QRect pixelRect(const TwipsRect& r);

// Qt reads "[*]" in a title as the modified marker; a doubled one shows as
// itself, so a character name keeps its text.
QString literalTitle(const QString& title);

}  // namespace tavro
