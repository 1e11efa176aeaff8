// The setup window: its controls as designed, the settings after loading,
// the bars and character lists, START, MENU and QUIT, and what it does with
// character files it cannot use.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <optional>

#include "common/character_entry.h"
#include "match/attack_pattern.h"
#include "match/frm_main.h"
#include "setup/frm_cfg.h"
#include "support/fake_platform.h"

namespace tavro {
namespace {

namespace fs = std::filesystem;

struct Message {
  MessageKind kind;
  std::string text;
};

// The sample characters in list order: Checker (checker.pdm), Tall Tower
// (tower.pdm, UTF-8 with a byte-order mark), うずまき (uzumaki.pdm), かえで
// (kaede.pdm, Shift-JIS).
const char* const kSampleFiles[] = {"checker.pdm", "tower.pdm", "uzumaki.pdm", "kaede.pdm"};
const char* const kSampleNames[] = {"Checker", "Tall Tower", "うずまき", "かえで"};

// A setup window over a folder of its own, with a scripted platform for the
// match window and recorders for messages and the end of the program.
class SetupWindow : public ::testing::Test {
 protected:
  SetupWindow() {
    static std::atomic<int> counter{0};
    folder = fs::temp_directory_path() /
             ("tavro_cfg_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
    fs::remove_all(folder);
    fs::create_directories(folder);
  }
  ~SetupWindow() override {
    window.reset();
    fs::remove_all(folder);
  }

  void copySamples() {
    for (const char* file : kSampleFiles) fs::copy_file(fs::path(TAVRO_CHARACTERS) / file, folder / file);
  }
  void write(const std::string& fileName, const std::string& bytes) {
    std::ofstream(folder / fileName, std::ios::binary) << bytes;
  }

  SetupEnvironment environment() {
    SetupEnvironment e;
    e.sPath = folder.string();  // loading adds the trailing '/'
    e.report = [this](MessageKind kind, const std::string& text) { messages.push_back({kind, text}); };
    e.endProgram = [this] { ++programEnds; };
    e.engineCreated = [this](MatchEngine&) { ++enginesCreated; };
    e.platform.emplace(MatchPlatform{pump, clock, random, timers});
    return e;
  }
  frmCFG& make() {
    window = std::make_unique<frmCFG>(environment());
    return *window;
  }
  // Constructs the window over the sample characters and runs its load.
  frmCFG& open() {
    copySamples();
    make();
    EXPECT_TRUE(window->load());
    return *window;
  }

  template <typename W = QWidget>
  W* child(const QString& name) const {
    W* w = window->findChild<W*>(name);
    EXPECT_NE(w, nullptr) << name.toStdString();
    return w;
  }
  template <typename W = QWidget>
  W* child(const char* name) const {
    return child<W>(QString::fromUtf8(name));
  }
  static QString indexed(const char* name, int k) { return QString::fromUtf8(name) + QString("(%1)").arg(k); }
  QListWidget* list(int k) const { return child<QListWidget>(indexed("lstCharacter", k)); }
  QScrollBar* speedBar(int k) const { return child<QScrollBar>(indexed("hscSpeed", k)); }
  QScrollBar* ratioBar(int k) const { return child<QScrollBar>(indexed("hscKodama", k)); }
  QString text(const QString& name) const { return child<QLabel>(name)->text(); }
  QString text(const char* name) const { return text(QString::fromUtf8(name)); }
  QString title() const { return window->windowTitle(); }

  void start() { child<QPushButton>("cmdStart")->click(); }
  void menu() { qobject_cast<QAbstractButton*>(window->matchWindow()->control(Ctl::cmdCFG, 0))->click(); }
  MatchEngine& engine() const { return *window->matchEngine(); }
  bool timersOff() const {
    return !engine().Timer1().enabled() && !engine().Timer2().enabled() && !engine().Timer3().enabled();
  }

  fs::path folder;
  testing::FakeClock clock;
  testing::FakePump pump{clock};
  testing::ScriptedRandom random;
  testing::FakeTimers timers;
  std::vector<Message> messages;
  int programEnds = 0;
  int enginesCreated = 0;
  std::unique_ptr<frmCFG> window;
};

QString utf8(const char* s) { return QString::fromUtf8(s); }

TEST_F(SetupWindow, IsAFixedGreyWindowWithTitleBarOnly) {
  make();
  EXPECT_EQ(window->size(), QSize(345, 360));
  EXPECT_EQ(window->minimumSize(), window->maximumSize());
  const Qt::WindowFlags flags = window->windowFlags();
  EXPECT_TRUE(flags.testFlag(Qt::Window));
  EXPECT_TRUE(flags.testFlag(Qt::WindowTitleHint));
  EXPECT_TRUE(flags.testFlag(Qt::CustomizeWindowHint));
  EXPECT_FALSE(flags.testFlag(Qt::WindowSystemMenuHint));
  EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
  EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
  EXPECT_FALSE(flags.testFlag(Qt::WindowCloseButtonHint));
  EXPECT_FALSE(window->windowIcon().isNull());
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
  std::optional<QColor> colour;
  char align;  // labels: 'C' centred, 'L' left
  bool border;
};

constexpr bool B = true, I = true, n = false;
const QColor kPink(255, 192, 255), kBlue(128, 128, 255), kGrey(128, 128, 128);
const std::nullopt_t D = std::nullopt;

const ControlRow kControls[] = {
    {"Image1", "QLabel", 0, 0, 345, 361, "", 0, n, n, D, '-', n},
    {"lblTavroShadow", "QLabel", 35, 7, 247, 72, "Ｔａｖｒｏ", 64, B, I, kGrey, 'C', n},
    {"lblTavro", "QLabel", 35, 0, 254, 58, "Ｔａｖｒｏ Sprovel！", 64, B, I, kPink, 'C', n},
    {"lblSprovelShadow", "QLabel", 56, 28, 268, 72, "Sprovel!", 64, B, I, kGrey, 'C', n},
    {"lblSprovel", "QLabel", 49, 21, 275, 58, "Sprovel!", 64, B, I, kBlue, 'C', n},
    {"lblVersion", "QLabel", 315, 70, 22, 15, "0.1", 12, B, I, kGrey, 'L', n},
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
    EXPECT_STREQ(w->metaObject()->className(), row.type);
    EXPECT_EQ(w->geometry(), QRect(row.x, row.y, row.w, row.h));
    EXPECT_EQ(captionOf(w), utf8(row.caption));
    EXPECT_FALSE(w->isHidden());
    if (row.pixels > 0) {
      EXPECT_EQ(w->font().pixelSize(), row.pixels);
      EXPECT_EQ(w->font().bold(), row.bold);
      EXPECT_EQ(w->font().italic(), row.italic);
    }
    if (auto* label = qobject_cast<const QLabel*>(w); label && row.align != '-') {
      EXPECT_EQ(label->palette().color(QPalette::WindowText), row.colour.value_or(defaultText));
      EXPECT_EQ(label->alignment() & Qt::AlignHorizontal_Mask,
                row.align == 'C' ? Qt::AlignHCenter : Qt::AlignLeft);
      EXPECT_TRUE(label->alignment() & Qt::AlignTop);
      EXPECT_EQ(label->textFormat(), Qt::PlainText);
      EXPECT_FALSE(label->autoFillBackground()) << "labels are transparent";
      EXPECT_EQ(label->frameShape() == QFrame::Box, row.border);
    }
  }
  // The option buttons lie in the frame; nothing else is on the window.
  for (const char* option : {"opt2", "opt3", "opt4", "opt5"})
    EXPECT_EQ(child(option)->parentWidget(), child("frmKieKazu"));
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
    EXPECT_EQ(bar->pageStep(), 3);
    EXPECT_EQ(bar->value(), 3);
  }
}

TEST_F(SetupWindow, PictureLiesBehindTitlesInFrontOfShadows) {
  make();
  const auto* image = child<QLabel>("Image1");
  EXPECT_EQ(image->pixmap().size(), QSize(590, 396));
  EXPECT_TRUE(image->hasScaledContents()) << "stretched over the whole window";
  EXPECT_EQ(window->children().first(), image) << "lowest of all controls";
  EXPECT_EQ(window->childAt(3, 355), image);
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
  const QImage picture = child("Image1")->grab().toImage().convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(all.size(), QSize(345, 360));
  for (const QPoint p : {QPoint(20, 100), QPoint(10, 85), QPoint(3, 355)}) {
    SCOPED_TRACE(p.x() * 1000 + p.y());
    EXPECT_EQ(all.pixelColor(p), picture.pixelColor(p));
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
  do {
    if (w->focusPolicy() & Qt::TabFocus) order.push_back(w->objectName().toStdString());
    w = w->nextInFocusChain();
  } while (w != start && order.size() < 50);
  EXPECT_EQ(order, std::vector<std::string>(std::begin(expected), std::end(expected)));
  EXPECT_TRUE(child<QPushButton>("cmdStart")->isDefault());
  EXPECT_EQ(child("lstPdmFileName")->focusPolicy(), Qt::NoFocus);

  window->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  EXPECT_EQ(window->focusWidget(), start);
  EXPECT_TRUE(child("lstPdmFileName")->visibleRegion().isEmpty()) << "never seen";
}

TEST_F(SetupWindow, LoadingSetsTheDefaultsAndSelectsTheFirstCharacterTwice) {
  open();
  const MatchSettings& s = window->settings();
  EXPECT_EQ(s.iKieKazu, 4);
  EXPECT_EQ(s.iKodama, (std::array<std::int16_t, 2>{3, 3}));
  EXPECT_EQ(s.iCharacter, (std::array<std::int16_t, 2>{0, 0}));
  EXPECT_EQ(s.sPath, folder.string() + "/");
  EXPECT_EQ(speedBar(0)->value(), 3);
  EXPECT_EQ(speedBar(1)->value(), 4);
  EXPECT_EQ(ratioBar(0)->value(), 3);
  EXPECT_EQ(ratioBar(1)->value(), 3);
  EXPECT_EQ(text("lblSpeed(0)"), "普通");
  EXPECT_EQ(text("lblSpeed(1)"), "遅い");
  EXPECT_EQ(text("lblKodama(0)"), "3");
  EXPECT_EQ(text("lblKodama(1)"), "3");
  EXPECT_EQ(text("lblCharacter(0)"), "Checker");
  EXPECT_EQ(text("lblCharacter(1)"), "Checker");
  EXPECT_EQ(title(), "Tavro Sprovel!  Checker vs Checker");
  for (int k = 0; k < 2; ++k) {
    EXPECT_EQ(list(k)->currentRow(), 0);
    EXPECT_EQ(list(k)->selectedItems().size(), 1);
  }

  struct Box {
    SpecialBall ball;
    const char* name;
  };
  const Box boxes[] = {{SpecialBall::chkKara, "chkKara"},
                       {SpecialBall::chkSKara, "chkSKara"},
                       {SpecialBall::chkSKodama, "chkSKodama"},
                       {SpecialBall::chkZen, "chkZen"},
                       {SpecialBall::chkAku, "chkAku"}};
  for (const Box& b : boxes) EXPECT_EQ(window->checked(b.ball), b.ball == SpecialBall::chkKara) << b.name;
  // Each switch reads its own box.
  for (const Box& b : boxes) {
    SCOPED_TRACE(b.name);
    auto* box = child<QCheckBox>(b.name);
    box->toggle();
    for (const Box& other : boxes)
      EXPECT_EQ(window->checked(other.ball), child<QCheckBox>(other.name)->isChecked()) << other.name;
    box->toggle();
  }
  EXPECT_TRUE(messages.empty());
}

// Every list holds the characters in one order: row i of both character
// lists and entry i of lstPdmFileName are the same character.
TEST_F(SetupWindow, ListsShareOneOrderAndEntriesNameTheFiles) {
  open();
  const int count = static_cast<int>(std::size(kSampleNames));
  ASSERT_EQ(list(0)->count(), count);
  ASSERT_EQ(list(1)->count(), count);
  ASSERT_EQ(child<QListWidget>("lstPdmFileName")->count(), count);
  for (int i = 0; i < count; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(list(0)->item(i)->text(), utf8(kSampleNames[i]));
    EXPECT_EQ(list(1)->item(i)->text(), utf8(kSampleNames[i]));
    EXPECT_EQ(window->pdmFileEntry(i), makeCharacterEntry(kSampleNames[i], kSampleFiles[i]));
  }
  EXPECT_EQ(window->pdmFileEntry(-1), "");
  EXPECT_EQ(window->pdmFileEntry(count), "");
}

TEST_F(SetupWindow, RatioBarSetsTheOtherSidesRatioAndShowsNoneForZero) {
  open();
  struct Step {
    int k, value;
    const char* label;
  };
  const Step steps[] = {{0, 0, "なし"}, {0, 1, "1"}, {0, 7, "7"}, {1, 0, "なし"}, {1, 5, "5"}};
  for (const Step& s : steps) {
    SCOPED_TRACE(s.k * 10 + s.value);
    const std::int16_t untouched = window->settings().iKodama[s.k];
    ratioBar(s.k)->setValue(s.value);
    EXPECT_EQ(text(indexed("lblKodama", s.k)), utf8(s.label));
    EXPECT_EQ(window->settings().iKodama[1 - s.k], s.value) << "the right bar is the computer's (side 1)";
    EXPECT_EQ(window->settings().iKodama[s.k], untouched);
  }
  // The arrows of the bar step by one.
  ratioBar(1)->triggerAction(QAbstractSlider::SliderSingleStepSub);
  EXPECT_EQ(window->settings().iKodama[0], 4);
  EXPECT_EQ(text("lblKodama(1)"), "4");
}

TEST_F(SetupWindow, SpeedBarShowsTheWordOfItsStep) {
  open();
  const char* const words[] = {"超速", "速い", "普通", "遅い", "停止"};
  for (int k = 0; k < 2; ++k) {
    for (int step = 1; step <= 5; ++step) {
      SCOPED_TRACE(k * 10 + step);
      speedBar(k)->setValue(step);
      EXPECT_EQ(text(indexed("lblSpeed", k)), utf8(words[step - 1]));
    }
  }
}

TEST_F(SetupWindow, SelectingARowByCodeKeyOrMouseShowsTheName) {
  open();
  list(1)->setCurrentRow(2);
  EXPECT_EQ(text("lblCharacter(1)"), "うずまき");
  EXPECT_EQ(title(), "Tavro Sprovel!  うずまき vs Checker");

  window->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  list(0)->setFocus();
  QTest::keyClick(list(0), Qt::Key_Down);
  EXPECT_EQ(list(0)->currentRow(), 1);
  EXPECT_EQ(text("lblCharacter(0)"), "Tall Tower");
  EXPECT_EQ(title(), "Tavro Sprovel!  うずまき vs Tall Tower");

  const QRect row3 = list(0)->visualItemRect(list(0)->item(3));
  QTest::mouseClick(list(0)->viewport(), Qt::LeftButton, {}, row3.center());
  EXPECT_EQ(text("lblCharacter(0)"), "かえで");
  EXPECT_EQ(title(), "Tavro Sprovel!  うずまき vs かえで");

  // START needs a selected row; a list cannot be left without one.
  list(0)->clearSelection();
  EXPECT_EQ(list(0)->selectedItems().size(), 1);
  EXPECT_EQ(list(0)->currentRow(), 3);
}

TEST_F(SetupWindow, StartWithTheDefaults) {
  open();
  window->show();
  start();
  EXPECT_TRUE(window->isHidden());
  ASSERT_NE(window->matchWindow(), nullptr);
  frmMain& match = *window->matchWindow();
  EXPECT_TRUE(match.isVisible());
  EXPECT_EQ(window->settings().iKieKazu, 4);
  EXPECT_EQ(window->settings().iKodama, (std::array<std::int16_t, 2>{3, 3}));
  EXPECT_EQ(engine().Timer1().interval(), 900);
  EXPECT_EQ(engine().Timer3().interval(), 4000);
  EXPECT_TRUE(engine().Timer1().enabled());
  EXPECT_TRUE(engine().Timer3().enabled());
  EXPECT_EQ(match.windowTitle(), "Tavro Sprovel!   Checker vs Checker");
  EXPECT_EQ(match.caption(Ctl::lblCharacter, 0), "Checker");
  EXPECT_EQ(match.caption(Ctl::lblCharacter, 1), "Checker");
  EXPECT_EQ(random.seedings, 1) << "the match window's load ran";
  EXPECT_EQ(enginesCreated, 1);
  EXPECT_TRUE(messages.empty());
}

// The rows follow the names, not the file names, and the attack pattern of
// board k comes from the file of the row chosen in column k.
TEST_F(SetupWindow, StartReadsTheFilesOfTheChosenRows) {
  open();
  list(1)->setCurrentRow(1);  // Tall Tower, tower.pdm
  list(0)->setCurrentRow(3);  // かえで, kaede.pdm
  start();
  EXPECT_EQ(window->settings().iCharacter, (std::array<std::int16_t, 2>{3, 1}));
  const frmMain& match = *window->matchWindow();
  EXPECT_EQ(match.windowTitle(), "Tavro Sprovel!   Tall Tower vs かえで");
  EXPECT_EQ(match.caption(Ctl::lblCharacter, 1), "Tall Tower") << "under the human's board";
  EXPECT_EQ(match.caption(Ctl::lblCharacter, 0), "かえで");
  const std::string sPath = folder.string() + "/";
  AttackPattern kaede, tower;
  ASSERT_FALSE(fnAttackFileReadFrom(sPath, makeCharacterEntry("かえで", "kaede.pdm"), kaede));
  ASSERT_FALSE(fnAttackFileReadFrom(sPath, makeCharacterEntry("Tall Tower", "tower.pdm"), tower));
  EXPECT_EQ(engine().state().attack[0].iAttackKomaNo, kaede.iAttackKomaNo);
  EXPECT_EQ(engine().state().attack[0].iAttackKoma, kaede.iAttackKoma);
  EXPECT_EQ(engine().state().attack[1].iAttackKomaNo, tower.iAttackKomaNo);
  EXPECT_EQ(engine().state().attack[1].iAttackKoma, tower.iAttackKoma);
}

TEST_F(SetupWindow, StartTakesTheVanishCountOfTheOptionButtons) {
  open();
  struct Option {
    const char* name;
    int count;
  };
  for (const Option& o : {Option{"opt2", 2}, Option{"opt3", 3}, Option{"opt5", 5}, Option{"opt4", 4}}) {
    SCOPED_TRACE(o.name);
    child<QRadioButton>(o.name)->click();
    int selected = 0;
    for (const char* other : {"opt2", "opt3", "opt4", "opt5"})
      selected += child<QRadioButton>(other)->isChecked();
    EXPECT_EQ(selected, 1);
    start();
    EXPECT_EQ(window->settings().iKieKazu, o.count);
    menu();
  }
}

TEST_F(SetupWindow, StartTurnsSpeedStepsIntoTimerIntervals) {
  open();
  struct Speeds {
    int right, left;  // hscSpeed(0), hscSpeed(1)
    int timer1, timer3;
  };
  const Speeds cases[] = {
      {1, 1, 300, 1000}, {2, 3, 600, 3000}, {4, 2, 1200, 2000}, {5, 5, 0, 0}, {5, 1, 0, 1000}};
  for (const Speeds& c : cases) {
    SCOPED_TRACE(c.right * 10 + c.left);
    speedBar(0)->setValue(c.right);
    speedBar(1)->setValue(c.left);
    start();
    EXPECT_EQ(engine().Timer1().interval(), c.timer1);
    EXPECT_EQ(engine().Timer3().interval(), c.timer3);
    menu();
  }
}

TEST_F(SetupWindow, MenuShowsTheWindowAsLeftAndTheMatchWindowLoadsOnce) {
  open();
  window->show();
  list(1)->setCurrentRow(2);
  ratioBar(0)->setValue(0);
  child<QCheckBox>("chkZen")->setChecked(true);
  start();
  frmMain* match = window->matchWindow();
  menu();
  EXPECT_TRUE(window->isVisible());
  EXPECT_FALSE(match->isVisible());
  EXPECT_TRUE(timersOff());
  EXPECT_EQ(list(1)->currentRow(), 2);
  EXPECT_EQ(text("lblKodama(0)"), "なし");
  EXPECT_TRUE(child<QCheckBox>("chkZen")->isChecked());
  EXPECT_EQ(title(), "Tavro Sprovel!  うずまき vs Checker");

  list(0)->setCurrentRow(1);
  child<QRadioButton>("opt3")->click();
  speedBar(0)->setValue(1);
  start();
  EXPECT_EQ(window->matchWindow(), match);
  EXPECT_EQ(random.seedings, 1) << "the match window's load runs once per run";
  EXPECT_EQ(enginesCreated, 1);
  EXPECT_TRUE(match->isVisible());
  EXPECT_TRUE(window->isHidden());
  EXPECT_EQ(match->windowTitle(), "Tavro Sprovel!   うずまき vs Tall Tower");
  EXPECT_EQ(window->settings().iCharacter, (std::array<std::int16_t, 2>{1, 2}));
  EXPECT_EQ(window->settings().iKieKazu, 3);
  EXPECT_EQ(engine().Timer1().interval(), 300);
  EXPECT_EQ(list(0)->count(), 4) << "the lists are those of program start";
}

// A character file whose name could be listed but whose pattern is refused:
// the engine has told the user; the setup window comes back to choose again.
TEST_F(SetupWindow, RefusedCharacterFileBringsTheSetupWindowBack) {
  copySamples();
  write("broken.pdm", "Broken\nR01\n");  // lists first, has no pattern
  make();
  ASSERT_TRUE(window->load());
  window->show();
  ASSERT_EQ(list(0)->item(0)->text(), "Broken");

  start();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].kind, MessageKind::Warning);
  EXPECT_NE(messages[0].text.find("broken.pdm"), std::string::npos) << messages[0].text;
  EXPECT_TRUE(window->isVisible());
  EXPECT_FALSE(window->matchWindow()->isVisible());
  EXPECT_TRUE(timersOff()) << "no timer may play a match that did not begin";
  EXPECT_EQ(title(), "Tavro Sprovel!  Broken vs Broken");

  list(0)->setCurrentRow(1);
  list(1)->setCurrentRow(1);
  start();
  EXPECT_EQ(messages.size(), 1u);
  EXPECT_TRUE(window->matchWindow()->isVisible());
  EXPECT_TRUE(window->isHidden());

  // The same after MENU: the hidden match window stays hidden.
  menu();
  list(0)->setCurrentRow(0);
  start();
  EXPECT_EQ(messages.size(), 2u);
  EXPECT_TRUE(window->isVisible());
  EXPECT_FALSE(window->matchWindow()->isVisible());
  EXPECT_TRUE(timersOff());
  EXPECT_EQ(random.seedings, 1);
}

TEST_F(SetupWindow, EnterPressesTheFocusedButtonElseStart) {
  struct Case {
    const char* focused;
    bool starts;
  };
  for (const Case& c : {Case{"cmdStart", true}, Case{"lstCharacter(1)", true}, Case{"chkAku", true},
                        Case{"hscKodama(0)", true}, Case{"cmdQuit", false}}) {
    SCOPED_TRACE(c.focused);
    window.reset();
    fs::remove_all(folder);
    fs::create_directories(folder);
    programEnds = 0;
    open();
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    QTest::keyClick(child(c.focused), Qt::Key_Return);
    EXPECT_EQ(window->matchWindow() != nullptr, c.starts);
    EXPECT_EQ(programEnds, c.starts ? 0 : 1);
  }
}

TEST_F(SetupWindow, QuitEndsTheProgramAndClosesALoadedMatchWindow) {
  open();
  window->show();
  child<QPushButton>("cmdQuit")->click();
  EXPECT_EQ(programEnds, 1);
  EXPECT_EQ(window->matchWindow(), nullptr) << "QUIT before START loads no match window";

  window.reset();
  programEnds = 0;
  make();
  ASSERT_TRUE(window->load());
  window->show();
  start();
  menu();
  child<QPushButton>("cmdQuit")->click();
  EXPECT_EQ(programEnds, 1);
  EXPECT_FALSE(window->matchWindow()->isVisible());
}

TEST_F(SetupWindow, ClosingTheWindowIsQuit) {
  open();
  window->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  window->close();
  EXPECT_EQ(programEnds, 1);
}

TEST_F(SetupWindow, SkippedFilesAreNamedInOneWarningAndTheRestIsListed) {
  copySamples();
  write("empty.pdm", "");
  write("abcdefghijklmnopqrstu.pdm", "Long File\nR01\n");
  write("longname.pdm", std::string(61, 'N') + "\n");
  make();
  ASSERT_TRUE(window->load());
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].kind, MessageKind::Warning);
  for (const char* file : {"empty.pdm", "abcdefghijklmnopqrstu.pdm", "longname.pdm"})
    EXPECT_NE(messages[0].text.find(file), std::string::npos) << file;
  EXPECT_EQ(list(0)->count(), 4);
  EXPECT_EQ(window->skippedFiles().size(), 3u);
  EXPECT_EQ(title(), "Tavro Sprovel!  Checker vs Checker");
}

TEST_F(SetupWindow, SingleCharacterStartsBothColumnsOnIt) {
  write("only.pdm", "ひとり\nR01\n");
  make();
  ASSERT_TRUE(window->load());
  EXPECT_EQ(list(0)->count(), 1);
  EXPECT_EQ(list(1)->count(), 1);
  EXPECT_EQ(title(), "Tavro Sprovel!  ひとり vs ひとり");
}

TEST_F(SetupWindow, WithoutAnyUsableCharacterLoadingFailsWithOneError) {
  struct Case {
    const char* label;
    std::vector<std::pair<std::string, std::string>> files;
    const char* mentions;
  };
  const Case cases[] = {
      {"empty folder", {}, nullptr},
      {"other files only", {{"readme.txt", "Hello\n"}}, nullptr},
      {"every character file skipped", {{"blank.pdm", ""}}, "blank.pdm"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    window.reset();
    messages.clear();
    fs::remove_all(folder);
    fs::create_directories(folder);
    for (const auto& [name, bytes] : c.files) write(name, bytes);
    make();
    EXPECT_FALSE(window->load());
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].kind, MessageKind::Error);
    EXPECT_NE(messages[0].text.find(folder.string() + "/"), std::string::npos) << "names the folder";
    EXPECT_NE(messages[0].text.find("beside the program"), std::string::npos);
    if (c.mentions) {
      EXPECT_NE(messages[0].text.find(c.mentions), std::string::npos);
    }
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(list(0)->count(), 0);
  }
}

// The program's own platform: Qt timers and a clock-seeded generator.
TEST_F(SetupWindow, StartsOnQtsOwnPlatformWhenNoneIsGiven) {
  copySamples();
  SetupEnvironment e = environment();
  e.platform.reset();
  window = std::make_unique<frmCFG>(std::move(e));
  ASSERT_TRUE(window->load());
  start();
  ASSERT_NE(window->matchEngine(), nullptr);
  EXPECT_EQ(engine().Timer1().interval(), 900);
  EXPECT_TRUE(window->matchWindow()->isVisible());
  menu();
  EXPECT_TRUE(timersOff());
}

}  // namespace
}  // namespace tavro
