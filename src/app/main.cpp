// Tavro Sprovel!: finds the characters beside the program and starts a
// match between the human and the computer.
#include <QApplication>
#include <QMessageBox>
#include <iostream>

#include "common/qt_fonts.h"
#include "common/qt_platform.h"
#include "common/random.h"
#include "common/settings.h"
#include "match/frm_main.h"
#include "match/match_engine.h"
#include "setup/character_list.h"

namespace {

// The setup defaults, with the first character for both sides.
class DefaultSetup final : public tavro::SetupControls {
 public:
  explicit DefaultSetup(std::vector<tavro::CharacterFile> characters) : characters_(std::move(characters)) {}
  bool checked(tavro::SpecialBall box) const override { return box == tavro::SpecialBall::chkKara; }
  std::string pdmFileEntry(int position) const override {
    if (position < 0 || position >= static_cast<int>(characters_.size())) return {};
    return characters_[static_cast<std::size_t>(position)].entry;
  }
  const std::vector<tavro::CharacterFile>& characters() const { return characters_; }

 private:
  std::vector<tavro::CharacterFile> characters_;
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  tavro::installFontSubstitutes();

  tavro::MatchSettings settings;
  settings.sPath = QCoreApplication::applicationDirPath().toStdString() + "/";
  tavro::CharacterListing listing = tavro::listCharacterFiles(settings.sPath);
  for (const std::string& problem : listing.problems) std::cerr << "Tavro Sprovel!: " << problem << "\n";
  if (listing.characters.empty()) {
    QMessageBox::critical(nullptr, "Tavro Sprovel!",
                          QString::fromStdString("No character file (*.pdm) was found in " + settings.sPath +
                                                 ".\nPut at least one character file beside the program."));
    return 1;
  }
  DefaultSetup setup(std::move(listing.characters));

  tavro::QtEventPump pump;
  tavro::QtMonotonicClock clock;
  tavro::ClockSeededRandom random;
  tavro::QtTimerFactory timers;
  tavro::frmMain window;
  tavro::MatchEngine engine(window, {pump, clock, random, timers}, settings, setup);
  window.setInput(&engine);
  window.setShowSetupWindow([] { QCoreApplication::quit(); });

  window.centreOnScreen();
  engine.load();
  const std::string& name = setup.characters().front().name;
  window.setCaption(tavro::Ctl::lblCharacter, 0, name);
  window.setCaption(tavro::Ctl::lblCharacter, 1, name);
  window.setTitle("Tavro Sprovel!   " + name + " vs " + name);
  engine.Timer1().setInterval(tavro::computerMoveInterval(tavro::kDefaultComputerSpeedStep));
  engine.Timer3().setInterval(tavro::humanDropInterval(tavro::kDefaultHumanSpeedStep));
  if (!engine.fnInitialize()) return 1;
  return app.exec();
}
