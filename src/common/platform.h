// The seams between the rules and the platform: event pump, clock,
// random numbers and timers. Qt provides them in the program; tests
// provide scripted fakes.
#pragma once

#include <functional>
#include <memory>

namespace tavro {

// The yield point of a turn. Other window events run inside it, so a whole
// turn of the other side may run nested here.
class EventPump {
 public:
  virtual ~EventPump() = default;
  // Processes the events that are pending now, and returns.
  virtual void processPendingEvents() = 0;
  // Processes pending events; when there are none, sleeps until one
  // arrives or maxSeconds have passed. Lets a pause wait without spinning.
  virtual void waitForEvents(double maxSeconds) = 0;
};

// Monotonic seconds from an arbitrary origin.
class MonotonicClock {
 public:
  virtual ~MonotonicClock() = default;
  virtual double now() = 0;
};

// The one shared generator: uniform numbers in [0, 1).
class RandomSource {
 public:
  virtual ~RandomSource() = default;
  virtual double next() = 0;
  virtual void seedFromClock() = 0;
};

// A window timer: ticks once per interval while enabled; an interval of 0
// never ticks; switching it off and on restarts the count. A tick that
// comes while its own handler is still running (inside a yield) is still
// delivered; the handler's own guard decides to drop it.
class GameTimer {
 public:
  virtual ~GameTimer() = default;
  virtual void setEnabled(bool on) = 0;
  virtual bool enabled() const = 0;
  virtual void setInterval(int milliseconds) = 0;
  virtual int interval() const = 0;
};

class TimerFactory {
 public:
  virtual ~TimerFactory() = default;
  virtual std::unique_ptr<GameTimer> makeTimer(std::function<void()> onTick) = 0;
};

}  // namespace tavro
