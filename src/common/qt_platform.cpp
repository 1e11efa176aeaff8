// Event pump, clock and window timers over Qt's event loop.
#include "common/qt_platform.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QMetaObject>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <limits>
#include <thread>
#include <utility>

namespace tavro {

namespace {

// Whole milliseconds, rounded up so that a wait never ends before its time.
int toMilliseconds(double seconds) {
  if (!(seconds > 0.0)) return 0;
  const double ms = std::ceil(seconds * 1000.0);
  return ms >= std::numeric_limits<int>::max() ? std::numeric_limits<int>::max() : static_cast<int>(ms);
}

// A window timer. The QTimer only posts the tick; the tick is delivered
// from the event queue, so the QTimer is free to come due again while the
// handler runs and yields, and that tick reaches the handler too (QTimer
// alone would hold it back until the handler returns).
class QtGameTimer final : public GameTimer {
 public:
  explicit QtGameTimer(std::function<void()> onTick) : onTick_(std::move(onTick)) {
    timer_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer_, &QTimer::timeout, &timer_, [this] { postTick(); });
  }

  // Switching on a timer that is already on changes nothing: its count goes
  // on. Only off and on again restarts it.
  void setEnabled(bool on) override {
    if (on == enabled_) return;
    enabled_ = on;
    restart();
  }
  bool enabled() const override { return enabled_; }

  // A new interval starts a new count at once (when the timer is on).
  // Negative intervals are taken as 0: the timer never ticks.
  void setInterval(int milliseconds) override {
    interval_ = std::max(0, milliseconds);
    restart();
  }
  int interval() const override { return interval_; }

 private:
  void restart() {
    ++count_;  // a tick already on its way belongs to the old count
    tickPending_ = false;
    if (enabled_ && interval_ > 0) {
      timer_.start(interval_);
    } else {
      timer_.stop();
    }
  }

  void postTick() {
    if (tickPending_) return;  // one delivery on its way is enough
    tickPending_ = true;
    const std::uint64_t count = count_;
    // Posted to the QTimer itself: a timer destroyed before delivery takes
    // its pending tick with it.
    QMetaObject::invokeMethod(
        &timer_, [this, count] { deliver(count); }, Qt::QueuedConnection);
  }

  void deliver(std::uint64_t count) {
    if (count != count_) return;  // switched off or restarted since it came due
    tickPending_ = false;
    if (!onTick_) return;
    // A copy, so that a handler which destroys its own timer still runs to
    // its end.
    const std::function<void()> handler = onTick_;
    handler();
  }

  std::function<void()> onTick_;
  QTimer timer_;
  bool enabled_ = false;
  int interval_ = 0;
  bool tickPending_ = false;
  std::uint64_t count_ = 0;
};

}  // namespace

QtEventPump::QtEventPump() {
  wake_.setSingleShot(true);
  // A coarse timer may end the wait a little early, and the pause would then
  // come back for a second, tiny wait.
  wake_.setTimerType(Qt::PreciseTimer);
}

void QtEventPump::processPendingEvents() { QCoreApplication::processEvents(QEventLoop::AllEvents); }

void QtEventPump::waitForEvents(double maxSeconds) {
  const int milliseconds = toMilliseconds(maxSeconds);
  if (QCoreApplication::instance() == nullptr) {
    // No event loop, so no event can come: only the time can pass.
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
    return;
  }
  if (milliseconds == 0) {
    processPendingEvents();
    return;
  }
  const QDeadlineTimer deadline(milliseconds, Qt::PreciseTimer);
  const QDeadlineTimer* outer = activeWait_;
  activeWait_ = &deadline;
  wake_.start(milliseconds);
  // Handles what is pending; with nothing pending, sleeps in the event
  // dispatcher until something comes, the wake-up at the latest. Returns
  // after one round of events, so the caller rereads its clock.
  QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
  activeWait_ = outer;
  if (outer != nullptr) {
    // This wait ran inside an event of an outer one, which must still wake
    // by its own deadline.
    wake_.start(
        static_cast<int>(std::clamp<qint64>(outer->remainingTime(), 0, std::numeric_limits<int>::max())));
  } else {
    wake_.stop();
  }
}

QtMonotonicClock::QtMonotonicClock() { timer_.start(); }

double QtMonotonicClock::now() { return static_cast<double>(timer_.nsecsElapsed()) * 1e-9; }

std::unique_ptr<GameTimer> QtTimerFactory::makeTimer(std::function<void()> onTick) {
  return std::make_unique<QtGameTimer>(std::move(onTick));
}

}  // namespace tavro
