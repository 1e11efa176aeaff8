// The match window repaints what changed: the area a drawing covered, and a
// label only when its text or its visibility changes.
#include <gtest/gtest.h>

#include <QPaintEvent>
#include <QTest>

#include "match/board_geometry.h"
#include "match/frm_main.h"
#include "match/match_engine.h"
#include "support/engine_fixture.h"

namespace tavro::testing {
namespace {

// Counts the paint events Qt delivers to one widget while a change takes effect, and gathers the
// region they cover. The fixture shows a real window driven by an engine over a fake clock, pump
// and timers; paintsAfter() installs a listener, runs the change, lets Qt deliver what is pending
// and returns the log. Repaints left from earlier steps would count too, so the fixture settles
// before a test starts.
struct PaintLog {
  int paints = 0;
  QRegion painted;
};

// Collects the paint events of one widget.
struct PaintListener : QObject {
  PaintLog log;
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Paint) {
      ++log.paints;
      log.painted += static_cast<QPaintEvent*>(e)->region();
    }
    // False passes the event on to the widget, so it still paints as usual while being counted.
    return false;
  }
};

class WindowRepaints : public ::testing::Test, protected FakeSeams {
 protected:
  WindowRepaints() : engine(window, matchPlatform(*this), settings, setup) {
    engine.load();
    window.show();
    // The first full paint comes once the window is exposed; it must be over before a test
    // listens.
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    settle();
  }
  // Lets every repaint that is due happen.
  static void settle() {
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
  }
  // Paints that `change` brings to `widget`.
  PaintLog paintsAfter(QWidget* widget, const std::function<void()>& change) {
    PaintListener listener;
    widget->installEventFilter(&listener);
    change();
    settle();
    widget->removeEventFilter(&listener);
    return listener.log;
  }

  frmMain window;
  MatchSettings settings;
  FakeSetup setup;
  // Declared after the window, settings and setup because its constructor takes them; it is also
  // destroyed before them.
  MatchEngine engine;
};

TEST_F(WindowRepaints, DrawingRepaintsOnlyTheAreaItDrew) {
  struct Case {
    const char* what;
    std::function<void(MatchEngine&, Canvas&)> draw;
    QRect area;  // what the discs or the line cover, one pixel to spare
  };
  // QRect counts both corners as inside: QPoint(79, 64) to QPoint(201, 366) is 123 by 303 pixels.
  const Case cases[] = {
      {"board 0", [](MatchEngine& e, Canvas&) { e.fnKomaDisp(0); }, QRect(QPoint(79, 64), QPoint(201, 366))},
      {"board 1", [](MatchEngine& e, Canvas&) { e.fnKomaDisp(1); }, QRect(QPoint(384, 64), QPoint(506, 366))},
      {"zone 1 blank", [](MatchEngine& e, Canvas&) { e.fnOtiKomaZoneKesi(1); },
       QRect(QPoint(384, 14), QPoint(506, 56))},
      {"previews", [](MatchEngine& e, Canvas&) { e.fnNextOtiKomaDisp(0); },
       QRect(QPoint(239, 49), QPoint(261, 91))},
      {"the line",
       [](MatchEngine&, Canvas& c) {
         c.line(kSeparatorFrom.x, kSeparatorFrom.y, kSeparatorTo.x, kSeparatorTo.y);
       },
       QRect(QPoint(0, 104), QPoint(588, 106))},
  };
  for (const Case& c : cases) {
    const PaintLog log = paintsAfter(&window, [&] { c.draw(engine, window.canvas()); });
    EXPECT_GT(log.paints, 0) << c.what << ": no repaint";
    // The bounding rectangle spans every paint of the case, so one stray pixel outside the area
    // fails it.
    const QRect painted = log.painted.boundingRect();
    EXPECT_TRUE(c.area.contains(painted)) << c.what << " repainted " << painted.x() << "," << painted.y()
                                          << " " << painted.width() << "x" << painted.height();
  }
}

TEST_F(WindowRepaints, LabelRepaintsOnlyWhenItsTextOrVisibilityChanges) {
  QWidget* power = window.control(Ctl::lblPower, 1);
  window.setCaption(Ctl::lblPower, 1, "007");
  window.setControlVisible(Ctl::lblPower, 1, true);
  settle();
  struct Case {
    const char* what;
    std::function<void()> change;
    bool repaints;
  };
  // The order matters: the first three cases rely on the label still showing "007", so the new
  // text comes last.
  const Case cases[] = {
      {"the same text", [&] { window.setCaption(Ctl::lblPower, 1, "007"); }, false},
      {"shown again", [&] { window.setControlVisible(Ctl::lblPower, 1, true); }, false},
      {"a board redraw beside it", [&] { engine.fnKomaDisp(1); }, false},
      {"a new text", [&] { window.setCaption(Ctl::lblPower, 1, "008"); }, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(paintsAfter(power, c.change).paints > 0, c.repaints) << c.what;
  }
  // Hidden and shown again, the window repaints where it stands.
  window.setControlVisible(Ctl::lblPower, 1, false);
  const PaintLog shown = paintsAfter(&window, [&] { window.setControlVisible(Ctl::lblPower, 1, true); });
  // Intersection is enough here, since the window may repaint more than the label's own rectangle.
  EXPECT_TRUE(shown.painted.boundingRect().intersects(power->geometry())) << "showing it again repaints it";
}

}  // namespace
}  // namespace tavro::testing
