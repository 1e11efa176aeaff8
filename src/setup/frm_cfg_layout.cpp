// The setup window's controls at their designed places, with their looks.
#include "setup/frm_cfg_layout.h"

#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <optional>
#include <string>
#include <vector>

#include "assets/pictures.h"
#include "common/colour.h"
#include "common/qt_colour.h"
#include "common/qt_fonts.h"
#include "common/qt_window.h"
#include "common/settings.h"

namespace tavro {

namespace {

constexpr Rgb kTitlePink{255, 192, 255};
constexpr Rgb kTitleBlue{128, 128, 255};
constexpr Rgb kShadowGrey{128, 128, 128};
constexpr double kTitlePoints = 48;
constexpr double kTextPoints = 9;
constexpr double kNamePoints = 12;
constexpr double kCheckPoints = 8.25;
constexpr int kMaxShellRatio = 7;
constexpr int kDesignBarValue = 3;
constexpr int kBarPageStep = 3;

// Labels of the setup window: the design font, bold, over the picture.
LabelLook look(double points = kTextPoints, bool italic = false, std::optional<Rgb> colour = std::nullopt,
               Qt::Alignment align = Qt::AlignHCenter, bool border = false) {
  return {designFont(points, true, italic), colour, align, border};
}

QLabel* label(QWidget& window, const QString& name, const TwipsRect& r, const char* caption,
              const LabelLook& look) {
  return addLabel(window, name, r, QString::fromUtf8(caption), look);
}

LabelLook titleLook(Rgb colour) { return look(kTitlePoints, true, colour); }

QCheckBox* checkBox(QWidget& window, const char* name, int top, const char* caption, bool ticked) {
  auto* box = new QCheckBox(QString::fromUtf8(caption), &window);
  place(*box, QString::fromUtf8(name), {2160, top, 855, 330});
  box->setFont(designFont(kCheckPoints));
  box->setChecked(ticked);
  // Check boxes and the frame stand on the window's grey, not on the
  // picture, so their small texts stay readable. A button fills with its
  // button colour unless told otherwise.
  box->setBackgroundRole(QPalette::Window);
  box->setAutoFillBackground(true);
  return box;
}

// A group of option buttons is one stop of the Tab key, at its selected
// button; the arrows move within the group. Qt leaves the stop on whichever
// button last had the focus (at first on every one), so it is put back on
// the selected one whenever the selection changes or the focus leaves.
class OptionGroupTabStop final : public QObject {
 public:
  OptionGroupTabStop(std::vector<QRadioButton*> options, QObject* parent)
      : QObject(parent), options_(std::move(options)) {
    for (QRadioButton* option : options_) {
      option->installEventFilter(this);
      connect(option, &QRadioButton::toggled, this, [this] { placeOnSelected(); });
    }
    placeOnSelected();
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::FocusOut) placeOnSelected();
    return QObject::eventFilter(watched, event);
  }

 private:
  void placeOnSelected() {
    for (QRadioButton* option : options_)
      option->setFocusPolicy(option->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
  }

  std::vector<QRadioButton*> options_;
};

// A focused bar steps as its arrow buttons do: Right raises the value by
// one, Left lowers it. Qt's scroll bar turns these two keys round.
class ArrowKeySteps final : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::KeyPress) {
      const int key = static_cast<QKeyEvent*>(event)->key();
      if (key == Qt::Key_Left || key == Qt::Key_Right) {
        static_cast<QScrollBar*>(watched)->triggerAction(key == Qt::Key_Right
                                                             ? QAbstractSlider::SliderSingleStepAdd
                                                             : QAbstractSlider::SliderSingleStepSub);
        return true;
      }
    }
    return QObject::eventFilter(watched, event);
  }
};

QRadioButton* optionButton(QGroupBox& frame, const char* name, int top, const char* caption) {
  auto* option = new QRadioButton(QString::fromUtf8(caption), &frame);
  place(*option, QString::fromUtf8(name), {120, top, 615, 255});
  option->setFont(defaultFont());
  return option;
}

QScrollBar* bar(QWidget& window, const QString& name, const TwipsRect& r, int minimum, int maximum) {
  auto* b = new QScrollBar(Qt::Horizontal, &window);
  place(*b, name, r);
  b->setRange(minimum, maximum);
  b->setSingleStep(1);
  b->setPageStep(kBarPageStep);
  b->setValue(kDesignBarValue);
  b->setFocusPolicy(Qt::StrongFocus);
  b->installEventFilter(new ArrowKeySteps(b));
  return b;
}

QListWidget* list(QWidget& window, const QString& name, const TwipsRect& r) {
  auto* l = new QListWidget(&window);
  place(*l, name, r);
  l->setFont(defaultFont());
  // Rows are inserted at their place by the window: all lists share one order.
  l->setSortingEnabled(false);
  l->setSelectionMode(QAbstractItemView::SingleSelection);
  l->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  return l;
}

QPushButton* button(QWidget& window, const char* name, const TwipsRect& r, const char* caption) {
  auto* b = new QPushButton(QString::fromUtf8(caption), &window);
  place(*b, QString::fromUtf8(name), r);
  b->setFont(designFont(kTextPoints, true));
  return b;
}

// A picture stretched over the label's whole box. It is scaled once, when
// the label is made, and again only when the screen's density changes;
// scaling it at every paint would make painting slow.
class StretchedPicture final : public QLabel {
 public:
  StretchedPicture(QWidget& window, const QString& name, const TwipsRect& r, const QImage& picture)
      : QLabel(&window), picture_(picture.convertToFormat(QImage::Format_RGB32)) {
    place(*this, name, r);
    scaleToFit();
  }

 protected:
  void paintEvent(QPaintEvent* event) override {
    if (devicePixelRatioF() != scale_) scaleToFit();
    QLabel::paintEvent(event);
  }

 private:
  void scaleToFit() {
    scale_ = devicePixelRatioF();
    QPixmap fitted =
        QPixmap::fromImage(picture_.scaled(size() * scale_, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    fitted.setDevicePixelRatio(scale_);
    setPixmap(fitted);
  }

  QImage picture_;
  double scale_ = 0;
};

}  // namespace

SetupWidgets buildSetupControls(QWidget& window) {
  SetupWidgets w;

  // Created first, so it lies behind everything else.
  w.Image1 = new StretchedPicture(window, QStringLiteral("Image1"), {0, 0, 5175, 5415}, backgroundPicture());

  // Each title text in front of its grey shadow.
  label(window, QStringLiteral("lblTavroShadow"), {525, 105, 3705, 1080}, "Ｔａｖｒｏ",
        titleLook(kShadowGrey));
  label(window, QStringLiteral("lblTavro"), {525, 0, 3810, 870}, "Ｔａｖｒｏ Sprovel！",
        titleLook(kTitlePink));
  label(window, QStringLiteral("lblSprovelShadow"), {840, 420, 4020, 1080}, "Sprovel!",
        titleLook(kShadowGrey));
  label(window, QStringLiteral("lblSprovel"), {735, 315, 4125, 870}, "Sprovel!", titleLook(kTitleBlue));
  label(window, QStringLiteral("lblVersion"), {4725, 1050, 330, 225}, "0.1",
        look(kTextPoints, true, kShadowGrey, Qt::AlignLeft));

  label(window, QStringLiteral("lblLeft"), {105, 1185, 1950, 225}, "プレイヤー", look());
  label(window, QStringLiteral("Label1"), {3150, 1185, 1905, 225}, "ＣＰＵ", look());

  w.chkZen = checkBox(window, "chkZen", 1320, "白球", false);
  const LabelLook nameLook = look(kNamePoints, false, std::nullopt, Qt::AlignHCenter, true);
  w.lblCharacter[1] = label(window, indexedName("lblCharacter", 1), {105, 1395, 1905, 330}, "", nameLook);
  w.lblCharacter[0] = label(window, indexedName("lblCharacter", 0), {3150, 1395, 1905, 330}, "", nameLook);
  w.chkAku = checkBox(window, "chkAku", 1680, "黒球", false);
  w.lstCharacter[1] = list(window, indexedName("lstCharacter", 1), {105, 1710, 1905, 1860});
  w.lstCharacter[0] = list(window, indexedName("lstCharacter", 0), {3150, 1710, 1905, 1860});
  w.chkKara = checkBox(window, "chkKara", 2040, "空球", true);
  w.chkSKara = checkBox(window, "chkSKara", 2400, "超空球", false);
  w.chkSKodama = checkBox(window, "chkSKodama", 2760, "超殻球", false);

  w.frmKieKazu = new QGroupBox(QStringLiteral("消え数"), &window);
  place(*w.frmKieKazu, QStringLiteral("frmKieKazu"), {2160, 3120, 855, 1335});
  w.frmKieKazu->setFont(defaultFont());
  w.frmKieKazu->setAutoFillBackground(true);
  w.opt2 = optionButton(*w.frmKieKazu, "opt2", 240, "2個");
  w.opt3 = optionButton(*w.frmKieKazu, "opt3", 480, "3個");
  w.opt4 = optionButton(*w.frmKieKazu, "opt4", 720, "4個");
  w.opt5 = optionButton(*w.frmKieKazu, "opt5", 960, "5個");
  w.opt4->setChecked(true);
  new OptionGroupTabStop({w.opt2, w.opt3, w.opt4, w.opt5}, w.frmKieKazu);

  label(window, indexedName("Label2", 1), {105, 3720, 1125, 225}, "落下間隔", look());
  w.lblSpeed[1] = label(window, indexedName("lblSpeed", 1), {1200, 3720, 810, 225}, "普通", look());
  label(window, indexedName("Label2", 0), {3120, 3720, 1095, 255}, "落下間隔", look());
  w.lblSpeed[0] = label(window, indexedName("lblSpeed", 0), {4200, 3720, 855, 225}, "普通", look());
  w.hscSpeed[1] = bar(window, indexedName("hscSpeed", 1), {105, 3960, 1905, 225}, 1, kSpeedSteps);
  w.hscSpeed[0] = bar(window, indexedName("hscSpeed", 0), {3120, 3960, 1905, 225}, 1, kSpeedSteps);

  w.cmdStart = button(window, "cmdStart", {2160, 4440, 855, 405}, "START");
  w.cmdStart->setDefault(true);

  label(window, indexedName("Label3", 1), {105, 4560, 1140, 225}, "殻球割合", look());
  w.lblKodama[1] = label(window, indexedName("lblKodama", 1), {1200, 4560, 810, 225}, "3", look());
  label(window, indexedName("Label3", 0), {3120, 4560, 1065, 225}, "殻球割合", look());
  w.lblKodama[0] = label(window, indexedName("lblKodama", 0), {4200, 4560, 855, 225}, "3", look());
  w.hscKodama[1] = bar(window, indexedName("hscKodama", 1), {105, 4800, 1905, 225}, 0, kMaxShellRatio);
  w.hscKodama[0] = bar(window, indexedName("hscKodama", 0), {3120, 4800, 1905, 225}, 0, kMaxShellRatio);

  w.cmdQuit = button(window, "cmdQuit", {2160, 5040, 870, 255}, "QUIT");
  // Enter on the focused QUIT presses QUIT, as on any focused button.
  w.cmdQuit->setAutoDefault(true);

  // Right of the window's width, so it is never seen; it only ties each
  // name to its file, and the keyboard never reaches it.
  w.lstPdmFileName = list(window, QStringLiteral("lstPdmFileName"), {5460, 525, 5475, 2400});
  w.lstPdmFileName->setFocusPolicy(Qt::NoFocus);

  QWidget* order[] = {w.cmdStart,
                      w.lstCharacter[1],
                      w.lstCharacter[0],
                      w.chkZen,
                      w.chkAku,
                      w.chkKara,
                      w.chkSKara,
                      w.chkSKodama,
                      w.opt2,
                      w.opt3,
                      w.opt4,
                      w.opt5,
                      w.hscSpeed[1],
                      w.hscKodama[1],
                      w.hscSpeed[0],
                      w.hscKodama[0],
                      w.cmdQuit};
  for (std::size_t i = 1; i < std::size(order); ++i) QWidget::setTabOrder(order[i - 1], order[i]);
  return w;
}

}  // namespace tavro
