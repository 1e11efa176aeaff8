// What both windows share: how a window is set up, shown and centred, how
// a control is placed and a label looks, and titles shown as given.
#pragma once

#include <QFont>
#include <QImage>
#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <optional>

#include "common/colour.h"
#include "common/twips.h"

class QLabel;
class QWidget;

namespace tavro {

// Both windows: a title bar and nothing else on it.
inline constexpr Qt::WindowFlags kTitleBarOnly = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint;

// Names the window, fixes its client size and gives it the program's icon.
void setUpFixedWindow(QWidget& window, const QString& name, QSize client, const QImage& icon);

// Shows the window and brings it to the front with the keyboard's focus.
void showInFront(QWidget& window);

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

// A control array's element name, e.g. "lblPower(0)".
QString indexedName(const char* name, int index);

// Gives a control its name and puts it at its designed place.
void place(QWidget& control, const QString& name, const TwipsRect& r);

// The colour a control writes its text in.
void setTextColour(QWidget& control, Rgb colour);

struct LabelLook {
  QFont font;
  std::optional<Rgb> colour;  // none: the toolkit's normal text colour
  Qt::Alignment align = Qt::AlignHCenter;
  bool border = false;  // a single border
  bool opaque = false;  // filled with the window's colour, else the picture shows through
};

// A label at its place. Its text is shown as typed and wraps inside its
// box; whatever does not fit is cut off at the box's edge.
QLabel* addLabel(QWidget& window, const QString& name, const TwipsRect& r, const QString& caption,
                 const LabelLook& look);

// Qt reads "[*]" in a title as the modified marker; a doubled one shows as
// itself, so a character name keeps its text.
QString literalTitle(const QString& title);

}  // namespace tavro
