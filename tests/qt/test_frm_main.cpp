// The match window: its size, every control's place and looks, the painted
// plate and discs, and the events it hands to the engine.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QWindow>
#include <optional>

#include "assets/pictures.h"
#include "fake_match_input.h"
#include "match/frm_main.h"
#include "support/printers.h"
#include "window_checks.h"

namespace tavro {
namespace {

// Builds a frmMain in each test and looks at it from several sides: the Qt child widgets found by
// object name, the MatchScreen calls the engine makes, and the pixels grabbed from the painted
// window. Expected values come from tables: kControls holds the design, and engineNames() ties a
// Ctl and index to the same object names. Events run the other way: key presses, clicks and close
// requests go through the window into a FakeMatchInput that setInput() attached, and the test
// reads back what it recorded. Windows are not shared between tests, so no drawing or caption
// carries over.
QColor at(const QImage& image, int x, int y) { return image.pixelColor(x, y); }

// Looks a control up by its object name among the direct children. The index is part of that name,
// as in "lblPower(0)". The result is null when there is no such child or when it is not a W, so
// child<QLabel> also checks the type.
template <typename W = QWidget>
W* child(const frmMain& window, const char* name) {
  return window.findChild<W*>(QString::fromUtf8(name), Qt::FindDirectChildrenOnly);
}

// The engine's own flag for a control: hidden or not, whether or not the
// window is on the screen.
bool shownFlag(const frmMain& window, Ctl ctl, int index) {
  const QWidget* w = window.control(ctl, index);
  // isVisible() would be false for any control while the window itself is not shown; isHidden()
  // reads the control's own state. A null control counts as not shown, which lets callers pass an
  // index that does not exist.
  return w && !w->isHidden();
}

TEST(FrmMain, IsAFixedWindowWithTitleBarOnly) {
  frmMain window;
  // One column narrower than the 590-pixel background picture, so the picture's last column is not
  // seen.
  EXPECT_EQ(window.size(), QSize(589, 396));
  testing::expectFixedWithTitleBarOnly(window);
}

// Every control of the window as designed, in pixels. Fonts are pixel sizes
// (points at 96 dpi); 12 px is the toolkit's own font. Colour none: the
// palette's normal text colour.
struct ControlRow {
  // The Qt object name, with the index in parentheses where the control belongs to an array.
  const char* name;
  int x, y, w, h;
  const char* caption;
  int pixels;
  bool bold, italic;
  std::optional<QColor> colour;
  // The control's own hidden flag right after construction. Rows below the client area are still
  // marked as shown: they lie out of view but are not hidden.
  bool shown;
  char align;  // 'C' centred, 'L' left, 'R' right; '-' not a label
  // Stands for two properties of a label: a box frame and a filled background. The test expects
  // both or neither.
  bool border;
};

// Short names keep a table row on one line. B and n are plain true and false and also fill the
// border column, where B has nothing to do with bold type.
constexpr bool B = true, I = true, n = false;
constexpr bool kShown = true, kHidden = false;
const QColor kBlueText(0, 0, 255), kPaleBlueText(128, 128, 255), kRedText(255, 0, 0),
    kPinkText(255, 128, 128), kGreyText(128, 128, 128), kBlackText(0, 0, 0);
// An empty colour makes the test fall back to the palette. That differs from kBlackText, which
// demands black whatever the palette says: lblWinLoseMain(0) follows the palette,
// lblWinLoseMain(1) does not.
const std::nullopt_t D = std::nullopt;

// The direct children of the window are counted against these 80 rows, so a control added to the
// window needs a row here too. Captions are compared character by character: "LOSE" and the
// full-width "ＬＯＳＥ" are different texts. Index 0 is not the same side throughout: lblPower(0) is
// the left one of its pair, while lblCharacter(0), txtPower(0) and cmdComeOn(0) are the right
// ones.
const ControlRow kControls[] = {
    {"Label2", 232, 8, 129, 25, "ＮＥＸＴ", 29, B, n, kBlueText, kShown, 'C', n},
    {"lblNext", 232, 24, 129, 25, "ＮＥＸＴ", 21, B, n, kPaleBlueText, kShown, 'C', n},
    {"Label3", 224, 104, 137, 41, "ＰＯＷ", 48, B, n, kBlueText, kShown, 'C', n},
    {"Label1", 232, 120, 121, 41, "ＰＯＷ", 35, B, n, kPaleBlueText, kShown, 'C', n},
    {"lblPower(0)", 232, 152, 49, 25, "000", 24, B, n, D, kShown, 'C', n},
    {"lblPower(1)", 304, 152, 49, 25, "000", 24, B, n, D, kShown, 'C', n},
    {"lblRensaCountMain(0)", 232, 176, 41, 33, "12", 29, B, I, kRedText, kHidden, 'C', n},
    {"lblRensaCountMain(1)", 312, 176, 41, 33, "12", 29, B, I, kRedText, kHidden, 'C', n},
    {"lblRensaCount(0)", 232, 184, 33, 30, "12", 29, B, I, kPinkText, kHidden, 'C', n},
    {"lblRensaCount(1)", 312, 184, 33, 30, "12", 29, B, I, kPinkText, kHidden, 'C', n},
    {"lblRensa(0)", 216, 208, 67, 17, "Tavro!", 16, B, I, D, kHidden, 'C', n},
    {"lblRensa(1)", 296, 208, 67, 17, "Tavro!", 16, B, I, D, kHidden, 'C', n},
    {"lblWinLoseMain(0)", 210, 232, 81, 33, "LOSE", 21, B, I, D, kHidden, 'C', n},
    {"lblWinLoseMain(1)", 294, 231, 81, 33, "ＬＯＳＥ", 21, B, I, kBlackText, kHidden, 'C', n},
    {"lblWinLose(0)", 210, 240, 81, 33, "LOSE", 21, B, I, kGreyText, kHidden, 'C', n},
    {"lblWinLose(1)", 294, 240, 81, 33, "ＬＯＳＥ", 21, B, I, kGreyText, kHidden, 'C', n},
    {"lblGameOverMain", 238, 256, 115, 65, "GAME    OVER", 32, B, n, kRedText, kShown, 'C', n},
    {"lblGameOver", 248, 272, 113, 49, "GAME    OVER", 24, B, n, kPinkText, kShown, 'C', n},
    {"lblCharacter(1)", 7, 368, 260, 22, "", 19, B, I, D, kShown, 'C', n},
    {"lblCharacter(0)", 315, 368, 260, 22, "", 19, B, I, D, kShown, 'C', n},
    {"cmdInitialize", 266, 328, 50, 22, "START", 12, n, n, D, kHidden, '-', n},
    {"cmdCFG", 266, 357, 50, 29, "MENU", 12, n, n, D, kShown, '-', n},
    // Below the client area.
    {"cmdKey", 7, 459, 64, 22, "Key", 12, n, n, D, kShown, '-', n},
    {"txtPower(0)", 124, 437, 29, 18, "1", 12, n, n, D, kShown, '-', n},
    {"cmdComeOn(0)", 152, 440, 57, 15, "攻　撃", 12, n, n, D, kShown, '-', n},
    {"txtPower(1)", 16, 440, 29, 18, "1", 12, n, n, D, kShown, '-', n},
    {"cmdComeOn(1)", 40, 440, 73, 15, "攻　撃", 12, n, n, D, kShown, '-', n},
    {"Label13", 264, 400, 41, 17, "落下", 12, n, n, D, kShown, 'R', B},
    {"lblOtitaKazu(0)", 304, 400, 49, 17, "0", 12, n, n, D, kShown, 'L', B},
    {"lblOtitaKazu(1)", 352, 400, 49, 17, "0", 12, n, n, D, kShown, 'L', B},
    {"Label4", 264, 416, 41, 17, "１連鎖", 12, n, n, D, kShown, 'R', B},
    {"Label5", 264, 432, 41, 17, "２連鎖", 12, n, n, D, kShown, 'R', B},
    {"Label6", 264, 448, 41, 17, "３連鎖", 12, n, n, D, kShown, 'R', B},
    {"Label7", 264, 464, 41, 17, "４連鎖", 12, n, n, D, kShown, 'R', B},
    {"Label8", 264, 480, 41, 17, "５連鎖", 12, n, n, D, kShown, 'R', B},
    {"Label9", 264, 496, 41, 17, "６連鎖", 12, n, n, D, kShown, 'R', B},
    {"Label10", 264, 512, 41, 17, "７連鎖", 12, n, n, D, kShown, 'R', B},
    {"Label11", 264, 528, 41, 17, "８連鎖", 12, n, n, D, kShown, 'R', B},
    {"lblRensa1(0)", 304, 416, 49, 17, "0", 12, n, n, D, kShown, 'L', B},
    {"lblRensa2(0)", 304, 432, 49, 17, "0", 12, n, n, D, kShown, 'L', B},
    {"lblRensa3(0)", 304, 448, 49, 17, "0", 12, n, n, D, kShown, 'L', B},
    {"lblRensa4(0)", 304, 464, 49, 17, "0", 12, n, n, D, kShown, 'L', B},
    {"lblRensa5(0)", 304, 480, 49, 17, "0", 12, n, n, D, kShown, 'L', B},
    {"lblRensa6(0)", 304, 496, 49, 17, "0", 12, n, n, D, kShown, 'L', B},
    {"lblRensa7(0)", 304, 512, 49, 17, "0", 12, n, n, D, kShown, 'L', B},
    {"lblRensa8(0)", 304, 528, 49, 17, "0", 12, n, n, D, kShown, 'L', B},
    {"lblRensa1(1)", 352, 416, 49, 17, "0", 12, n, n, D, kShown, 'L', B},
    {"lblRensa2(1)", 352, 432, 49, 17, "0", 12, n, n, D, kShown, 'L', B},
    {"lblRensa3(1)", 352, 448, 49, 17, "0", 12, n, n, D, kShown, 'L', B},
    {"lblRensa4(1)", 352, 464, 49, 17, "0", 12, n, n, D, kShown, 'L', B},
    {"lblRensa5(1)", 352, 480, 49, 17, "0", 12, n, n, D, kShown, 'L', B},
    {"lblRensa6(1)", 352, 496, 49, 17, "0", 12, n, n, D, kShown, 'L', B},
    {"lblRensa7(1)", 352, 512, 49, 17, "0", 12, n, n, D, kShown, 'L', B},
    {"lblRensa8(1)", 352, 528, 49, 17, "0", 12, n, n, D, kShown, 'L', B},
    {"Label12", 416, 400, 41, 17, "９連鎖", 12, n, n, D, kShown, 'R', B},
    {"Label14(0)", 416, 416, 41, 17, "10連鎖", 12, n, n, D, kShown, 'R', B},
    {"Label15", 416, 432, 41, 17, "11連鎖", 12, n, n, D, kShown, 'R', B},
    {"Label16", 416, 448, 41, 17, "12連鎖", 12, n, n, D, kShown, 'R', B},
    {"Label17", 416, 464, 41, 17, "13連鎖", 12, n, n, D, kShown, 'R', B},
    {"Label20", 416, 480, 41, 17, "14連鎖", 12, n, n, D, kShown, 'R', B},
    {"Label19", 416, 496, 41, 17, "15連鎖", 12, n, n, D, kShown, 'R', B},
    {"Label18", 416, 512, 41, 17, "16連鎖", 12, n, n, D, kShown, 'R', B},
    {"lblRensa9(0)", 456, 400, 49, 17, "0", 12, n, n, D, kShown, 'L', B},
    {"lblRensa10(0)", 456, 416, 49, 17, "0", 12, n, n, D, kShown, 'L', B},
    {"lblRensa11(0)", 456, 432, 49, 17, "0", 12, n, n, D, kShown, 'L', B},
    {"lblRensa12(0)", 456, 448, 49, 17, "0", 12, n, n, D, kShown, 'L', B},
    {"lblRensa13(0)", 456, 464, 49, 17, "0", 12, n, n, D, kShown, 'L', B},
    {"lblRensa14(0)", 456, 480, 49, 17, "0", 12, n, n, D, kShown, 'L', B},
    {"lblRensa15(0)", 456, 496, 49, 17, "0", 12, n, n, D, kShown, 'L', B},
    {"lblRensa16(0)", 456, 512, 49, 17, "0", 12, n, n, D, kShown, 'L', B},
    {"lblRensa9(1)", 504, 400, 49, 17, "0", 12, n, n, D, kShown, 'L', B},
    {"lblRensa10(1)", 504, 416, 49, 17, "0", 12, n, n, D, kShown, 'L', B},
    {"lblRensa11(1)", 504, 432, 49, 17, "0", 12, n, n, D, kShown, 'L', B},
    {"lblRensa12(1)", 504, 448, 49, 17, "0", 12, n, n, D, kShown, 'L', B},
    {"lblRensa13(1)", 504, 464, 49, 17, "0", 12, n, n, D, kShown, 'L', B},
    {"lblRensa14(1)", 504, 480, 49, 17, "0", 12, n, n, D, kShown, 'L', B},
    {"lblRensa15(1)", 504, 496, 49, 17, "0", 12, n, n, D, kShown, 'L', B},
    {"lblRensa16(1)", 504, 512, 49, 17, "0", 12, n, n, D, kShown, 'L', B},
    {"lblUdemae(0)", 136, 552, 121, 17, "0", 12, n, n, D, kShown, 'L', B},
    {"lblUdemae(1)", 280, 552, 121, 17, "0", 12, n, n, D, kShown, 'L', B},
};

// Tries the three kinds of control in the table. The fallback is a visible marker and not an empty
// string, because an empty one would match the blank captions of the lblCharacter rows.
QString textOf(const QWidget* w) {
  if (auto* label = qobject_cast<const QLabel*>(w)) return label->text();
  if (auto* button = qobject_cast<const QAbstractButton*>(w)) return button->text();
  if (auto* edit = qobject_cast<const QLineEdit*>(w)) return edit->text();
  return QStringLiteral("<not a control with text>");
}

TEST(FrmMain, EveryControlAsDesigned) {
  frmMain window;
  // Read from the running application, so rows without a colour hold under any desktop theme.
  const QColor defaultText = QApplication::palette().color(QPalette::WindowText);
  int labels = 0;
  for (const ControlRow& row : kControls) {
    SCOPED_TRACE(row.name);
    const QWidget* w = child(window, row.name);
    // Has to stop the test here, since the lines below dereference w.
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->geometry(), QRect(row.x, row.y, row.w, row.h));
    EXPECT_EQ(textOf(w), QString::fromUtf8(row.caption));
    // pixelSize() is -1 for a font that was set in points, so this also checks that the font was
    // given in pixels and does not change with the screen's dpi.
    EXPECT_EQ(w->font().pixelSize(), row.pixels);
    EXPECT_EQ(w->font().bold(), row.bold);
    EXPECT_EQ(w->font().italic(), row.italic);
    EXPECT_EQ(w->palette().color(QPalette::WindowText), row.colour.value_or(defaultText));
    EXPECT_EQ(!w->isHidden(), row.shown);
    if (auto* label = qobject_cast<const QLabel*>(w)) {
      ++labels;
      // alignment() combines horizontal and vertical flags; the mask leaves the horizontal part
      // for comparison with the row, and the top flag is checked on its own below.
      const Qt::Alignment horizontal = label->alignment() & Qt::AlignHorizontal_Mask;
      EXPECT_EQ(horizontal, row.align == 'C'   ? Qt::AlignHCenter
                            : row.align == 'L' ? Qt::AlignLeft
                                               : Qt::AlignRight);
      EXPECT_TRUE(label->alignment() & Qt::AlignTop);
      EXPECT_TRUE(label->wordWrap());
      EXPECT_EQ(label->textFormat(), Qt::PlainText);
      EXPECT_EQ(label->frameShape() == QFrame::Box, row.border);
      EXPECT_EQ(label->autoFillBackground(), row.border) << "the visible strip's labels are transparent";
    } else {
      EXPECT_EQ(row.align, '-');
    }
  }
  // Nothing more and nothing less than the table.
  EXPECT_EQ(window.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly).size(),
            static_cast<qsizetype>(std::size(kControls)));
  // The seven rows that are not labels are three buttons (cmdInitialize, cmdCFG, cmdKey), two
  // txtPower boxes and two cmdComeOn buttons, which leaves 73 labels. Adding a row for another
  // button or box means raising the 7.
  EXPECT_EQ(labels, static_cast<int>(std::size(kControls)) - 7);
}

// The first named of each pair is the text in front.
TEST(FrmMain, TwoLayerTextsHaveTheFrontOneOnTop) {
  frmMain window;
  struct Pair {
    const char* front;
    const char* back;
    // A point in window coordinates that lies inside both controls. For the first pair, Label2
    // covers y 8 to 32 and lblNext y 24 to 48, so y 28 is in both.
    QPoint overlap;
  };
  const Pair pairs[] = {
      {"Label2", "lblNext", {296, 28}},
      {"Label3", "Label1", {290, 130}},
      {"lblRensaCountMain(0)", "lblRensaCount(0)", {240, 190}},
      {"lblRensaCountMain(1)", "lblRensaCount(1)", {320, 190}},
      {"lblWinLoseMain(0)", "lblWinLose(0)", {250, 250}},
      {"lblWinLoseMain(1)", "lblWinLose(1)", {330, 250}},
      {"lblGameOverMain", "lblGameOver", {290, 290}},
  };
  for (const Pair& pair : pairs) {
    SCOPED_TRACE(pair.front);
    // childAt() passes over hidden widgets, and the lblRensaCount and lblWinLose pairs start
    // hidden. Both layers must be shown, or the front one could win merely because the other is
    // hidden.
    child(window, pair.front)->show();
    child(window, pair.back)->show();
    EXPECT_EQ(window.childAt(pair.overlap), child(window, pair.front));
  }
}

TEST(FrmMain, GameOverWrapsOntoTwoLines) {
  frmMain window;
  for (const char* name : {"lblGameOverMain", "lblGameOver"}) {
    SCOPED_TRACE(name);
    const auto* label = child<QLabel>(window, name);
    const QFontMetrics metrics(label->font());
    const int oneLine = metrics.horizontalAdvance(label->text());
    // A guard for the check below: with a font narrow enough to fit the text on one line, the
    // wrapping would not be put to the test.
    ASSERT_GT(oneLine, label->width()) << "the text fits on one line at this font";
    // Asks the label how tall it must be at its own width. Two lines are required, with one pixel
    // of slack.
    EXPECT_GE(label->heightForWidth(label->width()), 2 * metrics.lineSpacing() - 1);
  }
}

// The engine's names for the controls, by Ctl and index.
struct EngineName {
  Ctl ctl;
  int index;
  std::string name;
};

// Lists 59 names: 5 single controls, plus 11 arrays and 16 histogram labels at two indices each, 5
// + 2 * (11 + 16). The other 21 of the 80 controls are fixed captions such as Label2 and lblNext,
// which have no entry here.
std::vector<EngineName> engineNames() {
  using enum Ctl;
  // Single controls answer to index 0 and carry no parentheses in their object name.
  std::vector<EngineName> names{
      {lblGameOverMain, 0, "lblGameOverMain"},
      {lblGameOver, 0, "lblGameOver"},
      {cmdInitialize, 0, "cmdInitialize"},
      {cmdCFG, 0, "cmdCFG"},
      {cmdKey, 0, "cmdKey"},
  };
  const std::pair<Ctl, const char*> arrays[] = {
      {lblPower, "lblPower"},
      {lblRensaCountMain, "lblRensaCountMain"},
      {lblRensaCount, "lblRensaCount"},
      {lblRensa, "lblRensa"},
      {lblWinLoseMain, "lblWinLoseMain"},
      {lblWinLose, "lblWinLose"},
      {lblCharacter, "lblCharacter"},
      {txtPower, "txtPower"},
      {cmdComeOn, "cmdComeOn"},
      {lblOtitaKazu, "lblOtitaKazu"},
      {lblUdemae, "lblUdemae"},
  };
  for (int k = 0; k < 2; ++k) {
    for (const auto& [ctl, name] : arrays)
      names.push_back({ctl, k, std::string(name) + "(" + std::to_string(k) + ")"});
    // The histogram labels are reached through histogramLabel(), by chain length from 1 to 16.
    // Length 3 at index 1 gives "lblRensa3(1)", which is a different control from lblRensa(1).
    for (int length = 1; length <= 16; ++length)
      names.push_back(
          {histogramLabel(length), k, "lblRensa" + std::to_string(length) + "(" + std::to_string(k) + ")"});
  }
  return names;
}

TEST(FrmMain, EngineReachesEachControlByItsName) {
  frmMain window;
  // The calls go through the interface, as the engine makes them, while control() is asked of the
  // window itself.
  MatchScreen& screen = window;
  for (const EngineName& e : engineNames()) {
    SCOPED_TRACE(e.name);
    QWidget* w = child(window, e.name.c_str());
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(window.control(e.ctl, e.index), w);

    // The Japanese prefix makes the text fail to survive if either direction treats it as anything
    // but UTF-8. The name makes it unique to one control, so a caption that lands on the wrong one
    // is noticed.
    const std::string text = "連鎖 " + e.name;
    screen.setCaption(e.ctl, e.index, text);
    EXPECT_EQ(textOf(w), QString::fromStdString(text));
    EXPECT_EQ(screen.caption(e.ctl, e.index), text);

    // Hiding first and showing second gives both calls a known state to start from, since some
    // controls begin hidden.
    screen.setControlVisible(e.ctl, e.index, false);
    EXPECT_TRUE(w->isHidden());
    EXPECT_FALSE(shownFlag(window, e.ctl, e.index));
    // The control's own state counts, not whether the window is on screen.
    screen.setControlVisible(e.ctl, e.index, true);
    EXPECT_TRUE(shownFlag(window, e.ctl, e.index));
    // There is nothing to compare on a window that was not shown; the call just has to return.
    screen.repaintNow(e.ctl, e.index);
  }
}

// Covers a single control asked for index 1, both ends just outside a two-element array, and
// Ctl::count. Lookups must give null, setters must do nothing, and caption() must give an empty
// string.
TEST(FrmMain, IndicesAControlDoesNotHaveAreHarmless) {
  frmMain window;
  MatchScreen& screen = window;
  const std::pair<Ctl, int> missing[] = {
      {Ctl::cmdKey, 1}, {Ctl::lblGameOver, 1}, {Ctl::lblPower, 2}, {Ctl::lblPower, -1}, {Ctl::count, 0}};
  for (const auto& [ctl, index] : missing) {
    SCOPED_TRACE(::testing::PrintToString(ctl) + "(" + std::to_string(index) + ")");
    EXPECT_EQ(window.control(ctl, index), nullptr);
    screen.setCaption(ctl, index, "x");
    screen.setControlVisible(ctl, index, false);
    screen.repaintNow(ctl, index);
    EXPECT_EQ(screen.caption(ctl, index), "");
    EXPECT_FALSE(shownFlag(window, ctl, index));
  }
  // Index 2 must not have been clamped onto the last element: lblPower(1) still has its starting
  // text and not "x".
  EXPECT_EQ(child<QLabel>(window, "lblPower(1)")->text(), "000");
}

TEST(FrmMain, CaptionsAreShownAsTyped) {
  frmMain window;
  MatchScreen& screen = window;
  // Looks like markup on purpose. A QLabel left to detect the format itself would take this for
  // rich text and show a bold name without the tags.
  screen.setCaption(Ctl::lblCharacter, 1, "<b>Mia</b> & Co");
  EXPECT_EQ(screen.caption(Ctl::lblCharacter, 1), "<b>Mia</b> & Co");
  EXPECT_EQ(child<QLabel>(window, "lblCharacter(1)")->textFormat(), Qt::PlainText);
  EXPECT_EQ(screen.caption(Ctl::txtPower, 1), "1");
  // Changes the box directly, as a user's typing would. caption() therefore has to read the widget
  // and cannot return a text remembered from setCaption().
  child<QLineEdit>(window, "txtPower(1)")->setText("200");
  EXPECT_EQ(screen.caption(Ctl::txtPower, 1), "200");
  EXPECT_EQ(screen.caption(Ctl::txtPower, 0), "1");
}

// Pixels of the window as painted: the plate, a bar, and a disc drawn
// through the canvas.
class FrmMainPicture : public ::testing::Test {
 protected:
  // grab() renders the window without its being on the screen. The fixed format makes the pixels
  // comparable whatever format the pixmap had.
  QImage grab() { return window.grab().toImage().convertToFormat(QImage::Format_RGB32); }
  // Google Test builds a new fixture object for each test, so a disc drawn in one does not show in
  // the next.
  frmMain window;
  const QImage background = makeBackgroundPicture();
};

TEST_F(FrmMainPicture, BackgroundShowsWhereNothingLies) {
  const QImage image = grab();
  ASSERT_EQ(image.size(), QSize(589, 396));
  // These points keep clear of the bars and of visible text; (300, 60), for example, lies between
  // lblNext, which ends at y 48, and Label3, which starts at y 104.
  for (const QPoint p : {QPoint(3, 3), QPoint(300, 60), QPoint(150, 200), QPoint(585, 392)}) {
    // Packs the point into one number for the failure message: (300, 60) reads 300060.
    SCOPED_TRACE(p.x() * 1000 + p.y());
    EXPECT_EQ(at(image, p.x(), p.y()), background.pixelColor(p));
  }
}

TEST_F(FrmMainPicture, SolidBarHasBorderAndFill) {
  const QImage image = grab();
  // Shape1: 14,104 to 22,360, red border, dark red fill; the hatched Shape12
  // covers x 14-21 from y 176 on, so the right border column stays clear.
  EXPECT_EQ(at(image, 14, 120), QColor(255, 0, 0));
  // Taken at a row the hatched bar also crosses, to show that its hatching stops one column short
  // of this border.
  EXPECT_EQ(at(image, 22, 300), QColor(255, 0, 0));
  EXPECT_EQ(at(image, 18, 104), QColor(255, 0, 0));
  EXPECT_EQ(at(image, 18, 120), QColor(128, 0, 0));
  // The columns directly outside the bar, 23 on the right and 13 on the left, must still show the
  // plate.
  EXPECT_EQ(at(image, 23, 120), background.pixelColor(23, 120));
  EXPECT_EQ(at(image, 13, 120), background.pixelColor(13, 120));
}

TEST_F(FrmMainPicture, HatchedBarDrawsEvenlySpacedLinesOverItsSolidBar) {
  const QImage image = grab();
  // Shape12 at x 14-21, y 176-360, over the dark red fill of Shape1.
  std::vector<int> lines;
  // Walks down one column inside the bar and sorts its pixels into hatch lines and fill. Any third
  // colour, such as a blended edge, ends the test.
  for (int y = 176; y < 360; ++y) {  // row 360 is the solid bar's bottom border
    const QColor c = at(image, 18, y);
    if (c == QColor(255, 0, 0)) {
      lines.push_back(y);
    } else {
      ASSERT_EQ(c, QColor(128, 0, 0)) << "y " << y;
    }
  }
  // The 184 rows at one line in 8 hold 23 lines. Without this minimum, a bar with no hatching at
  // all would pass, because the spacing loop below would have nothing to compare.
  ASSERT_GE(lines.size(), 20u);
  for (size_t i = 1; i < lines.size(); ++i) EXPECT_EQ(lines[i] - lines[i - 1], 8);
  // Above the hatched bar the solid bar is plain.
  for (int y = 105; y < 176; ++y) ASSERT_EQ(at(image, 18, y), QColor(128, 0, 0)) << "y " << y;
}

TEST_F(FrmMainPicture, DiscDrawnThroughTheCanvasShows) {
  Canvas& canvas = window.canvas();
  // The foreground colour draws the outline and the fill colour the inside. Both are set before
  // circle(), which uses the colours in force when it is called.
  canvas.setForeColor(Rgb{0, 0, 0});
  canvas.setFillColor(Rgb{255, 255, 0});
  canvas.circle(90, 355, 10);
  const QImage image = grab();
  EXPECT_EQ(at(image, 90, 355), QColor(255, 255, 0));
  // Five pixels right and five up is about 7 from the centre, well inside the radius of 10.
  EXPECT_EQ(at(image, 95, 350), QColor(255, 255, 0));
  // The outline sits exactly at the radius: 355 + 10 = 365.
  EXPECT_EQ(at(image, 90, 365), QColor(0, 0, 0));
  // Three pixels beyond the outline. This row is also the first of lblCharacter(1), which is empty
  // and has no filled background, so the plate shows through it.
  EXPECT_EQ(at(image, 90, 368), background.pixelColor(90, 368));
}

// Drawing goes on while the window shows; each drawing call must bring a
// repaint without anyone asking for one.
TEST(FrmMain, DrawingSchedulesARepaint) {
  frmMain window;
  window.show();
  // A window that is not exposed gets no paint events, so counting before this point would prove
  // nothing.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  struct PaintCounter : QObject {
    int paints = 0;
    bool eventFilter(QObject*, QEvent* e) override {
      if (e->type() == QEvent::Paint) ++paints;
      // Returning false lets the event go on to the window, so it still paints while being
      // counted.
      return false;
    }
  } counter;
  // Runs the paints left over from showing the window before the counter is attached; otherwise
  // one of them could pass for the repaint after line().
  QCoreApplication::processEvents();
  window.installEventFilter(&counter);
  window.canvas().line(0, 105, 620, 105);
  EXPECT_TRUE(QTest::qWaitFor([&] { return counter.paints > 0; }, 2000));
  // Starts again from zero so that circle() has to bring a repaint of its own.
  counter.paints = 0;
  window.canvas().circle(250, 80, 10);
  EXPECT_TRUE(QTest::qWaitFor([&] { return counter.paints > 0; }, 2000));
}

TEST(FrmMain, TypedCharactersAtTheKeyButtonReachTheEngine) {
  frmMain window;
  FakeMatchInput input;
  window.setInput(&input);
  QWidget* key = child(window, "cmdKey");
  QTest::keyClicks(key, "2456x9");
  // The engine gets character codes, not Qt key numbers: '2' is 50, '6' is 54, 'x' is 120. They
  // arrive in the order typed.
  EXPECT_EQ(input.keys, (std::vector<int>{50, 52, 53, 54, 120, 57}));

  // The keypad's digits are the same characters; keys without a character
  // (arrows, shift) bring nothing.
  input.keys.clear();
  QTest::keyClick(key, Qt::Key_7, Qt::KeypadModifier);
  QTest::keyClick(key, Qt::Key_Left);
  QTest::keyClick(key, Qt::Key_Shift);
  EXPECT_EQ(input.keys, (std::vector<int>{55}));

  // Space and Enter are characters for the engine and never click the button.
  input.keys.clear();
  QTest::keyClick(key, Qt::Key_Space);
  QTest::keyClick(key, Qt::Key_Return);
  // Space arrives as 32 and Return as 13, the carriage return. A QPushButton would normally take
  // Space as a press, so the characters have to be picked up before the button's own handling.
  EXPECT_EQ(input.keys, (std::vector<int>{32, 13}));
  EXPECT_TRUE(input.clicks.empty());
}

TEST(FrmMain, CharactersTypedElsewhereAreNotKeys) {
  frmMain window;
  FakeMatchInput input;
  window.setInput(&input);
  auto* box = child<QLineEdit>(window, "txtPower(0)");
  // The box starts with "1"; clearing it makes the final text exactly what was typed.
  box->clear();
  QTest::keyClicks(box, "24");
  EXPECT_TRUE(input.keys.empty());
  EXPECT_EQ(window.caption(Ctl::txtPower, 0), "24");
}

TEST(FrmMain, ButtonClicksReachTheEngine) {
  frmMain window;
  FakeMatchInput input;
  window.setInput(&input);
  // cmdKey is clicked as well but is absent from the expected list: its click brings nothing, as
  // it serves for typing. The two cmdComeOn buttons are clicked in reverse order, so a mixed-up
  // index would show.
  for (const char* name : {"cmdInitialize", "cmdCFG", "cmdComeOn(1)", "cmdComeOn(0)", "cmdKey"})
    child<QPushButton>(window, name)->click();
  EXPECT_EQ(input.clicks,
            (std::vector<std::string>{"cmdInitialize", "cmdCFG", "cmdComeOn(1)", "cmdComeOn(0)"}));
}

TEST(FrmMain, EnterPressesTheFocusedStartOrMenu) {
  frmMain window;
  FakeMatchInput input;
  window.setInput(&input);
  for (const char* name : {"cmdInitialize", "cmdCFG"}) {
    QWidget* button = child(window, name);
    // cmdInitialize starts hidden and has to be shown before it is sent a key.
    button->show();
    // Space is the usual key of a QPushButton; it takes Enter only when it is a default or
    // auto-default button.
    QTest::keyClick(button, Qt::Key_Return);
  }
  EXPECT_EQ(input.clicks, (std::vector<std::string>{"cmdInitialize", "cmdCFG"}));
}

// No setInput() call is made, so the window has no engine to tell. Clicks and keys must then be
// dropped quietly, and with nobody to ask, closing is allowed.
TEST(FrmMain, WithoutInputEventsAreDropped) {
  frmMain window;
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  for (const char* name : {"cmdInitialize", "cmdCFG", "cmdComeOn(0)", "cmdComeOn(1)"})
    child<QPushButton>(window, name)->click();
  QTest::keyClicks(child(window, "cmdKey"), "2 ");
  EXPECT_TRUE(window.close());
}

TEST(FrmMain, CloseIsRefusedWhenTheEngineSaysNo) {
  frmMain window;
  FakeMatchInput input;
  window.setInput(&input);
  window.showWindow();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

  // The engine's answer decides: on a refusal close() returns false and the window stays up. The
  // request is counted once per attempt, so a second question for the same close would show.
  input.allowClose = false;
  EXPECT_FALSE(window.close());
  EXPECT_TRUE(window.isVisible());
  EXPECT_EQ(input.closeRequests, 1);

  input.allowClose = true;
  EXPECT_TRUE(window.close());
  EXPECT_FALSE(window.isVisible());
  EXPECT_EQ(input.closeRequests, 2);
}

TEST(FrmMain, ShowHideAndFocus) {
  frmMain window;
  MatchScreen& screen = window;
  screen.showWindow();
  // focusWidget() is null while no window of the application is active, so being exposed is not
  // enough here.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  screen.focusControl(Ctl::cmdKey);
  EXPECT_EQ(QApplication::focusWidget(), child(window, "cmdKey"));
  // Must come before the focus call: cmdInitialize starts hidden, and a hidden widget cannot take
  // the focus.
  screen.setControlVisible(Ctl::cmdInitialize, 0, true);
  screen.focusControl(Ctl::cmdInitialize);
  EXPECT_EQ(QApplication::focusWidget(), child(window, "cmdInitialize"));
  // Hiding the window leaves the children's own hidden flags alone, which is why shownFlag() still
  // reports the button as shown afterwards.
  screen.hideWindow();
  EXPECT_FALSE(window.isVisible());
  // The engine's flags stay as they were while the window is away.
  EXPECT_TRUE(shownFlag(window, Ctl::cmdInitialize, 0));
}

TEST(FrmMain, TitleShowsTheTextAsGiven) {
  frmMain window;
  // Qt treats "[*]" in a window title as the place of its modified marker and removes it from what
  // is displayed. A name containing it must still appear whole.
  window.setTitle("Tavro Sprovel!  Mia[*] vs Ko");
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  // Reads the title from the native window, where Qt's replacement has already been applied;
  // windowTitle() would return the text as it was set. The handle exists once the window has been
  // shown.
  EXPECT_EQ(window.windowHandle()->title(), QString("Tavro Sprovel!  Mia[*] vs Ko"));
}

}  // namespace
}  // namespace tavro
