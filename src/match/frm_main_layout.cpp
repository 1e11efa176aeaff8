// The match window's controls at their designed places, and its decorative
// bars.
#include "match/frm_main_layout.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <optional>
#include <string>

#include "common/qt_fonts.h"
#include "common/qt_window.h"
#include "match/match_state.h"

namespace tavro {

namespace {

// The paler colours go to texts that are made first and so lie behind; the stronger blue, red and
// black go to the offset copies laid over them, which gives the captions a shadow.
constexpr Rgb kBlueText{0, 0, 255};
constexpr Rgb kPaleBlueText{128, 128, 255};
constexpr Rgb kRedText{255, 0, 0};
constexpr Rgb kPinkText{255, 128, 128};
constexpr Rgb kGreyText{128, 128, 128};
constexpr Rgb kBlackText{0, 0, 0};
constexpr bool kItalic = true;
constexpr bool kUpright = false;
constexpr bool kShown = true;
constexpr bool kHidden = false;

// The statistics panel: rows 240 twips apart from its top, each label 255
// twips high.
constexpr int kStatTop = 6000;
// The step is 15 twips, one pixel, less than the label height, so each row overlaps the next by
// the width of its border and the two borders share one line.
constexpr int kStatRowStep = 240;
constexpr int kStatRowHeight = 255;

// Makes the window's controls and keeps the ones the engine reaches.
class Builder {
 public:
  explicit Builder(QWidget& window) : window_(window) {}
  // Hands out a copy of the pointer table. The widgets themselves are children of the window,
  // which deletes them, so the pointers hold just as long as the window does.
  EngineControls done() { return controls_; }

  // A label of the visible strip: design font, bold, centred, transparent.
  void text(const char* name, std::optional<Ctl> ctl, int index, TwipsRect place, const char* caption,
            double points, bool italic, std::optional<Rgb> colour, bool visible) {
    // The literals contain full-width characters, so they must be decoded as UTF-8 and not as
    // Latin-1.
    QLabel* l = addLabel(window_, QString::fromUtf8(name), place, QString::fromUtf8(caption),
                         {designFont(points, true, italic), colour});
    keep(ctl, index, l, visible);
  }

  void button(const char* name, Ctl ctl, int index, TwipsRect place, const char* caption,
              bool visible = kShown) {
    auto* b = new QPushButton(QString::fromUtf8(caption), &window_);
    // The parameter `place` hides the function of the same name, so the call needs the namespace
    // in front.
    tavro::place(*b, QString::fromUtf8(name), place);
    b->setFont(defaultFont());
    // Enter presses a focused button, as on any window; the key button
    // passes every character to the match instead.
    b->setAutoDefault(ctl != Ctl::cmdKey);
    keep(ctl, index, b, visible);
  }

  void textBox(const char* name, Ctl ctl, int index, TwipsRect place, const char* text) {
    auto* box = new QLineEdit(QString::fromUtf8(text), &window_);
    tavro::place(*box, QString::fromUtf8(name), place);
    box->setFont(defaultFont());
    keep(ctl, index, box, kShown);
  }

  // The statistics panel: bordered, opaque labels in the toolkit's font,
  // captions right-aligned beside their values.
  void statCaption(const char* name, int left, int top, const char* caption) {
    addLabel(window_, QString::fromUtf8(name), {left, top, 615, kStatRowHeight}, QString::fromUtf8(caption),
             statLook(Qt::AlignRight));
  }

  // Unlike the other helpers this one takes the bare name and has the index added to it, because
  // its callers loop over the players.
  void statValue(const std::string& name, Ctl ctl, int index, int left, int top, int width = 735) {
    QLabel* l = addLabel(window_, indexedName(name.c_str(), index), {left, top, width, kStatRowHeight},
                         QStringLiteral("0"), statLook(Qt::AlignLeft));
    keep(ctl, index, l, kShown);
  }

 private:
  static LabelLook statLook(Qt::Alignment align) {
    LabelLook look{defaultFont(), std::nullopt, align};
    look.border = true;
    look.opaque = true;
    return look;
  }

  // Children made before their window is shown appear together with it unless they were hidden
  // explicitly, so hiding is the one case that needs a call. A label without a `Ctl` is still
  // created but cannot be reached through the table.
  void keep(std::optional<Ctl> ctl, int index, QWidget* w, bool visible) {
    if (!visible) w->hide();
    if (ctl) controls_.add(*ctl, index, w);
  }

  QWidget& window_;
  EngineControls controls_;
};

void addVisibleStrip(Builder& b) {
  using enum Ctl;
  // The order of calls decides what covers what. This text starts at 360 and Label2 spans 120 to
  // 495, so they overlap from 360 to 495, and Label2 wins there because it is made later.
  b.text("lblNext", std::nullopt, 0, {3480, 360, 1935, 375}, "ＮＥＸＴ", 15.75, kUpright, kPaleBlueText,
         kShown);
  b.text("Label2", std::nullopt, 0, {3480, 120, 1935, 375}, "ＮＥＸＴ", 21.75, kUpright, kBlueText, kShown);
  b.text("Label1", std::nullopt, 0, {3480, 1800, 1815, 615}, "ＰＯＷ", 26.25, kUpright, kPaleBlueText,
         kShown);
  b.text("Label3", std::nullopt, 0, {3360, 1560, 2055, 615}, "ＰＯＷ", 36, kUpright, kBlueText, kShown);
  b.text("lblPower(0)", lblPower, 0, {3480, 2280, 735, 375}, "000", 18, kUpright, std::nullopt, kShown);
  b.text("lblPower(1)", lblPower, 1, {4560, 2280, 735, 375}, "000", 18, kUpright, std::nullopt, kShown);
  b.text("lblRensaCount(0)", lblRensaCount, 0, {3480, 2760, 495, 450}, "12", 21.75, kItalic, kPinkText,
         kHidden);
  b.text("lblRensaCount(1)", lblRensaCount, 1, {4680, 2760, 495, 450}, "12", 21.75, kItalic, kPinkText,
         kHidden);
  b.text("lblRensaCountMain(0)", lblRensaCountMain, 0, {3480, 2640, 615, 495}, "12", 21.75, kItalic, kRedText,
         kHidden);
  b.text("lblRensaCountMain(1)", lblRensaCountMain, 1, {4680, 2640, 615, 495}, "12", 21.75, kItalic, kRedText,
         kHidden);
  b.text("lblRensa(0)", lblRensa, 0, {3240, 3120, 1005, 255}, "Tavro!", 12, kItalic, std::nullopt, kHidden);
  b.text("lblRensa(1)", lblRensa, 1, {4440, 3120, 1005, 255}, "Tavro!", 12, kItalic, std::nullopt, kHidden);
  b.text("lblWinLose(0)", lblWinLose, 0, {3150, 3600, 1215, 495}, "LOSE", 15.75, kItalic, kGreyText, kHidden);
  b.text("lblWinLose(1)", lblWinLose, 1, {4410, 3600, 1215, 495}, "ＬＯＳＥ", 15.75, kItalic, kGreyText,
         kHidden);
  b.text("lblWinLoseMain(0)", lblWinLoseMain, 0, {3150, 3480, 1215, 495}, "LOSE", 15.75, kItalic,
         std::nullopt, kHidden);
  b.text("lblWinLoseMain(1)", lblWinLoseMain, 1, {4410, 3465, 1215, 495}, "ＬＯＳＥ", 15.75, kItalic,
         kBlackText, kHidden);
  // Both game-over texts stay shown for good; the engine makes them disappear by setting an empty
  // caption in load() and fnInitialize(), not by hiding them.
  b.text("lblGameOver", lblGameOver, 0, {3720, 4080, 1695, 735}, "GAME    OVER", 18, kUpright, kPinkText,
         kShown);
  b.text("lblGameOverMain", lblGameOverMain, 0, {3570, 3840, 1725, 975}, "GAME    OVER", 24, kUpright,
         kRedText, kShown);
  // Index 1 sits on the left here and index 0 on the right, matching startFromSetup(), which
  // writes the left name to index 1. The score labels above run the other way, with index 0 on the
  // left.
  b.text("lblCharacter(1)", lblCharacter, 1, {105, 5520, 3900, 330}, "", 14.25, kItalic, std::nullopt,
         kShown);
  b.text("lblCharacter(0)", lblCharacter, 0, {4725, 5520, 3900, 330}, "", 14.25, kItalic, std::nullopt,
         kShown);
  b.button("cmdInitialize", cmdInitialize, 0, {3990, 4920, 750, 330}, "START", kHidden);
  b.button("cmdCFG", cmdCFG, 0, {3990, 5355, 750, 435}, "MENU");
}

// Below the client area: the key button, the garbage test buttons and the
// statistics panel. They work although nobody sees them.
void addHiddenPanel(Builder& b) {
  using enum Ctl;
  // Top 6885 lies beyond the client height of 5940 twips, which keeps the button out of sight. It
  // must not be hidden instead: the engine gives it the keyboard focus so that key presses reach
  // the match, and a hidden widget does not take focus.
  b.button("cmdKey", cmdKey, 0, {105, 6885, 960, 330}, "Key");
  // The engine reads this text when the attack button of the same index is clicked, so box and
  // button must keep equal indices.
  b.textBox("txtPower(0)", txtPower, 0, {1860, 6555, 435, 270}, "1");
  b.button("cmdComeOn(0)", cmdComeOn, 0, {2280, 6600, 855, 225}, "攻　撃");
  b.textBox("txtPower(1)", txtPower, 1, {240, 6600, 435, 270}, "1");
  b.button("cmdComeOn(1)", cmdComeOn, 1, {600, 6600, 1095, 225}, "攻　撃");

  // Each column starts 15 twips before the previous one ends, so side borders coincide too:
  // captions end at 3960 + 615 = 4575 and the first values start at 4560.
  constexpr int kLeftCaptions = 3960, kRightCaptions = 6240;
  constexpr std::array<int, 2> kLeftValues{4560, 5280}, kRightValues{6840, 7560};
  b.statCaption("Label13", kLeftCaptions, kStatTop, "落下");
  for (int k = 0; k < kPlayers; ++k) b.statValue("lblOtitaKazu", lblOtitaKazu, k, kLeftValues[k], kStatTop);

  // Chains of 1 to 8 links under the fall counts, 9 to 16 in a second column.
  static const std::array<const char*, 16> kCaptionNames{
      "Label4",  "Label5",     "Label6",  "Label7",  "Label8",  "Label9",  "Label10", "Label11",
      "Label12", "Label14(0)", "Label15", "Label16", "Label17", "Label20", "Label19", "Label18"};
  static const std::array<const char*, 16> kCaptions{
      "１連鎖", "２連鎖", "３連鎖", "４連鎖", "５連鎖", "６連鎖", "７連鎖", "８連鎖",
      "９連鎖", "10連鎖", "11連鎖", "12連鎖", "13連鎖", "14連鎖", "15連鎖", "16連鎖"};
  for (int n = 1; n <= 16; ++n) {
    const bool firstColumn = n <= 8;
    // The left column starts one row down because row 0 holds the fall count; the right one starts
    // at row 0. So n = 8 gives 6000 + 240 * 8 = 7920, n = 9 gives 6000 and n = 16 gives 7680.
    const int top = kStatTop + kStatRowStep * (firstColumn ? n : n - 9);
    b.statCaption(kCaptionNames[n - 1], firstColumn ? kLeftCaptions : kRightCaptions, top, kCaptions[n - 1]);
    for (int k = 0; k < kPlayers; ++k) {
      const int left = firstColumn ? kLeftValues[k] : kRightValues[k];
      // The chain length is part of the control's name and the player is its index, so each length
      // has its own `Ctl` with two slots.
      b.statValue("lblRensa" + std::to_string(n), histogramLabel(n), k, left, top);
    }
  }
  // The skill figures need wider labels, and 8280 clears the lowest histogram row, which ends at
  // 7920 + 255 = 8175.
  b.statValue("lblUdemae", lblUdemae, 0, 2040, 8280, 1815);
  b.statValue("lblUdemae", lblUdemae, 1, 4200, 8280, 1815);
}

}  // namespace

// Every control gets two neighbouring slots, so value 3 with index 1 lands in slot 7. An index
// above 1 has to be refused, since it would run into the next control's slots.
int EngineControls::slotOf(Ctl control, int index) {
  const int c = static_cast<int>(control);
  if (c < 0 || c >= kControlNames || index < 0 || index > 1) return -1;
  return c * 2 + index;
}

// The result is also null for a valid slot that was not filled, such as index 1 of a single
// button, because the table starts out zeroed.
QWidget* EngineControls::at(Ctl control, int index) const {
  const int slot = slotOf(control, index);
  return slot < 0 ? nullptr : slots_[static_cast<std::size_t>(slot)];
}

// A pair out of range is dropped silently, and adding to a filled slot replaces the pointer
// without deleting the earlier widget.
void EngineControls::add(Ctl control, int index, QWidget* widget) {
  const int slot = slotOf(control, index);
  if (slot >= 0) slots_[static_cast<std::size_t>(slot)] = widget;
}

EngineControls buildMatchControls(QWidget& window) {
  Builder b(window);
  addVisibleStrip(b);
  addHiddenPanel(b);
  return b.done();
}

// The list is built on the first call and lives until the program ends, so the reference stays
// valid. makePlate() paints it front to back of the list, and the gaps of a hatched bar let the
// dark solid bar beneath show between the bright lines.
const std::vector<ShapeLayout>& matchShapes() {
  constexpr Rgb kBrightRed{255, 0, 0}, kBrightYellow{255, 255, 0}, kBrightGreen{0, 255, 0},
      kBrightBlue{0, 0, 255};
  constexpr Rgb kDarkRed{128, 0, 0}, kDarkYellow{128, 128, 0}, kDarkGreen{0, 128, 0}, kDarkBlue{0, 0, 128};
  constexpr auto S = ShapeFill::Solid;
  constexpr auto H = ShapeFill::HorizontalLines;
  static const std::vector<ShapeLayout> shapes{
      {"Shape1", {210, 1560, 135, 3855}, S, kBrightRed, kDarkRed},
      {"Shape5", {420, 1560, 120, 3855}, S, kBrightYellow, kDarkYellow},
      {"Shape6", {630, 1575, 135, 3855}, S, kBrightGreen, kDarkGreen},
      {"Shape2", {840, 1575, 135, 3855}, S, kBrightBlue, kDarkBlue},
      {"Shape14", {7875, 1575, 135, 3855}, S, kBrightRed, kDarkRed},
      {"Shape13", {8085, 1575, 120, 3855}, S, kBrightYellow, kDarkYellow},
      {"Shape11", {8295, 1590, 135, 3855}, S, kBrightGreen, kDarkGreen},
      {"Shape15", {8505, 1590, 135, 3855}, S, kBrightBlue, kDarkBlue},
      {"Shape12", {210, 2640, 120, 2775}, H, {}, kBrightRed},
      {"Shape10", {420, 3255, 120, 2175}, H, {}, kBrightYellow},
      {"Shape9", {630, 2205, 135, 3255}, H, {}, kBrightGreen},
      {"Shape7", {840, 2625, 135, 2835}, H, {}, kBrightBlue},
      {"Shape3", {7875, 2655, 120, 2775}, H, {}, kBrightRed},
      {"Shape4", {8085, 3270, 120, 2175}, H, {}, kBrightYellow},
      {"Shape8", {8295, 2220, 135, 3255}, H, {}, kBrightGreen},
      {"Shape16", {8505, 2625, 135, 2850}, H, {}, kBrightBlue},
  };
  return shapes;
}

}  // namespace tavro
