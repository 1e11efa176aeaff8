// Scripted stand-ins for the platform seams: a pump whose yields run test
// code, a clock that a wait moves forward, a random sequence, and timers
// that tick only when a test says so.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "common/platform.h"

namespace tavro::testing {

// Counts whole microseconds; an advance always goes past the time asked,
// so one wait ends a pause.
class FakeClock final : public MonotonicClock {
 public:
  double now() override { return static_cast<double>(microseconds) / 1e6; }
  void advance(double seconds) { microseconds += static_cast<std::int64_t>(std::floor(seconds * 1e6)) + 1; }
  std::int64_t microseconds = 0;
};

// Counts yields and runs onYield at each; waits move the clock on by the
// whole time asked, so a pause passes at once.
class FakePump final : public EventPump {
 public:
  explicit FakePump(FakeClock& clock) : clock_(clock) {}
  void processPendingEvents() override {
    ++yields;
    if (onYield) onYield();
  }
  void waitForEvents(double maxSeconds) override {
    ++waits;
    const double passed = waitSlice > 0 ? std::min(waitSlice, maxSeconds) : maxSeconds;
    waited += passed;
    clock_.advance(passed);
    if (onYield) onYield();
  }
  int yields = 0;
  int waits = 0;
  double waited = 0.0;
  // When set, a wait ends after this long, as when an event wakes it early.
  double waitSlice = 0.0;
  std::function<void()> onYield;

 private:
  FakeClock& clock_;
};

// Plays back a fixed sequence, then a default value; counts draws.
class ScriptedRandom final : public RandomSource {
 public:
  double next() override {
    ++draws;
    if (script.empty()) return fallback;
    const double u = script.front();
    script.pop_front();
    return u;
  }
  void seedFromClock() override { ++seedings; }
  std::deque<double> script;
  double fallback = 0.99;
  int draws = 0;
  int seedings = 0;
};

class FakeTimer final : public GameTimer {
 public:
  explicit FakeTimer(std::function<void()> onTick) : onTick_(std::move(onTick)) {}
  void setEnabled(bool on) override {
    if (on && !enabled_) ++restarts;
    enabled_ = on;
  }
  bool enabled() const override { return enabled_; }
  void setInterval(int milliseconds) override { interval_ = milliseconds; }
  int interval() const override { return interval_; }
  // Delivers one tick when the timer would fire.
  void tick() {
    if (enabled_ && interval_ > 0) onTick_();
  }
  int restarts = 0;

 private:
  std::function<void()> onTick_;
  bool enabled_ = false;
  int interval_ = 0;
};

class FakeTimers final : public TimerFactory {
 public:
  std::unique_ptr<GameTimer> makeTimer(std::function<void()> onTick) override {
    auto timer = std::make_unique<FakeTimer>(std::move(onTick));
    made.push_back(timer.get());
    return timer;
  }
  std::vector<FakeTimer*> made;  // in the order of creation
};

// All four seams together, as a match engine takes them.
struct FakeSeams {
  FakeClock clock;
  FakePump pump{clock};
  ScriptedRandom random;
  FakeTimers timers;
};

}  // namespace tavro::testing
