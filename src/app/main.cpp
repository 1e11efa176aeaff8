// Tavro Sprovel!: opens the setup window, from which every match starts.
#include <QApplication>

#include "common/qt_fonts.h"
#include "opponent/computer_player.h"
#include "setup/frm_cfg.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  tavro::installFontSubstitutes();

  tavro::SetupEnvironment environment;
  environment.engineCreated = [](tavro::MatchEngine& engine) { tavro::attachComputerPlayer(engine); };
  tavro::frmCFG setup(std::move(environment));
  // Without a character there is nothing to play; the user has been told.
  if (!setup.load()) return 1;
  setup.show();
  return app.exec();
}
