// Puts the program together and runs START, MENU and QUIT between the two
// windows.
#include "app/application.h"

#include "match/frm_main.h"
#include "match/match_engine.h"
#include "opponent/computer_player.h"

namespace tavro {

// Joins the setup window to a match window and engine that are built on the first start request
// and reused by later ones. The constructor routes the setup window's requests to start() and
// quit(); start() goes through matchLoaded(), and the engine's menu request brings the setup
// window back. Until that first start match_ is null, so matchWindow() and matchEngine() return
// null.
struct Application::Match {
  Match(MatchPlatform platform, frmCFG& setup) : engine(window, platform, setup.settings(), setup) {}
  // Members are destroyed in reverse order, engine before window, so the window must drop its
  // pointer to the engine while both still exist.
  ~Match() { window.setInput(nullptr); }
  frmMain window;
  MatchEngine engine;
};

Application::Application(std::string folder, ProgramPlatform platform)
    : platform_(std::move(platform)), setup_(std::move(folder), platform_.report) {
  setup_.setStartRequest([this](const StartChoices& choices) { start(choices); });
  setup_.setQuitRequest([this] { quit(); });
}

Application::~Application() = default;

bool Application::load() { return setup_.load(); }

void Application::show() { setup_.show(); }

frmMain* Application::matchWindow() const { return match_ ? &match_->window : nullptr; }
MatchEngine* Application::matchEngine() const { return match_ ? &match_->engine : nullptr; }

// The first START makes the match window and runs its load handler, once
// per run.
Application::Match& Application::matchLoaded() {
  if (match_) return *match_;
  match_ = std::make_unique<Match>(platform_.match(), setup_);
  Match& m = *match_;
  m.window.setInput(&m.engine);
  attachComputerPlayer(m.engine);
  m.engine.setMenuRequest([this] { setup_.showAgain(); });
  m.engine.setFileProblemReport([this](const std::string& text) {
    if (platform_.report) platform_.report(MessageKind::Warning, text);
  });
  m.window.centreOnScreen();
  m.engine.load();
  return m;
}

void Application::start(const StartChoices& choices) { matchLoaded().engine.startFromSetup(choices); }

void Application::quit() {
  if (match_) match_->window.close();
  if (platform_.endProgram) platform_.endProgram();
}

}  // namespace tavro
