// A match engine over fakes, loaded and ready for a test.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "match/match_engine.h"
#include "support/engine_access.h"
#include "support/fake_platform.h"
#include "support/fake_screen.h"

namespace tavro::testing {

class FakeSetup final : public SetupControls {
 public:
  bool checked(SpecialBall box) const override {
    auto it = switches.find(box);
    return it != switches.end() && it->second;
  }
  std::string pdmFileEntry(int position) const override {
    if (position < 0 || position >= static_cast<int>(entries.size())) return {};
    return entries[static_cast<std::size_t>(position)];
  }
  std::map<SpecialBall, bool> switches{{SpecialBall::chkKara, true}};
  std::vector<std::string> entries;
};

inline MatchPlatform matchPlatform(FakeSeams& seams) {
  return {seams.pump, seams.clock, seams.random, seams.timers};
}

// Records what the engine asks of the program: MENU's way back to the setup
// window, and the character files it reports as unusable.
class EngineTest : public ::testing::Test, protected FakeSeams {
 protected:
  EngineTest() : engine(screen, matchPlatform(*this), settings, setup) {
    engine.setMenuRequest([this] {
      ++menuRequests;
      matchShownAtMenuRequest = screen.shown;
    });
    engine.setFileProblemReport([this](const std::string& message) {
      fileProblems.push_back(message);
      if (whileReported) whileReported();
    });
    engine.load();
  }
  MatchState& state() { return EngineAccess::state(engine); }
  FakeTimer& timer(int n) { return *timers.made[static_cast<std::size_t>(n - 1)]; }

  FakeScreen screen;
  MatchSettings settings;
  FakeSetup setup;
  MatchEngine engine;
  int menuRequests = 0;
  bool matchShownAtMenuRequest = false;
  std::vector<std::string> fileProblems;
  std::function<void()> whileReported;  // runs while the message is up
};

}  // namespace tavro::testing
