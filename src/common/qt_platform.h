// The Qt side of the platform seams: event pump, monotonic clock, timers.
#pragma once

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QTimer>
#include <functional>
#include <memory>

#include "common/platform.h"

namespace tavro {

class QtEventPump final : public EventPump {
 public:
  QtEventPump();
  void processPendingEvents() override;
  void waitForEvents(double maxSeconds) override;

 private:
  QTimer wake_;  // ends a wait when no event comes in time
  // The deadline of the wait now running, so that a wait nested inside it
  // can hand the wake-up back when it returns.
  const QDeadlineTimer* activeWait_ = nullptr;
};

class QtMonotonicClock final : public MonotonicClock {
 public:
  QtMonotonicClock();
  double now() override;

 private:
  QElapsedTimer timer_;
};

class QtTimerFactory final : public TimerFactory {
 public:
  std::unique_ptr<GameTimer> makeTimer(std::function<void()> onTick) override;
};

}  // namespace tavro
