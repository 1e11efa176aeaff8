// What the program runs on: the four seams of a match, how a message
// reaches the user and how the program ends. The program takes Qt's; tests
// put in fakes.
#pragma once

#include <functional>
#include <memory>

#include "common/messages.h"
#include "common/platform.h"
#include "match/match_engine.h"

namespace tavro {

struct ProgramPlatform {
  std::unique_ptr<MonotonicClock> clock;
  std::unique_ptr<EventPump> pump;
  std::unique_ptr<RandomSource> random;
  std::unique_ptr<TimerFactory> timers;
  MessageReporter report;
  std::function<void()> endProgram;  // at once: no further event runs

  MatchPlatform match() const { return {*pump, *clock, *random, *timers}; }
};

// Qt's event pump, clock and timers, a clock-seeded generator, message
// boxes, and the end of Qt's event loop.
ProgramPlatform qtProgramPlatform();

}  // namespace tavro
