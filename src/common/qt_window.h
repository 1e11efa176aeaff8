// What both windows share: centring on the screen by the outer size.
#pragma once

class QWidget;

namespace tavro {

// Top = (screen height - outer height) / 2, left likewise, frame included.
void centreOnScreen(QWidget& window);

}  // namespace tavro
