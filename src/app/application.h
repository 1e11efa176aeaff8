// The program put together: the setup window, the match window with its
// engine and computer player, and the platform they run on. The setup
// window's START and QUIT and the engine's MENU are connected here.
#pragma once

#include <memory>
#include <string>

#include "app/program_platform.h"
#include "setup/frm_cfg.h"

namespace tavro {

class frmMain;
class MatchEngine;

class Application {
 public:
  // `folder` holds the program and its character files.
  Application(std::string folder, ProgramPlatform platform);
  ~Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  // The setup window's load; false when there is no character to play (the
  // user has been told), and then nothing may be shown.
  bool load();
  // The setup window's first showing.
  void show();

  // The match window and its engine, made by the first START and kept until
  // the end; null before.
  frmMain* matchWindow() const;
  MatchEngine* matchEngine() const;

 private:
  struct Match;

  Match& matchLoaded();
  void start(const StartChoices& choices);
  void quit();

  ProgramPlatform platform_;
  frmCFG setup_;
  std::unique_ptr<Match> match_;
};

}  // namespace tavro
