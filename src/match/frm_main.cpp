// The match window: builds its controls from the control table, paints the
// plate and the disc picture, and hands its events to the match engine.
#include "match/frm_main.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

#include "assets/pictures.h"
#include "common/qt_fonts.h"
#include "common/qt_window.h"
#include "match/frm_main_layout.h"
#include "match/match_state.h"

namespace tavro {

namespace {

QColor toQColor(Rgb c) { return QColor(c.r, c.g, c.b); }

Qt::Alignment alignmentOf(TextAlign align) {
  switch (align) {
    case TextAlign::Left:
      return Qt::AlignLeft | Qt::AlignTop;
    case TextAlign::Right:
      return Qt::AlignRight | Qt::AlignTop;
    case TextAlign::Centre:
      break;
  }
  return Qt::AlignHCenter | Qt::AlignTop;
}

// The background picture at its own size with the bars drawn over it. Both
// never change, so they are put together once.
QImage makePlate() {
  QImage plate(kMatchClientWidth, kMatchClientHeight, QImage::Format_RGB32);
  plate.fill(Qt::black);
  QPainter p(&plate);
  p.drawImage(0, 0, makeBackgroundPicture());
  for (const ShapeLayout& shape : matchShapes()) {
    const QRect r = pixelRect(shape.place);
    if (shape.fill == ShapeFill::Solid) {
      p.fillRect(r, toQColor(shape.colour));
      p.setPen(QPen(toQColor(shape.border), 1));
      p.setBrush(Qt::NoBrush);
      // A one-pixel border on the bar's outermost pixels.
      p.drawRect(r.adjusted(0, 0, -1, -1));
    } else {
      p.fillRect(r, QBrush(toQColor(shape.colour), Qt::HorPattern));
    }
  }
  return plate;
}

}  // namespace

frmMain::frmMain(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      plate_(makePlate()),
      canvas_(kMatchClientWidth, kMatchClientHeight, [this] { update(); }) {
  setObjectName(QStringLiteral("frmMain"));
  setFixedSize(kMatchClientWidth, kMatchClientHeight);
  setWindowIcon(QIcon(QPixmap::fromImage(makeIcon())));
  // The plate covers the whole client area; nothing needs clearing first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  buildControls();
  connectEvents();
}

frmMain::~frmMain() = default;

void frmMain::buildControls() {
  for (const ControlLayout& layout : matchControls()) {
    QWidget* w = makeControl(layout);
    if (layout.ctl) {
      const int slot = slotOf(*layout.ctl, layout.index);
      if (slot >= 0) controls_[slot] = w;
    }
  }
}

QWidget* frmMain::makeControl(const ControlLayout& layout) {
  const QString caption = QString::fromStdString(layout.caption);
  QWidget* w = nullptr;
  switch (layout.kind) {
    case ControlKind::Label: {
      auto* label = new QLabel(caption, this);
      // Captions are shown as typed: a character name is never markup.
      label->setTextFormat(Qt::PlainText);
      label->setWordWrap(true);
      label->setAlignment(alignmentOf(layout.align));
      if (layout.border) {
        label->setFrameStyle(QFrame::Box | QFrame::Plain);
        label->setLineWidth(1);
        label->setAutoFillBackground(true);
      }
      w = label;
      break;
    }
    case ControlKind::Button: {
      auto* button = new QPushButton(caption, this);
      // Enter presses a focused button, as on any window; the key button
      // passes every character to the match instead.
      button->setAutoDefault(layout.ctl != Ctl::cmdKey);
      w = button;
      break;
    }
    case ControlKind::TextBox:
      w = new QLineEdit(caption, this);
      break;
  }
  w->setObjectName(QString::fromStdString(layout.name));
  w->setGeometry(pixelRect(layout.place));
  w->setFont(layout.points > 0 ? designFont(layout.points, layout.bold, layout.italic) : defaultFont());
  if (layout.colour) {
    QPalette pal = w->palette();
    pal.setColor(QPalette::WindowText, toQColor(*layout.colour));
    w->setPalette(pal);
  }
  if (!layout.visible) w->hide();
  return w;
}

void frmMain::connectEvents() {
  auto button = [this](Ctl ctl, int index) { return qobject_cast<QAbstractButton*>(control(ctl, index)); };
  connect(button(Ctl::cmdInitialize, 0), &QAbstractButton::clicked, this, [this] {
    if (input_) input_->onCmdInitializeClick();
  });
  connect(button(Ctl::cmdCFG, 0), &QAbstractButton::clicked, this, [this] {
    if (input_) input_->onCmdCFGClick();
  });
  for (int k = 0; k < kPlayers; ++k) {
    connect(button(Ctl::cmdComeOn, k), &QAbstractButton::clicked, this, [this, k] {
      if (input_) input_->onCmdComeOnClick(k);
    });
  }
  control(Ctl::cmdKey, 0)->installEventFilter(this);
}

int frmMain::slotOf(Ctl control, int index) {
  const int c = static_cast<int>(control);
  if (c < 0 || c > static_cast<int>(Ctl::lblUdemae) || index < 0 || index > 1) return -1;
  return c * 2 + index;
}

QWidget* frmMain::control(Ctl control, int index) const {
  const int slot = slotOf(control, index);
  return slot < 0 ? nullptr : controls_[slot];
}

void frmMain::centreOnScreen() { tavro::centreOnScreen(*this); }

void frmMain::setCaption(Ctl ctl, int index, const std::string& text) {
  QWidget* w = control(ctl, index);
  const QString t = QString::fromStdString(text);
  if (auto* label = qobject_cast<QLabel*>(w)) {
    label->setText(t);
  } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
    button->setText(t);
  } else if (auto* edit = qobject_cast<QLineEdit*>(w)) {
    edit->setText(t);
  }
}

std::string frmMain::caption(Ctl ctl, int index) const {
  QWidget* w = control(ctl, index);
  if (auto* label = qobject_cast<QLabel*>(w)) return label->text().toStdString();
  if (auto* button = qobject_cast<QAbstractButton*>(w)) return button->text().toStdString();
  if (auto* edit = qobject_cast<QLineEdit*>(w)) return edit->text().toStdString();
  return {};
}

// Visibility is the control's own flag, as the engine set it, whether or not
// the window is on the screen.
void frmMain::setControlVisible(Ctl ctl, int index, bool visible) {
  if (QWidget* w = control(ctl, index)) w->setHidden(!visible);
}

bool frmMain::controlVisible(Ctl ctl, int index) const {
  const QWidget* w = control(ctl, index);
  return w && !w->isHidden();
}

void frmMain::repaintNow(Ctl ctl, int index) {
  if (QWidget* w = control(ctl, index)) w->repaint();
}

void frmMain::focusControl(Ctl ctl) {
  if (QWidget* w = control(ctl, 0)) w->setFocus(Qt::OtherFocusReason);
}

void frmMain::showWindow() {
  show();
  raise();
  activateWindow();
}

void frmMain::hideWindow() { hide(); }

void frmMain::setTitle(const std::string& title) {
  setWindowTitle(literalTitle(QString::fromStdString(title)));
}

void frmMain::paintEvent(QPaintEvent* event) {
  QPainter p(this);
  p.setClipRegion(event->region());
  p.drawImage(0, 0, plate_);
  p.drawImage(0, 0, canvas_.image());
}

void frmMain::closeEvent(QCloseEvent* event) {
  if (input_ && !input_->mayClose()) {
    event->ignore();
    return;
  }
  event->accept();
}

bool frmMain::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress && watched == control(Ctl::cmdKey, 0))
    return keyPressAtKeyButton(static_cast<QKeyEvent*>(event));
  return QWidget::eventFilter(watched, event);
}

// Every typed character goes to the engine. The press is consumed, so Space
// and Enter never click the key button; Tab still moves the focus.
bool frmMain::keyPressAtKeyButton(QKeyEvent* event) {
  if (event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab) return false;
  const QString text = event->text();
  if (text.isEmpty()) return false;
  for (char32_t code : text.toUcs4()) {
    if (input_) input_->onKeyPress(static_cast<int>(code));
  }
  return true;
}

}  // namespace tavro
