// The Qt platform layer: window timers, the event pump's waits, the disc
// canvas, the design fonts and the background picture.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QTimer>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "assets/pictures.h"
#include "common/qt_canvas.h"
#include "common/qt_fonts.h"
#include "common/qt_platform.h"

namespace tavro {
namespace {

class QtPlatformTest : public testing::Test {
 protected:
  void SetUp() override { QCoreApplication::processEvents(); }

  double now() { return clock_.now(); }

  // Lets the event loop run for a while, the way the chain pause does.
  void runFor(double seconds) {
    runUntil([] { return false; }, seconds);
  }

  // Runs the event loop until done() holds or the time is up. A timer of its
  // own ends the last wait should the pump lose its wake-up, so that such a
  // fault fails a test instead of hanging it.
  bool runUntil(const std::function<bool()>& done, double seconds) {
    QTimer backstop;
    backstop.setSingleShot(true);
    backstop.start(static_cast<int>(seconds * 1000) + 50);
    const double end = now() + seconds;
    while (!done()) {
      const double left = end - now();
      if (left <= 0) return false;
      pump_.waitForEvents(left);
    }
    return true;
  }

  QtEventPump pump_;
  QtMonotonicClock clock_;
  QtTimerFactory timers_;
};

// ---- timers ----

TEST_F(QtPlatformTest, IntervalZeroNeverTicksOnOrOff) {
  int ticks = 0;
  auto enabledAtZero = timers_.makeTimer([&] { ++ticks; });
  enabledAtZero->setInterval(0);
  enabledAtZero->setEnabled(true);
  auto stoppedBySettingZero = timers_.makeTimer([&] { ++ticks; });
  stoppedBySettingZero->setInterval(20);
  stoppedBySettingZero->setEnabled(true);
  stoppedBySettingZero->setInterval(0);
  auto offAtZero = timers_.makeTimer([&] { ++ticks; });
  offAtZero->setInterval(0);
  offAtZero->setEnabled(false);

  runFor(0.25);
  EXPECT_EQ(ticks, 0);
  EXPECT_TRUE(enabledAtZero->enabled());

  // Still switched on: a real interval makes it tick.
  enabledAtZero->setInterval(20);
  EXPECT_TRUE(runUntil([&] { return ticks > 0; }, 2.0));
}

// The count of an 800 ms timer is touched 400 ms after its start. A restart
// puts the first tick a full interval after that moment; otherwise it comes
// on the old rhythm, 400 ms after it.
TEST_F(QtPlatformTest, OffAndOnOrNewIntervalRestartsTheCountButOnAgainDoesNot) {
  struct Case {
    std::string what;
    std::function<void(GameTimer&)> touch;
    bool restarts;
    std::unique_ptr<GameTimer> timer;
    double firstTick = -1;
  };
  std::vector<Case> cases;
  cases.push_back({"off then on",
                   [](GameTimer& t) {
                     t.setEnabled(false);
                     t.setEnabled(true);
                   },
                   true, nullptr});
  cases.push_back({"same interval again", [](GameTimer& t) { t.setInterval(800); }, true, nullptr});
  cases.push_back({"on while on", [](GameTimer& t) { t.setEnabled(true); }, false, nullptr});

  for (Case& c : cases) {
    c.timer = timers_.makeTimer([&c, this] {
      if (c.firstTick < 0) c.firstTick = now();
    });
    c.timer->setInterval(800);
    c.timer->setEnabled(true);
  }
  runFor(0.4);
  const double touched = now();
  for (Case& c : cases) c.touch(*c.timer);
  EXPECT_TRUE(runUntil(
      [&] {
        for (const Case& c : cases)
          if (c.firstTick < 0) return false;
        return true;
      },
      3.0));

  for (const Case& c : cases) {
    // Timers never tick early; a late tick on the old rhythm has 300 ms of
    // slack before it would look like a restart.
    const double after = c.firstTick - touched;
    if (c.restarts) {
      EXPECT_GE(after, 0.7) << c.what;
    } else {
      EXPECT_LT(after, 0.7) << c.what;
    }
    EXPECT_TRUE(c.timer->enabled()) << c.what;
    EXPECT_EQ(c.timer->interval(), 800) << c.what;
  }
}

TEST_F(QtPlatformTest, TickDuringItsOwnHandlersYieldIsDeliveredToTheGuard) {
  bool running = false;
  int turns = 0;
  int dropped = 0;
  std::unique_ptr<GameTimer> timer;
  timer = timers_.makeTimer([&] {
    if (running) {
      ++dropped;  // the handler's own guard
      return;
    }
    running = true;
    ++turns;
    runFor(0.25);  // a long turn that yields throughout, as a chain does
    timer->setEnabled(false);
    running = false;
  });
  timer->setInterval(30);
  timer->setEnabled(true);

  EXPECT_TRUE(runUntil([&] { return turns == 1 && !running; }, 3.0));
  EXPECT_EQ(turns, 1);
  EXPECT_GE(dropped, 1);
}

// Two timers come due together while the thread is busy; whichever is
// delivered first touches the other, whose tick is already on its way and
// must not arrive.
TEST_F(QtPlatformTest, TickOnItsWayIsDroppedWhenItsTimerIsSwitchedOffRestartedOrGone) {
  struct Case {
    std::string what;
    std::function<void(std::unique_ptr<GameTimer>&)> touch;
  };
  const std::vector<Case> cases = {
      {"switched off", [](auto& t) { t->setEnabled(false); }},
      {"off and on again",
       [](auto& t) {
         t->setEnabled(false);
         t->setEnabled(true);
       }},
      {"new interval", [](auto& t) { t->setInterval(5000); }},
      {"destroyed", [](auto& t) { t.reset(); }},
  };
  for (const Case& c : cases) {
    int ticks = 0;
    std::unique_ptr<GameTimer> first, second;
    auto handler = [&](GameTimer& self, std::unique_ptr<GameTimer>& other) {
      ++ticks;
      if (ticks > 1) return;
      self.setEnabled(false);
      other->setInterval(5000);  // so that a restarted count cannot end in time
      c.touch(other);
    };
    first = timers_.makeTimer([&] { handler(*first, second); });
    second = timers_.makeTimer([&] { handler(*second, first); });
    first->setInterval(30);
    second->setInterval(30);
    first->setEnabled(true);
    second->setEnabled(true);
    std::this_thread::sleep_for(std::chrono::milliseconds(80));  // both overdue
    runFor(0.3);
    EXPECT_EQ(ticks, 1) << c.what;
  }
}

// ---- event pump ----

TEST_F(QtPlatformTest, WaitWithNothingComingSleepsUntilItsDeadline) {
  const double start = now();
  pump_.waitForEvents(0.3);
  EXPECT_LT(now() - start, 2.0);

  // A pause built on it reaches its end in a few rounds, not by spinning.
  int rounds = 0;
  const double pauseStart = now();
  while (now() - pauseStart < 0.3) {
    pump_.waitForEvents(0.3 - (now() - pauseStart));
    ++rounds;
  }
  EXPECT_LT(rounds, 50);
}

TEST_F(QtPlatformTest, WaitReturnsEarlyWhenAnEventArrives) {
  bool fired = false;
  QTimer::singleShot(50, [&] { fired = true; });
  const double start = now();
  while (!fired && now() - start < 5.0) pump_.waitForEvents(5.0);
  EXPECT_TRUE(fired);
  EXPECT_LT(now() - start, 2.0);
}

TEST_F(QtPlatformTest, ProcessPendingEventsRunsWhatIsQueuedAndDoesNotWait) {
  int calls = 0;
  QMetaObject::invokeMethod(
      QCoreApplication::instance(), [&] { ++calls; }, Qt::QueuedConnection);
  QMetaObject::invokeMethod(
      QCoreApplication::instance(), [&] { ++calls; }, Qt::QueuedConnection);
  const double start = now();
  pump_.processPendingEvents();
  EXPECT_EQ(calls, 2);
  EXPECT_LT(now() - start, 1.0);
}

// An event handler that runs inside a wait waits itself, as a turn of the
// other side does inside a chain pause.
TEST_F(QtPlatformTest, NestedWaitsEachReturnByTheirOwnTime) {
  struct Case {
    std::string what;
    double outer;  // the outer wait's time
    double inner;  // the nested wait's time
  };
  const std::vector<Case> cases = {
      {"inner ends first", 5.0, 0.1},
      {"outer deadline inside the inner wait", 0.05, 0.2},
      {"inner longer than anything", 0.1, 10.0},
  };
  for (const Case& c : cases) {
    bool innerDone = false;
    double innerTook = -1;
    QTimer::singleShot(20, [&] {
      // For the long case an event ends the inner wait early.
      if (c.inner > 1.0) QTimer::singleShot(80, [] {});
      const double innerStart = now();
      pump_.waitForEvents(c.inner);
      innerTook = now() - innerStart;
      innerDone = true;
    });
    const double start = now();
    pump_.waitForEvents(c.outer);
    const double took = now() - start;
    // The outer returns by its deadline, or right after the inner wait that
    // its event started.
    EXPECT_TRUE(innerDone) << c.what;
    EXPECT_LT(took, std::max(c.outer, innerTook) + 1.0) << c.what;
    EXPECT_LT(innerTook, 2.0) << c.what;
    // And the next wait on the same pump still wakes on time.
    const double nextStart = now();
    pump_.waitForEvents(0.1);
    EXPECT_LT(now() - nextStart, 1.0) << c.what;
    QCoreApplication::processEvents();
  }
}

// A window timer's tick is a posted event, so a turn that waits inside it
// waits from within a round of the pause around it. That pause must still
// wake by its own deadline, and calmly. Only the event dispatcher without
// GLib lets a lost wake-up show; the build runs these tests under it too.
TEST_F(QtPlatformTest, PauseAroundATickThatWaitsEndsOnTimeWithoutSpinning) {
  constexpr double kPause = 0.2, kTurn = 0.1;
  int turnRounds = 0;
  bool turnDone = false;
  std::unique_ptr<GameTimer> tick;
  tick = timers_.makeTimer([&] {
    tick->setEnabled(false);  // one tick only: no later one wakes anything
    const double end = now() + kTurn;
    for (double left = kTurn; left > 0; left = end - now(), ++turnRounds) pump_.waitForEvents(left);
    turnDone = true;
  });
  tick->setInterval(40);
  tick->setEnabled(true);
  // With the wake-up lost, this is the one event left to end the pause; it
  // keeps a failing run short.
  QTimer backstop;
  backstop.setSingleShot(true);
  backstop.start(1500);

  int rounds = 0;
  const double start = now();
  for (double left = kPause; left > 0; left = start + kPause - now(), ++rounds) pump_.waitForEvents(left);
  const double took = now() - start;

  EXPECT_TRUE(turnDone) << "the tick came during the pause";
  EXPECT_LT(took, kPause + 0.3)
      << "a 0.2 s pause around a tick that waits 0.1 s must wake by its own deadline";
  EXPECT_LT(rounds, 20) << "the pause spins";
  EXPECT_LT(turnRounds, 20) << "the wait inside the tick spins";
}

TEST_F(QtPlatformTest, ClockRunsForwardInSeconds) {
  const double start = now();
  std::this_thread::sleep_for(std::chrono::milliseconds(120));
  const double elapsed = now() - start;
  EXPECT_GE(elapsed, 0.1);
  EXPECT_LT(elapsed, 5.0);
}

// ---- canvas ----

QRgb at(QImageCanvas& canvas, int x, int y) { return canvas.image().pixel(x, y); }

TEST(QImageCanvasTest, DiscHasItsOutlineAtTheRadiusAndIsFilledInside) {
  for (int radius : {4, 6, 10, 20}) {
    QImageCanvas canvas(64, 64);
    canvas.setForeColor(kBlack);
    canvas.setFillColor({255, 0, 0});
    canvas.circle(30, 30, radius);
    const QRgb black = qRgb(0, 0, 0), red = qRgb(255, 0, 0);
    for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
      EXPECT_EQ(at(canvas, 30 + dx * radius, 30 + dy * radius), black) << radius;
      EXPECT_EQ(at(canvas, 30 + dx * (radius - 2), 30 + dy * (radius - 2)), red) << radius;
      EXPECT_EQ(qAlpha(at(canvas, 30 + dx * (radius + 1), 30 + dy * (radius + 1))), 0) << radius;
    }
    EXPECT_EQ(at(canvas, 30, 30), red) << radius;
    EXPECT_EQ(qAlpha(at(canvas, 0, 0)), 0) << "untouched pixels stay transparent";
  }
}

// Rings are smaller discs painted over larger ones; a picture taken in
// between must not lose the pen or the later discs.
TEST(QImageCanvasTest, LaterDiscsPaintOverEarlierOnesAcrossPictureReads) {
  int changes = 0;
  QImageCanvas canvas(40, 40, [&](const QRect&) { ++changes; });
  canvas.setForeColor(kBlack);
  canvas.setFillColor(kWhite);
  canvas.circle(20, 20, 10);
  EXPECT_EQ(at(canvas, 20 + 8, 20), qRgb(255, 255, 255));
  canvas.setFillColor({0, 0, 255});
  canvas.circle(20, 20, 6);
  EXPECT_EQ(at(canvas, 20 + 8, 20), qRgb(255, 255, 255)) << "white ring stays";
  EXPECT_EQ(at(canvas, 20 + 6, 20), qRgb(0, 0, 0)) << "inner outline";
  EXPECT_EQ(at(canvas, 20 + 3, 20), qRgb(0, 0, 255)) << "core";
  EXPECT_EQ(at(canvas, 20 + 10, 20), qRgb(0, 0, 0)) << "outer outline";
  EXPECT_EQ(changes, 2);
}

TEST(QImageCanvasTest, LineUsesTheForegroundColour) {
  QImageCanvas canvas(620, 400);
  canvas.setForeColor({0, 128, 0});
  canvas.line(0, 105, 620, 105);
  EXPECT_EQ(at(canvas, 0, 105), qRgb(0, 128, 0));
  EXPECT_EQ(at(canvas, 619, 105), qRgb(0, 128, 0));
  EXPECT_EQ(qAlpha(at(canvas, 300, 104)), 0);
  EXPECT_EQ(qAlpha(at(canvas, 300, 106)), 0);
}

// ---- fonts ----

TEST(QtFontsTest, PointSizesBecomePixelsAsAt96Dpi) {
  const std::vector<std::pair<double, int>> cases = {
      {21.75, 29}, {15.75, 21}, {36, 48}, {26.25, 35}, {18, 24}, {12, 16}, {14.25, 19}, {24, 32}, {9, 12},
  };
  for (auto [points, pixels] : cases) {
    EXPECT_EQ(pointsToPixels(points), pixels) << points;
    EXPECT_EQ(designFont(points).pixelSize(), pixels) << points;
    EXPECT_EQ(defaultFont(points).pixelSize(), pixels) << points;
  }
  EXPECT_EQ(pointsToPixels(0), 1) << "Qt takes no pixel size below 1";
  const QFont chainCount = designFont(21.75, true, true);
  EXPECT_TRUE(chainCount.bold());
  EXPECT_TRUE(chainCount.italic());
  EXPECT_FALSE(designFont(12).bold());
}

TEST(QtFontsTest, DesignFontFallsToAnInstalledJapaneseGothic) {
  const QStringList installed = QFontDatabase::families();
  QString expected;
  for (const char* family : {"IPAPGothic", "IPAexGothic", "Noto Sans CJK JP", "VL PGothic"}) {
    if (installed.contains(QString::fromLatin1(family))) {
      expected = QString::fromLatin1(family);
      break;
    }
  }
  // The test scripts install IPA's; without one this test cannot tell a
  // stand-in from the toolkit's guess.
  ASSERT_FALSE(expected.isEmpty())
      << "no Japanese gothic installed: install the package fonts-ipafont-gothic";
  EXPECT_EQ(QFontInfo(designFont(18, true)).family(), expected);
}

// ---- pictures ----

TEST(PicturesTest, BackgroundIsAnIndexedGreyPlateLitTopLeft) {
  const QImage picture = makeBackgroundPicture();
  ASSERT_EQ(picture.size(), QSize(590, 396));
  EXPECT_EQ(picture.format(), QImage::Format_Indexed8);
  ASSERT_EQ(picture.colorCount(), 18);
  for (QRgb colour : picture.colorTable()) {
    EXPECT_TRUE(qRed(colour) == qGreen(colour) && qGreen(colour) == qBlue(colour)) << std::hex << colour;
  }
  for (int y = 0; y < picture.height(); ++y) {
    const uchar* row = picture.constScanLine(y);
    for (int x = 0; x < picture.width(); ++x) ASSERT_LT(row[x], 18) << x << "," << y;
  }
  // The bevel: light along the top and left, dark along the bottom and the
  // right (the window shows 589 columns, so column 588 is the last seen).
  const int face = qGray(picture.pixel(295, 198));
  EXPECT_GT(qGray(picture.pixel(1, 198)), face + 40);
  EXPECT_GT(qGray(picture.pixel(295, 1)), face + 40);
  EXPECT_LT(qGray(picture.pixel(588, 198)), face - 40);
  EXPECT_LT(qGray(picture.pixel(295, 394)), face - 40);
}

TEST(PicturesTest, PicturesAreTheSameOnEveryCall) {
  EXPECT_EQ(makeBackgroundPicture(), makeBackgroundPicture());
  const QImage icon = makeIcon();
  EXPECT_EQ(icon.size(), QSize(64, 64));
  EXPECT_EQ(icon, makeIcon());
}

}  // namespace
}  // namespace tavro
