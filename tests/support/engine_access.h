// The test route into a match engine: its state to set up boards and pairs,
// its timers where no fake made them, and the view its computer move hands
// to the move choice.
#pragma once

#include "match/match_engine.h"

namespace tavro::testing {

struct EngineAccess {
  static MatchState& state(MatchEngine& engine) { return engine.state_; }
  // Timer1, Timer2 or Timer3, by number.
  static GameTimer& timer(MatchEngine& engine, int n) {
    return n == 1 ? *engine.timer1_ : n == 2 ? *engine.timer2_ : *engine.timer3_;
  }
  static ComputerView computerView(MatchEngine& engine) { return engine.computerView(); }
};

}  // namespace tavro::testing
