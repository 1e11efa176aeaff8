// The setup window under real keys and clicks, and what loading puts right
// whatever the settings held before: bars, check box tiles, the option
// group's Tab stop, the defaults and a title that keeps a name's "[*]".
#include <QStyle>
#include <QStyleOptionSlider>
#include <QWindow>
#include <array>
#include <string>
#include <string_view>

#include "setup_window_fixture.h"

namespace tavro::setup_testing {
namespace {

class SetupWindowInput : public SetupWindow {
 protected:
  void showActive() {
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
  }
  // Presses a key where the keyboard is, and names where the focus went.
  std::string press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    QWidget* focus = QApplication::focusWidget();
    return focus ? focus->objectName().toStdString() : "(none)";
  }
};

TEST_F(SetupWindowInput, FocusedBarStepsUpByOneWithRightAndDownWithLeft) {
  open();
  showActive();
  struct Press {
    const char* bar;
    int from;
    Qt::Key key;
    int to;
    const char* label;
    const char* shows;
  };
  const Press presses[] = {
      {"hscSpeed(1)", 4, Qt::Key_Right, 5, "lblSpeed(1)", "停止"},
      {"hscSpeed(1)", 4, Qt::Key_Left, 3, "lblSpeed(1)", "普通"},
      {"hscSpeed(0)", 3, Qt::Key_Right, 4, "lblSpeed(0)", "遅い"},
      {"hscSpeed(0)", 1, Qt::Key_Left, 1, "lblSpeed(0)", "超速"},
      {"hscKodama(1)", 3, Qt::Key_Right, 4, "lblKodama(1)", "4"},
      {"hscKodama(0)", 1, Qt::Key_Left, 0, "lblKodama(0)", "なし"},
      {"hscKodama(0)", 7, Qt::Key_Right, 7, "lblKodama(0)", "7"},
  };
  for (const Press& p : presses) {
    SCOPED_TRACE(std::string(p.bar) + (p.key == Qt::Key_Right ? " Right from " : " Left from ") +
                 std::to_string(p.from));
    auto* bar = child<QScrollBar>(p.bar);
    bar->setValue(p.from);
    bar->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), bar);
    press(p.key);
    EXPECT_EQ(bar->value(), p.to) << "Right raises the value by one, Left lowers it, within the bar's range";
    EXPECT_EQ(text(p.label).toStdString(), p.shows);
  }
}

// A point of the track halfway between the thumb and the track's end.
QPoint besideTheThumb(const QScrollBar& bar, bool rightOfIt) {
  QStyleOptionSlider opt;
  opt.initFrom(&bar);
  opt.subControls = QStyle::SC_All;
  opt.orientation = bar.orientation();
  opt.state |= QStyle::State_Horizontal;
  opt.minimum = bar.minimum();
  opt.maximum = bar.maximum();
  opt.sliderPosition = bar.sliderPosition();
  opt.sliderValue = bar.value();
  opt.singleStep = bar.singleStep();
  opt.pageStep = bar.pageStep();
  opt.upsideDown = bar.invertedAppearance();
  const QRect thumb =
      bar.style()->subControlRect(QStyle::CC_ScrollBar, &opt, QStyle::SC_ScrollBarSlider, &bar);
  const QRect track =
      bar.style()->subControlRect(QStyle::CC_ScrollBar, &opt, QStyle::SC_ScrollBarGroove, &bar);
  const int x = rightOfIt ? (thumb.right() + track.right()) / 2 : (track.left() + thumb.left()) / 2;
  return QPoint(x, track.center().y());
}

TEST_F(SetupWindowInput, AClickInTheTrackStepsByThreeTowardsIt) {
  open();
  showActive();
  struct Click {
    const char* bar;
    int from;
    bool right;
    int to;
  };
  const Click clicks[] = {
      {"hscSpeed(1)", 1, true, 4},   {"hscSpeed(0)", 5, false, 2}, {"hscKodama(1)", 0, true, 3},
      {"hscKodama(0)", 7, false, 4}, {"hscKodama(1)", 6, true, 7},
  };
  for (const Click& c : clicks) {
    SCOPED_TRACE(std::string(c.bar) + (c.right ? " right" : " left") + " of the thumb at " +
                 std::to_string(c.from));
    auto* bar = child<QScrollBar>(c.bar);
    bar->setValue(c.from);
    QTest::mouseClick(bar, Qt::LeftButton, {}, besideTheThumb(*bar, c.right));
    EXPECT_EQ(bar->value(), c.to) << "a click in the track steps by 3, within the bar's range";
  }
}

TEST_F(SetupWindowInput, CheckBoxesStandOnTheWindowsGrey) {
  make();
  const QImage all = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
  for (const char* name : {"chkZen", "chkAku", "chkKara", "chkSKara", "chkSKodama"}) {
    const QRect box = child(name)->geometry();
    // The tile's corners, clear of the tick box and the text.
    for (const QPoint p : {box.topLeft() + QPoint(1, 1), box.topRight() + QPoint(-1, 1),
                           box.bottomLeft() + QPoint(1, -1), box.bottomRight() + QPoint(-1, -1)}) {
      const QColor c = all.pixelColor(p);
      EXPECT_EQ((std::array{c.red(), c.green(), c.blue()}), (std::array{192, 192, 192}))
          << name << " at " << p.x() << "," << p.y() << ": its tile is the window's grey";
    }
  }
}

// The Tab key stops once in the vanish-count group, at its selected button,
// whichever way it comes in and however the selection was made.
TEST_F(SetupWindowInput, TabEntersTheVanishCountGroupAtTheSelectedButton) {
  copySamples();
  struct Way {
    const char* from;
    Qt::KeyboardModifiers modifiers;
    const char* beyond;  // where the next press leaves the group for
  };
  for (const Way& way : {Way{"chkSKodama", Qt::NoModifier, "hscSpeed(1)"},
                         Way{"hscSpeed(1)", Qt::ShiftModifier, "chkSKodama"}}) {
    make();
    ASSERT_TRUE(app->load());
    showActive();
    // opt4 as designed, then selections made while the focus is elsewhere.
    for (const char* selected : {"opt4", "opt2", "opt5", "opt3"}) {
      SCOPED_TRACE(std::string(way.modifiers ? "Shift+Tab from " : "Tab from ") + way.from + " with " +
                   selected + " selected");
      child<QRadioButton>(selected)->setChecked(true);
      child(way.from)->setFocus();
      EXPECT_EQ(press(Qt::Key_Tab, way.modifiers), selected) << "enters the group at its selected button";
      EXPECT_EQ(press(Qt::Key_Tab, way.modifiers), way.beyond) << "one stop only in the group";
    }
  }
}

// Inside the group the arrows move the focus and the selection together and
// stop at the ends; Left and Right do nothing in the one column.
TEST_F(SetupWindowInput, ArrowsMoveTheSelectionWithinTheGroup) {
  open();
  showActive();
  child("chkSKodama")->setFocus();
  struct Step {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char* focus;
  };
  const Step steps[] = {
      {Qt::Key_Tab, Qt::NoModifier, "opt4"},    {Qt::Key_Down, Qt::NoModifier, "opt5"},
      {Qt::Key_Down, Qt::NoModifier, "opt5"},   {Qt::Key_Up, Qt::NoModifier, "opt4"},
      {Qt::Key_Up, Qt::NoModifier, "opt3"},     {Qt::Key_Up, Qt::NoModifier, "opt2"},
      {Qt::Key_Up, Qt::NoModifier, "opt2"},     {Qt::Key_Right, Qt::NoModifier, "opt2"},
      {Qt::Key_Down, Qt::NoModifier, "opt3"},   {Qt::Key_Tab, Qt::NoModifier, "hscSpeed(1)"},
      {Qt::Key_Tab, Qt::ShiftModifier, "opt3"}, {Qt::Key_Tab, Qt::ShiftModifier, "chkSKodama"},
  };
  int n = 0;
  for (const Step& s : steps) {
    SCOPED_TRACE("step " + std::to_string(++n));
    EXPECT_EQ(press(s.key, s.modifiers), s.focus);
    if (std::string_view(s.focus).starts_with("opt")) {
      EXPECT_TRUE(child<QRadioButton>(s.focus)->isChecked()) << "the focused option is the selected one";
    }
  }
  EXPECT_TRUE(child<QRadioButton>("opt3")->isChecked());

  // A press on another button let go beside it selects nothing; once the
  // focus has left, Tab comes back to the selected button.
  auto* opt5 = child<QRadioButton>("opt5");
  QTest::mousePress(opt5, Qt::LeftButton);
  QTest::mouseRelease(opt5, Qt::LeftButton, {}, QPoint(-30, opt5->height() / 2));
  ASSERT_EQ(QApplication::focusWidget(), opt5);
  ASSERT_TRUE(child<QRadioButton>("opt3")->isChecked());
  EXPECT_EQ(press(Qt::Key_Tab), "hscSpeed(1)");
  EXPECT_EQ(press(Qt::Key_Tab, Qt::ShiftModifier), "opt3") << "enters the group at its selected button";
}

// Loading sets the vanish count, both shell-ball ratios and both characters
// itself, whatever the program-wide settings held before.
TEST_F(SetupWindowInput, LoadingSetsTheSettingsWhateverTheyHeld) {
  copySamples();
  make();
  MatchSettings& s = window->settings();
  s.iKieKazu = 2;
  s.iKodama = {6, 7};
  s.iCharacter = {2, 3};
  ASSERT_TRUE(app->load());
  EXPECT_EQ(s.iKieKazu, 4) << "the vanish count starts at 4";
  EXPECT_EQ(s.iKodama, (std::array<std::int16_t, 2>{3, 3})) << "both shell-ball ratios start at 3";
  EXPECT_EQ(s.iCharacter, (std::array<std::int16_t, 2>{0, 0})) << "both characters start at the first row";
}

// "[*]" in a name is part of the name, never the toolkit's modified marker.
TEST_F(SetupWindowInput, TitleShowsANameWithBracketStarAsWritten) {
  write("mia.pdm", "Mia[*] [*][*]\nR01\n");
  make();
  ASSERT_TRUE(app->load());
  window->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
  EXPECT_EQ(text("lblCharacter(1)").toStdString(), "Mia[*] [*][*]");
  EXPECT_EQ(window->windowHandle()->title().toStdString(), "Tavro Sprovel!  Mia[*] [*][*] vs Mia[*] [*][*]")
      << "the setup window's title shows [*] as written, not as the modified marker";
}

}  // namespace
}  // namespace tavro::setup_testing
