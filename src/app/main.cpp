// Tavro Sprovel!: the setup window, from which every match starts, over
// Qt's platform.
#include <QApplication>

#include "app/application.h"
#include "common/qt_fonts.h"

int main(int argc, char** argv) {
  QApplication qt(argc, argv);
  tavro::installFontSubstitutes();
  // Both windows, the engine and the computer player, on Qt's pump, clock,
  // timers and message boxes; the character files lie beside the program.
  tavro::Application game(QCoreApplication::applicationDirPath().toStdString(), tavro::qtProgramPlatform());
  // Without a character there is nothing to play; the user has been told.
  if (!game.load()) return 1;
  game.show();
  return qt.exec();
}
