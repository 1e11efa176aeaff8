// The match window's control table and decorative bars.
#include "match/frm_main_layout.h"

#include <array>

#include "match/match_state.h"

namespace tavro {

namespace {

constexpr Rgb kBlue{0, 0, 255};
constexpr Rgb kPaleBlue{128, 128, 255};
constexpr Rgb kRed{255, 0, 0};
constexpr Rgb kPink{255, 128, 128};
constexpr Rgb kGrey{128, 128, 128};
// An explicit black that holds whatever the toolkit's normal text colour is; an empty colour
// follows the toolkit instead.
constexpr Rgb kBlackText{0, 0, 0};
// These four names stand in for bare booleans in the text() calls, where the compiler would accept
// italic and visible in each other's place.
constexpr bool kItalic = true;
constexpr bool kUpright = false;
constexpr bool kShown = true;
constexpr bool kHidden = false;

// The statistics panel: rows 240 twips apart from its top, each label 255
// twips high.
constexpr int kStatTop = 6000;
// At 15 twips per pixel a row is 17 pixels high but the step only 16, so stacked labels overlap by
// one pixel and their borders share a line.
constexpr int kStatRowStep = 240;
constexpr int kStatRowHeight = 255;

std::string indexedName(const std::string& name, int index) {
  return name + "(" + std::to_string(index) + ")";
}

// A label of the visible strip: design font, bold, centred, transparent.
ControlLayout text(std::string name, std::optional<Ctl> ctl, int index, TwipsRect place, std::string caption,
                   double points, bool italic, std::optional<Rgb> colour, bool visible) {
  // Kind, alignment and border are left to ControlLayout's defaults, which make this a centred
  // label without a border. Changing those defaults changes the whole strip.
  ControlLayout c;
  c.name = std::move(name);
  c.ctl = ctl;
  c.index = index;
  c.place = place;
  c.caption = std::move(caption);
  c.points = points;
  c.bold = true;
  c.italic = italic;
  c.colour = colour;
  c.visible = visible;
  return c;
}

// Leaves points at 0 and colour empty, so these controls take the toolkit's own font and text
// colour, unlike those from text().
ControlLayout widget(ControlKind kind, std::string name, std::optional<Ctl> ctl, int index, TwipsRect place,
                     std::string caption, bool visible = true) {
  ControlLayout c;
  c.kind = kind;
  c.name = std::move(name);
  c.ctl = ctl;
  c.index = index;
  c.place = place;
  c.caption = std::move(caption);
  c.visible = visible;
  c.align = kind == ControlKind::TextBox ? TextAlign::Left : TextAlign::Centre;
  return c;
}

// The statistics panel: bordered labels in the toolkit's font, captions
// right-aligned beside their values.
ControlLayout statCaption(std::string name, int left, int top, std::string caption) {
  // The empty Ctl keeps captions out of the engine's reach: their text is fixed here. The width of
  // 615 carries each caption one pixel into the value beside it (3960 + 615 = 4575, value at
  // 4560), so the two share a border line.
  ControlLayout c = widget(ControlKind::Label, std::move(name), std::nullopt, 0,
                           {left, top, 615, kStatRowHeight}, std::move(caption));
  c.align = TextAlign::Right;
  c.border = true;
  return c;
}

// The index goes into both the name and the layout, so "lblUdemae" with index 1 becomes
// "lblUdemae(1)". The default width of 735 makes the two players' values overlap by one pixel:
// 4560 + 735 = 5295, and the next starts at 5280.
ControlLayout statValue(const std::string& name, Ctl ctl, int index, int left, int top, int width = 735) {
  ControlLayout c = widget(ControlKind::Label, indexedName(name, index), ctl, index,
                           {left, top, width, kStatRowHeight}, "0");
  c.align = TextAlign::Left;
  c.border = true;
  return c;
}

// The order of the calls is the stacking order. Each paler or grey text is pushed before its
// stronger twin, so it shows behind it like a shadow; swapping such a pair would put the shadow in
// front.
void addVisibleStrip(std::vector<ControlLayout>& t) {
  using enum Ctl;
  t.push_back(text("lblNext", std::nullopt, 0, {3480, 360, 1935, 375}, "ＮＥＸＴ", 15.75, kUpright, kPaleBlue,
                   kShown));
  t.push_back(
      text("Label2", std::nullopt, 0, {3480, 120, 1935, 375}, "ＮＥＸＴ", 21.75, kUpright, kBlue, kShown));
  t.push_back(
      text("Label1", std::nullopt, 0, {3480, 1800, 1815, 615}, "ＰＯＷ", 26.25, kUpright, kPaleBlue, kShown));
  t.push_back(
      text("Label3", std::nullopt, 0, {3360, 1560, 2055, 615}, "ＰＯＷ", 36, kUpright, kBlue, kShown));
  // Label k shows what the other side has in stock: fnAttackCheck() empties iPowerStock[1 - k] and
  // resets lblPower(k) together.
  t.push_back(
      text("lblPower(0)", lblPower, 0, {3480, 2280, 735, 375}, "000", 18, kUpright, std::nullopt, kShown));
  t.push_back(
      text("lblPower(1)", lblPower, 1, {4560, 2280, 735, 375}, "000", 18, kUpright, std::nullopt, kShown));
  t.push_back(text("lblRensaCount(0)", lblRensaCount, 0, {3480, 2760, 495, 450}, "12", 21.75, kItalic, kPink,
                   kHidden));
  t.push_back(text("lblRensaCount(1)", lblRensaCount, 1, {4680, 2760, 495, 450}, "12", 21.75, kItalic, kPink,
                   kHidden));
  t.push_back(text("lblRensaCountMain(0)", lblRensaCountMain, 0, {3480, 2640, 615, 495}, "12", 21.75, kItalic,
                   kRed, kHidden));
  t.push_back(text("lblRensaCountMain(1)", lblRensaCountMain, 1, {4680, 2640, 615, 495}, "12", 21.75, kItalic,
                   kRed, kHidden));
  t.push_back(text("lblRensa(0)", lblRensa, 0, {3240, 3120, 1005, 255}, "Tavro!", 12, kItalic, std::nullopt,
                   kHidden));
  t.push_back(text("lblRensa(1)", lblRensa, 1, {4440, 3120, 1005, 255}, "Tavro!", 12, kItalic, std::nullopt,
                   kHidden));
  // The win and lose texts are switched by visibility. fnCheckGameOver() shows them and replaces
  // the captions given here, and fnInitialize() hides them again.
  t.push_back(
      text("lblWinLose(0)", lblWinLose, 0, {3150, 3600, 1215, 495}, "LOSE", 15.75, kItalic, kGrey, kHidden));
  t.push_back(text("lblWinLose(1)", lblWinLose, 1, {4410, 3600, 1215, 495}, "ＬＯＳＥ", 15.75, kItalic, kGrey,
                   kHidden));
  t.push_back(text("lblWinLoseMain(0)", lblWinLoseMain, 0, {3150, 3480, 1215, 495}, "LOSE", 15.75, kItalic,
                   std::nullopt, kHidden));
  t.push_back(text("lblWinLoseMain(1)", lblWinLoseMain, 1, {4410, 3465, 1215, 495}, "ＬＯＳＥ", 15.75,
                   kItalic, kBlackText, kHidden));
  // Unlike the win and lose texts, this pair is created visible and switched by caption: load()
  // and fnInitialize() empty it, fnCheckGameOver() fills it.
  t.push_back(text("lblGameOver", lblGameOver, 0, {3720, 4080, 1695, 735}, "GAME    OVER", 18, kUpright,
                   kPink, kShown));
  t.push_back(text("lblGameOverMain", lblGameOverMain, 0, {3570, 3840, 1725, 975}, "GAME    OVER", 24,
                   kUpright, kRed, kShown));
  // Index 1 is on the left and index 0 on the right, the reverse of the strip's other pairs.
  // startFromSetup() depends on this when it puts names[0] in label 0 and builds the "left vs
  // right" title.
  t.push_back(text("lblCharacter(1)", lblCharacter, 1, {105, 5520, 3900, 330}, "", 14.25, kItalic,
                   std::nullopt, kShown));
  t.push_back(text("lblCharacter(0)", lblCharacter, 0, {4725, 5520, 3900, 330}, "", 14.25, kItalic,
                   std::nullopt, kShown));
  // Hidden while a match runs; fnCheckGameOver() brings it up so that the next match can be
  // started.
  t.push_back(widget(ControlKind::Button, "cmdInitialize", cmdInitialize, 0, {3990, 4920, 750, 330}, "START",
                     kHidden));
  t.push_back(widget(ControlKind::Button, "cmdCFG", cmdCFG, 0, {3990, 5355, 750, 435}, "MENU"));
}

// Below the client area: the key button, the garbage test buttons and the
// statistics panel. They work although nobody sees them.
void addHiddenPanel(std::vector<ControlLayout>& t) {
  using enum Ctl;
  // Takes the keyboard focus for the whole match, and its key presses reach onKeyPress(). It lies
  // outside the client area but must stay visible to the toolkit, since Qt gives no focus to a
  // hidden widget.
  t.push_back(widget(ControlKind::Button, "cmdKey", cmdKey, 0, {105, 6885, 960, 330}, "Key"));
  // onCmdComeOnClick() reads the text box with the same index as the button pressed, so each box
  // and its button must keep matching indexes. The initial "1" asks for one ball.
  t.push_back(widget(ControlKind::TextBox, "txtPower(0)", txtPower, 0, {1860, 6555, 435, 270}, "1"));
  t.push_back(widget(ControlKind::Button, "cmdComeOn(0)", cmdComeOn, 0, {2280, 6600, 855, 225}, "攻　撃"));
  t.push_back(widget(ControlKind::TextBox, "txtPower(1)", txtPower, 1, {240, 6600, 435, 270}, "1"));
  t.push_back(widget(ControlKind::Button, "cmdComeOn(1)", cmdComeOn, 1, {600, 6600, 1095, 225}, "攻　撃"));

  constexpr int kLeftCaptions = 3960, kRightCaptions = 6240;
  // Indexed by player, so the first entry of each array is player 0's column.
  constexpr std::array<int, 2> kLeftValues{4560, 5280}, kRightValues{6840, 7560};
  t.push_back(statCaption("Label13", kLeftCaptions, kStatTop, "落下"));
  for (int k = 0; k < kPlayers; ++k)
    t.push_back(statValue("lblOtitaKazu", lblOtitaKazu, k, kLeftValues[k], kStatTop));

  // Chains of 1 to 8 links under the fall counts, 9 to 16 in a second column.
  static const std::array<const char*, 16> kCaptionNames{
      "Label4",  "Label5",     "Label6",  "Label7",  "Label8",  "Label9",  "Label10", "Label11",
      "Label12", "Label14(0)", "Label15", "Label16", "Label17", "Label20", "Label19", "Label18"};
  // Both tables are read with n - 1, so entry 0 belongs to chains of one link. The label names
  // follow no regular order; an entry moved in one table must move in the other.
  static const std::array<const char*, 16> kCaptions{
      "１連鎖", "２連鎖", "３連鎖", "４連鎖", "５連鎖", "６連鎖", "７連鎖", "８連鎖",
      "９連鎖", "10連鎖", "11連鎖", "12連鎖", "13連鎖", "14連鎖", "15連鎖", "16連鎖"};
  for (int n = 1; n <= 16; ++n) {
    const bool firstColumn = n <= 8;
    // Row 0 of the left column holds the fall counts, so its chains start at row 1, while the
    // right column starts at row 0. For n = 8 the top is 6000 + 240 * 8 = 7920; for n = 9 it is
    // 6000 again.
    const int top = kStatTop + kStatRowStep * (firstColumn ? n : n - 9);
    t.push_back(statCaption(kCaptionNames[n - 1], firstColumn ? kLeftCaptions : kRightCaptions, top,
                            kCaptions[n - 1]));
    for (int k = 0; k < kPlayers; ++k) {
      const int left = firstColumn ? kLeftValues[k] : kRightValues[k];
      // The length becomes part of the name, which keeps these apart from the strip's lblRensa: n
      // = 12 for player 1 gives "lblRensa12(1)" at left 7560, top 6720.
      t.push_back(statValue("lblRensa" + std::to_string(n), histogramLabel(n), k, left, top));
    }
  }
  // Placed under the longest column, whose last row ends at 7920 + 255 = 8175, and wider than the
  // counts.
  t.push_back(statValue("lblUdemae", lblUdemae, 0, 2040, 8280, 1815));
  t.push_back(statValue("lblUdemae", lblUdemae, 1, 4200, 8280, 1815));
}

// The strip ends above 6000 twips and the panel lies below it, so only the order within each group
// affects stacking.
std::vector<ControlLayout> buildControls() {
  std::vector<ControlLayout> t;
  addVisibleStrip(t);
  addHiddenPanel(t);
  return t;
}

}  // namespace

// Built on the first call and kept until the program ends, so the reference and pointers into the
// table stay valid.
const std::vector<ControlLayout>& matchControls() {
  static const std::vector<ControlLayout> table = buildControls();
  return table;
}

const std::vector<ShapeLayout>& matchShapes() {
  constexpr Rgb kBrightRed{255, 0, 0}, kBrightYellow{255, 255, 0}, kBrightGreen{0, 255, 0},
      kBrightBlue{0, 0, 255};
  constexpr Rgb kDarkRed{128, 0, 0}, kDarkYellow{128, 128, 0}, kDarkGreen{0, 128, 0}, kDarkBlue{0, 0, 128};
  constexpr auto S = ShapeFill::Solid;
  // Hatched entries leave the border empty because makePlate() reads it for solid bars only.
  constexpr auto H = ShapeFill::HorizontalLines;
  // Each hatched bar shares its left edge with a solid bar and starts lower, so bright lines cross
  // the dark fill while the bar's top stays plain. At 15 twips per pixel Shape1 is 9 by 257
  // pixels, and its one-pixel border leaves 7 by 255 of dark red.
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
