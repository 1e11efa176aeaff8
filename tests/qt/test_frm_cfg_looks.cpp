// The setup window as designed: its controls, layers and tab order.
#include "assets/pictures.h"
#include "setup_window_fixture.h"
#include "window_checks.h"

namespace tavro::setup_testing {
namespace {

TEST_F(SetupWindow, IsAFixedGreyWindowWithTitleBarOnly) {
  // make() without load() leaves the window in its design state, which is why the title carries no
  // character names yet.
  make();
  EXPECT_EQ(window->size(), QSize(345, 360));
  testing::expectFixedWithTitleBarOnly(*window);
  EXPECT_EQ(window->palette().color(QPalette::Window), QColor(192, 192, 192));
  EXPECT_EQ(window->windowTitle(), "Tavro Sprovel!");
}

// Every control as designed, in pixels (twips / 15), before loading. Fonts
// are pixel sizes (points at 96 dpi); 12 is the toolkit's own font at 9 pt;
// 0 means the control shows no text.
struct ControlRow {
  const char* name;
  const char* type;
  int x, y, w, h;
  const char* caption;
  int pixels;
  bool bold, italic;
  // Empty means the application's default text colour, which the test looks up when it runs.
  std::optional<QColor> colour;
  // '-' skips all the label checks, border included. Image1 needs it: it is a QLabel too, but
  // shows a picture and no text.
  char align;  // labels: 'C' centred, 'L' left
  bool border;
};

// Short names keep each row of the table on one line. Here n stands for false in the bold, italic
// and border columns, and D for the default colour.
constexpr bool B = true, I = true, n = false;
const QColor kPinkText(255, 192, 255), kBlueText(128, 128, 255), kGreyText(128, 128, 128);
const std::nullopt_t D = std::nullopt;

// The font sizes come from points x 96 / 72, so 9 pt gives 12 pixels. Image1 is 361 pixels high in
// a window of 360, so its last row is cut off. lstPdmFileName starts at x = 364, right of the
// window's 345 pixels: it is out of sight by its position, not by being hidden.
const ControlRow kControls[] = {
    {"Image1", "QLabel", 0, 0, 345, 361, "", 0, n, n, D, '-', n},
    {"lblTavroShadow", "QLabel", 35, 7, 247, 72, "Ｔａｖｒｏ", 64, B, I, kGreyText, 'C', n},
    {"lblTavro", "QLabel", 35, 0, 254, 58, "Ｔａｖｒｏ Sprovel！", 64, B, I, kPinkText, 'C', n},
    {"lblSprovelShadow", "QLabel", 56, 28, 268, 72, "Sprovel!", 64, B, I, kGreyText, 'C', n},
    {"lblSprovel", "QLabel", 49, 21, 275, 58, "Sprovel!", 64, B, I, kBlueText, 'C', n},
    {"lblVersion", "QLabel", 315, 70, 22, 15, "0.1", 12, B, I, kGreyText, 'L', n},
    {"lblLeft", "QLabel", 7, 79, 130, 15, "プレイヤー", 12, B, n, D, 'C', n},
    {"Label1", "QLabel", 210, 79, 127, 15, "ＣＰＵ", 12, B, n, D, 'C', n},
    {"chkZen", "QCheckBox", 144, 88, 57, 22, "白球", 11, n, n, D, '-', n},
    {"lblCharacter(1)", "QLabel", 7, 93, 127, 22, "", 16, B, n, D, 'C', B},
    {"lblCharacter(0)", "QLabel", 210, 93, 127, 22, "", 16, B, n, D, 'C', B},
    {"chkAku", "QCheckBox", 144, 112, 57, 22, "黒球", 11, n, n, D, '-', n},
    {"lstCharacter(1)", "QListWidget", 7, 114, 127, 124, "", 12, n, n, D, '-', n},
    {"lstCharacter(0)", "QListWidget", 210, 114, 127, 124, "", 12, n, n, D, '-', n},
    {"chkKara", "QCheckBox", 144, 136, 57, 22, "空球", 11, n, n, D, '-', n},
    {"chkSKara", "QCheckBox", 144, 160, 57, 22, "超空球", 11, n, n, D, '-', n},
    {"chkSKodama", "QCheckBox", 144, 184, 57, 22, "超殻球", 11, n, n, D, '-', n},
    {"frmKieKazu", "QGroupBox", 144, 208, 57, 89, "消え数", 12, n, n, D, '-', n},
    {"opt2", "QRadioButton", 8, 16, 41, 17, "2個", 12, n, n, D, '-', n},
    {"opt3", "QRadioButton", 8, 32, 41, 17, "3個", 12, n, n, D, '-', n},
    {"opt4", "QRadioButton", 8, 48, 41, 17, "4個", 12, n, n, D, '-', n},
    {"opt5", "QRadioButton", 8, 64, 41, 17, "5個", 12, n, n, D, '-', n},
    {"Label2(1)", "QLabel", 7, 248, 75, 15, "落下間隔", 12, B, n, D, 'C', n},
    {"lblSpeed(1)", "QLabel", 80, 248, 54, 15, "普通", 12, B, n, D, 'C', n},
    {"Label2(0)", "QLabel", 208, 248, 73, 17, "落下間隔", 12, B, n, D, 'C', n},
    {"lblSpeed(0)", "QLabel", 280, 248, 57, 15, "普通", 12, B, n, D, 'C', n},
    {"hscSpeed(1)", "QScrollBar", 7, 264, 127, 15, "", 0, n, n, D, '-', n},
    {"hscSpeed(0)", "QScrollBar", 208, 264, 127, 15, "", 0, n, n, D, '-', n},
    {"cmdStart", "QPushButton", 144, 296, 57, 27, "START", 12, B, n, D, '-', n},
    {"Label3(1)", "QLabel", 7, 304, 76, 15, "殻球割合", 12, B, n, D, 'C', n},
    {"lblKodama(1)", "QLabel", 80, 304, 54, 15, "3", 12, B, n, D, 'C', n},
    {"Label3(0)", "QLabel", 208, 304, 71, 15, "殻球割合", 12, B, n, D, 'C', n},
    {"lblKodama(0)", "QLabel", 280, 304, 57, 15, "3", 12, B, n, D, 'C', n},
    {"hscKodama(1)", "QScrollBar", 7, 320, 127, 15, "", 0, n, n, D, '-', n},
    {"hscKodama(0)", "QScrollBar", 208, 320, 127, 15, "", 0, n, n, D, '-', n},
    {"cmdQuit", "QPushButton", 144, 336, 58, 17, "QUIT", 12, B, n, D, '-', n},
    {"lstPdmFileName", "QListWidget", 364, 35, 365, 160, "", 12, n, n, D, '-', n},
};

// QAbstractButton covers push buttons, check boxes and option buttons alike. Lists and bars fall
// through to a null QString, which compares equal to the empty caption in their rows.
QString captionOf(const QWidget* w) {
  if (auto* label = qobject_cast<const QLabel*>(w)) return label->text();
  if (auto* button = qobject_cast<const QAbstractButton*>(w)) return button->text();
  if (auto* frame = qobject_cast<const QGroupBox*>(w)) return frame->title();
  return {};
}

TEST_F(SetupWindow, EveryControlAsDesigned) {
  make();
  const QColor defaultText = QApplication::palette().color(QPalette::WindowText);
  for (const ControlRow& row : kControls) {
    SCOPED_TRACE(row.name);
    const QWidget* w = child(row.name);
    ASSERT_NE(w, nullptr);
    // className() gives the most derived class that has its own meta-object, so a control replaced
    // by a subclass with Q_OBJECT fails here until its row is changed.
    EXPECT_STREQ(w->metaObject()->className(), row.type);
    EXPECT_EQ(w->geometry(), QRect(row.x, row.y, row.w, row.h));
    EXPECT_EQ(captionOf(w), utf8(row.caption));
    // The window is not shown in this test, so isVisible() would be false for each control.
    // isHidden() tells whether the control itself was hidden.
    EXPECT_FALSE(w->isHidden());
    if (row.pixels > 0) {
      EXPECT_EQ(w->font().pixelSize(), row.pixels);
      EXPECT_EQ(w->font().bold(), row.bold);
      EXPECT_EQ(w->font().italic(), row.italic);
    }
    if (auto* label = qobject_cast<const QLabel*>(w); label && row.align != '-') {
      EXPECT_EQ(label->palette().color(QPalette::WindowText), row.colour.value_or(defaultText));
      // alignment() holds horizontal and vertical flags together. The mask keeps the horizontal
      // part for an exact comparison, and the top flag is tested on its own below.
      EXPECT_EQ(label->alignment() & Qt::AlignHorizontal_Mask,
                row.align == 'C' ? Qt::AlignHCenter : Qt::AlignLeft);
      EXPECT_TRUE(label->alignment() & Qt::AlignTop);
      // The name labels show text that comes from character files. As plain text, a name
      // containing "<b>" appears as written and is not read as markup.
      EXPECT_EQ(label->textFormat(), Qt::PlainText);
      EXPECT_FALSE(label->autoFillBackground()) << "labels are transparent";
      // Compares both ways: a missing box fails, and so does a box around a label that should have
      // none.
      EXPECT_EQ(label->frameShape() == QFrame::Box, row.border);
    }
  }
  // The option buttons lie in the frame; nothing else is on the window.
  for (const char* option : {"opt2", "opt3", "opt4", "opt5"})
    EXPECT_EQ(child(option)->parentWidget(), child("frmKieKazu"));
  // Counts direct children only, which leaves out the inner parts of lists and the four option
  // buttons, whose parent is the frame; hence the 4 taken off. A new control on the window needs a
  // row in the table, or this count fails.
  EXPECT_EQ(window->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly).size(),
            static_cast<qsizetype>(std::size(kControls)) - 4);

  // Design states: only the empty ball and the vanish count 4.
  for (const char* box : {"chkZen", "chkAku", "chkSKara", "chkSKodama"})
    EXPECT_FALSE(child<QCheckBox>(box)->isChecked()) << box;
  EXPECT_TRUE(child<QCheckBox>("chkKara")->isChecked());
  EXPECT_TRUE(child<QRadioButton>("opt4")->isChecked());
}

TEST_F(SetupWindow, BarsStepByOneAtTheArrowsAndThreeInTheTrack) {
  make();
  struct Bar {
    const char* name;
    int minimum, maximum;
  };
  for (const Bar& b : {Bar{"hscSpeed(0)", 1, 5}, Bar{"hscSpeed(1)", 1, 5}, Bar{"hscKodama(0)", 0, 7},
                       Bar{"hscKodama(1)", 0, 7}}) {
    SCOPED_TRACE(b.name);
    const auto* bar = child<QScrollBar>(b.name);
    EXPECT_EQ(bar->orientation(), Qt::Horizontal);
    EXPECT_EQ(bar->minimum(), b.minimum);
    EXPECT_EQ(bar->maximum(), b.maximum);
    EXPECT_EQ(bar->singleStep(), 1);
    // On a speed bar from 1 to 5, one page step of 3 covers most of the range: from 1 it reaches
    // 4, from 4 it is held at 5.
    EXPECT_EQ(bar->pageStep(), 3);
    // All four bars stand at 3 before loading. The 4 of the left speed bar is set by load(), which
    // this test does not call.
    EXPECT_EQ(bar->value(), 3);
  }
}

TEST_F(SetupWindow, PictureLiesBehindTitlesInFrontOfShadows) {
  make();
  auto* image = child<QLabel>("Image1");
  // The 590 x 396 picture, stretched smoothly over the whole window.
  ASSERT_EQ(backgroundPicture().size(), QSize(590, 396));
  // The expected picture goes through the same format and the same smooth scaling as the label is
  // meant to use. Both images must be RGB32 before comparing, or equal colours could differ in
  // their stored pixels.
  const QImage stretched = backgroundPicture()
                               .convertToFormat(QImage::Format_RGB32)
                               .scaled(345, 361, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  const QImage shown = image->grab().toImage().convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(shown.size(), QSize(345, 361));
  int differing = 0;
  // Counts the unlike pixels instead of checking each one, so a wrong picture gives a single
  // failure and not up to 345 x 361 = 124545 of them.
  for (int y = 0; y < 361; ++y)
    for (int x = 0; x < 345; ++x) differing += shown.pixel(x, y) != stretched.pixel(x, y);
  EXPECT_EQ(differing, 0) << "pixels unlike the smoothly stretched picture";
  EXPECT_EQ(window->children().first(), image) << "lowest of all controls";
  // No other control covers this point near the lower left corner, so the picture itself is found.
  EXPECT_EQ(window->childAt(3, 355), image);
  // This point lies in both lblTavro and its shadow, and childAt() returns the one in front. The
  // next point, (200, 60), lies in lblSprovel and in both shadows, but below lblTavro, which ends
  // at y = 57.
  EXPECT_EQ(window->childAt(100, 12), child("lblTavro"));
  EXPECT_EQ(window->childAt(200, 60), child("lblSprovel"));
  const QObjectList& stack = window->children();  // lowest first
  EXPECT_LT(stack.indexOf(child("lblTavroShadow")), stack.indexOf(child("lblTavro")));
  EXPECT_LT(stack.indexOf(child("lblSprovelShadow")), stack.indexOf(child("lblSprovel")));
}

// Where a label has no text, the picture shows through it.
TEST_F(SetupWindow, LabelsLetThePictureThrough) {
  make();
  const QImage all = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
  // Image1 sits at (0, 0), so a point has the same coordinates in both images, although this one
  // is a row taller.
  const QImage picture = child("Image1")->grab().toImage().convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(all.size(), QSize(345, 360));
  // The first point is inside lblCharacter(1), which is empty before loading. The second is in
  // lblLeft, to the left of its centred text. The third has no label over it and serves as a
  // comparison.
  for (const QPoint p : {QPoint(20, 100), QPoint(10, 85), QPoint(3, 355)}) {
    SCOPED_TRACE(p.x() * 1000 + p.y());
    EXPECT_EQ(all.pixelColor(p), picture.pixelColor(p));
    // Guards against a match for the wrong reason: without the picture, both images could be plain
    // window grey and still be equal.
    EXPECT_NE(all.pixelColor(p), QColor(192, 192, 192));
  }
}

TEST_F(SetupWindow, TabOrderStartsAtStartWhichIsTheDefaultButton) {
  open();
  const char* const expected[] = {"cmdStart",
                                  "lstCharacter(1)",
                                  "lstCharacter(0)",
                                  "chkZen",
                                  "chkAku",
                                  "chkKara",
                                  "chkSKara",
                                  "chkSKodama",
                                  "opt2",
                                  "opt3",
                                  "opt4",
                                  "opt5",
                                  "hscSpeed(1)",
                                  "hscKodama(1)",
                                  "hscSpeed(0)",
                                  "hscKodama(0)",
                                  "cmdQuit"};
  QWidget* start = child("cmdStart");
  std::vector<std::string> order;
  QWidget* w = start;
  // The focus chain is a ring through all widgets of the window, so the walk ends on returning to
  // cmdStart. The limit of 50 names ends it if the chain never comes back there.
  do {
    // The option buttons take the focus by click; Tab stops only at the selected one.
    if (w->focusPolicy() & Qt::ClickFocus) order.push_back(w->objectName().toStdString());
    w = w->nextInFocusChain();
  } while (w != start && order.size() < 50);
  EXPECT_EQ(order, std::vector<std::string>(std::begin(expected), std::end(expected)));
  EXPECT_TRUE(child<QPushButton>("cmdStart")->isDefault());
  // This is why the list is missing from the expected order: it never takes the focus, by Tab or
  // by click.
  EXPECT_EQ(child("lstPdmFileName")->focusPolicy(), Qt::NoFocus);

  window->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
  EXPECT_EQ(window->focusWidget(), start);
  // The list counts as shown, but lies wholly to the right of the window's edge, so no part of it
  // can be painted.
  EXPECT_TRUE(child("lstPdmFileName")->visibleRegion().isEmpty()) << "never seen";
}

}  // namespace
}  // namespace tavro::setup_testing
