// The setup window: lists the characters, holds the match settings, starts
// a match in the match window (START) and ends the program (QUIT).
#pragma once

#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/settings.h"
#include "match/match_engine.h"
#include "setup/character_list.h"
#include "setup/frm_cfg_layout.h"

class QCloseEvent;
class QKeyEvent;

namespace tavro {

class frmMain;

enum class MessageKind { Warning, Error };
// Shows a message to the user; the program uses message boxes, tests record.
using MessageReporter = std::function<void(MessageKind kind, const std::string& text)>;

// What the setup window takes from outside. Left empty, each member gives
// the program's own behaviour, named after it.
struct SetupEnvironment {
  std::string sPath;                 // the folder of the program
  MessageReporter report;            // message boxes
  std::function<void()> endProgram;  // leaves the event loop
  // Runs once, right after the match engine is made; the program plugs in
  // the computer player here. Empty: the computer drops its pair as dealt.
  std::function<void(MatchEngine&)> engineCreated;
  std::optional<MatchPlatform> platform;  // Qt's pump, clock and timers; a clock-seeded generator
};

class frmCFG : public QWidget, public SetupControls {
  Q_OBJECT

 public:
  explicit frmCFG(SetupEnvironment environment = {});
  ~frmCFG() override;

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
  // The match window and its engine; null before the first START.
  frmMain* matchWindow() const;
  MatchEngine* matchEngine() const;
  // Files left out while loading.
  const std::vector<FileProblem>& skippedFiles() const { return characters_.skipped(); }

 protected:
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  struct MatchWindow;

  void connectEvents();
  void centreOnScreen();
  void onKodamaChange(int k);
  void onSpeedChange(int k);
  void onCharacterSelected(int k);
  void selectCharacter(int k, int row);
  void cmdStartClick();
  void cmdQuitClick();
  void showAgain();
  MatchWindow& matchWindowLoaded();
  void report(MessageKind kind, const std::string& text);

  SetupEnvironment environment_;
  SetupWidgets w_;
  MatchSettings settings_;
  CharacterList characters_;  // in the order of the three lists
  std::unique_ptr<MatchWindow> match_;
  bool loaded_ = false;
  bool quitting_ = false;
};

}  // namespace tavro
