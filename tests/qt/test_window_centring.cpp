// Both windows and the message boxes stand centred on the screen by their
// outer size, frame included, and a move by the user is never undone. A
// message box shows its text as typed.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <string>
#include <vector>

#include "app/program_platform.h"
#include "common/qt_window.h"
#include "setup_window_fixture.h"

namespace tavro {
namespace {

// "x,y", so that a failure reads as a place on the screen.
std::string at(const QPoint& p) { return std::to_string(p.x()) + "," + std::to_string(p.y()); }

TEST(CentredTopLeftTest, CentresTheOuterSizeFrameIncluded) {
  struct Case {
    std::string what;
    QRect screen;
    QSize client;
    QMargins frame;  // left, top, right, bottom
    QPoint topLeft;  // of the frame
  };
  const std::vector<Case> cases = {
      {"no frame", {0, 0, 1024, 768}, {589, 396}, {}, {217, 186}},
      // A border of 2 and a title bar of 19: the outer size is 593 x 419.
      {"match window with a title bar", {0, 0, 1024, 768}, {589, 396}, {2, 21, 2, 2}, {215, 174}},
      {"setup window with a title bar", {0, 0, 1024, 768}, {345, 360}, {2, 21, 2, 2}, {337, 192}},
      {"each side of the frame counts", {0, 0, 200, 200}, {100, 100}, {1, 20, 5, 3}, {47, 38}},
      {"a screen away from the origin", {1024, 100, 1280, 1024}, {589, 396}, {4, 30, 4, 4}, {1365, 397}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(at(centredTopLeft(c.screen, c.client, c.frame)), at(c.topLeft)) << c.what;
  }
}

QMargins frameOf(const QWidget& window) {
  const QRect inner = window.geometry(), outer = window.frameGeometry();
  return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
          outer.bottom() - inner.bottom()};
}

// The test platform frames a window once it is shown, as a window manager
// does: the window was centred before its frame was there.
void expectCentredByItsFrame(QWidget& window, const char* what) {
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window)) << what;
  ASSERT_FALSE(frameOf(window).isNull())
      << what << ": no frame here, so outer and client size cannot be told apart";
  const QRect screen = window.screen()->geometry();
  const QRect outer = window.frameGeometry();
  const QPoint centred(screen.left() + (screen.width() - outer.width()) / 2,
                       screen.top() + (screen.height() - outer.height()) / 2);
  EXPECT_EQ(at(outer.topLeft()), at(centred)) << what << " is centred by its frame, not by its client area";
}

// A message box the program shows, measured while it is up and then closed.
struct ShownBox {
  QRect outer, screen;
  QMargins frame;
  Qt::TextFormat format = Qt::AutoText;
};
ShownBox showProgramMessage(MessageKind kind, const std::string& text) {
  ShownBox shown;
  QTimer poll;
  poll.setInterval(10);
  QObject::connect(&poll, &QTimer::timeout, [&] {
    QWidget* box = QApplication::activeModalWidget();
    if (!box || !box->isVisible() || !box->screen() || frameOf(*box).isNull()) return;
    const auto* message = qobject_cast<QMessageBox*>(box);
    shown = {box->frameGeometry(), box->screen()->geometry(), frameOf(*box),
             message ? message->textFormat() : Qt::AutoText};
    box->close();
  });
  poll.start();
  // A box that never comes up framed is closed all the same, so the test
  // fails instead of hanging.
  QTimer giveUp;
  giveUp.setSingleShot(true);
  QObject::connect(&giveUp, &QTimer::timeout, [] {
    if (QWidget* box = QApplication::activeModalWidget()) box->close();
  });
  giveUp.start(5000);
  qtProgramPlatform().report(kind, text);
  return shown;
}

// A message comes up in the middle of the screen, whichever windows are
// shown, like the windows themselves: a long text that wraps to several
// lines must not throw it off.
TEST(MessageBoxCentring, BoxIsCentredByItsFrame) {
  const std::string longText = "\"huge.pdm\": the name \"" + std::string(60, 'x') +
                               "...\" (8388608 characters) is longer than 60 characters\n\nThe other "
                               "characters can be chosen as usual.";
  for (const auto& [kind, text] :
       {std::pair{MessageKind::Warning, std::string("short")}, std::pair{MessageKind::Error, longText}}) {
    const ShownBox shown = showProgramMessage(kind, text);
    ASSERT_FALSE(shown.frame.isNull()) << "the box never came up framed";
    const QPoint centred(shown.screen.left() + (shown.screen.width() - shown.outer.width()) / 2,
                         shown.screen.top() + (shown.screen.height() - shown.outer.height()) / 2);
    EXPECT_EQ(at(shown.outer.topLeft()), at(centred))
        << "a " << text.size() << "-character message stands off the centre";
  }
}

// A file or character name holding markup must not render as markup.
TEST(MessageBoxText, ShowsMarkupAsTyped) {
  const ShownBox shown =
      showProgramMessage(MessageKind::Warning, "\"<b>bold</b>.pdm\": the name \"<i>Mia</i>\" is too long");
  ASSERT_FALSE(shown.frame.isNull()) << "the box never came up framed";
  EXPECT_EQ(shown.format, Qt::PlainText) << "the box may read a name's <b> as markup";
}

// The setup window and, after START, the match window, as the program runs
// them.
class WindowCentring : public setup_testing::SetupWindow {};

TEST_F(WindowCentring, BothWindowsCentreByTheirFrameOnceItIsKnown) {
  open();
  window->show();
  expectCentredByItsFrame(*window, "the setup window");
  start();
  ASSERT_NE(app->matchWindow(), nullptr);
  expectCentredByItsFrame(*app->matchWindow(), "the match window");
}

TEST_F(WindowCentring, WindowsStayWhereTheUserMovedThem) {
  open();
  window->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
  start();
  QWidget& match = *app->matchWindow();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&match));
  const QPoint setupMoved(40, 30), matchMoved(50, 60);
  window->move(setupMoved);
  match.move(matchMoved);
  QApplication::processEvents();
  // Back to the setup window and into a new match.
  menu();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
  EXPECT_EQ(at(window->frameGeometry().topLeft()), at(setupMoved))
      << "the setup window came back to the centre";
  start();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&match));
  EXPECT_EQ(at(match.frameGeometry().topLeft()), at(matchMoved))
      << "the match window came back to the centre";
}

}  // namespace
}  // namespace tavro
