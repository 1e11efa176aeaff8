// The setup window: lists the characters, holds the match settings, and
// offers START and QUIT to the program around it.
#pragma once

#include <QWidget>
#include <functional>
#include <string>

#include "common/messages.h"
#include "common/settings.h"
#include "setup/character_list.h"
#include "setup/frm_cfg_layout.h"

class QCloseEvent;
class QKeyEvent;

namespace tavro {

class frmCFG : public QWidget, public SetupControls {
  Q_OBJECT

 public:
  // Lists the character files of `folder`, the program's own; tells the
  // user through `report`.
  frmCFG(std::string folder, MessageReporter report);
  ~frmCFG() override;

  // START, once the settings are taken and this window is hidden; QUIT.
  void setStartRequest(std::function<void(const StartChoices&)> request) {
    startRequest_ = std::move(request);
  }
  void setQuitRequest(std::function<void()> request) { quitRequest_ = std::move(request); }

  // The load handler; runs once, before the window first shows. Returns
  // false when no character can be listed: the user has been told, and the
  // window must not be shown.
  bool load();

  // Adds the character of one file of sPath to the three lists, at its
  // sorted place; a file that cannot be listed is noted for the warning.
  void fnNameAdd(const std::string& sMyFile);

  bool checked(SpecialBall box) const override;
  std::string pdmFileEntry(int position) const override;

  // The program-wide match settings, shared with the match window.
  MatchSettings& settings() { return settings_; }

  // Shows the window again as it was left (MENU, or a refused START).
  void showAgain();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void connectEvents();
  void centreOnScreen();
  void onKodamaChange(int k);
  void onSpeedChange(int k);
  void onCharacterSelected(int k);
  void selectCharacter(int k, int row);
  void cmdStartClick();
  void cmdQuitClick();
  void report(MessageKind kind, const std::string& text);

  std::string folder_;
  MessageReporter report_;
  std::function<void(const StartChoices&)> startRequest_;
  std::function<void()> quitRequest_;
  SetupWidgets w_;
  MatchSettings settings_;
  CharacterList characters_;  // in the order of the three lists
  bool loaded_ = false;
  bool quitting_ = false;
};

}  // namespace tavro
