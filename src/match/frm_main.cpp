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
#include "common/qt_colour.h"
#include "common/qt_fonts.h"
#include "common/qt_window.h"
#include "match/frm_main_layout.h"
#include "match/frm_main_plate.h"
#include "match/match_state.h"

namespace tavro {

namespace {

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

}  // namespace

frmMain::frmMain(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      canvas_(kMatchClientWidth, kMatchClientHeight, [this](const QRect& drawn) { repaintDrawn(drawn); }) {
  setObjectName(QStringLiteral("frmMain"));
  setFixedSize(kMatchClientWidth, kMatchClientHeight);
  setWindowIcon(QIcon(QPixmap::fromImage(makeIcon())));
  // The plate covers the whole client area; nothing needs clearing first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  matchScreenDensity();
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

// A control is repainted only when its text changes.
void frmMain::setCaption(Ctl ctl, int index, const std::string& text) {
  QWidget* w = control(ctl, index);
  const QString t = QString::fromStdString(text);
  if (auto* label = qobject_cast<QLabel*>(w)) {
    if (label->text() != t) label->setText(t);
  } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
    if (button->text() != t) button->setText(t);
  } else if (auto* edit = qobject_cast<QLineEdit*>(w)) {
    if (edit->text() != t) edit->setText(t);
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

// The plate and the discs are kept at the screen's density, so they are as
// sharp as the text; a move to a screen of another density resamples the
// discs until they are drawn again.
void frmMain::matchScreenDensity() {
  const double scale = devicePixelRatioF();
  if (!plate_.isNull() && scale == plateScale_) return;
  plate_ = makePlate(scale);
  plateScale_ = scale;
  canvas_.setScale(scale);
}

// A board redraw reports ninety overlapping cells; one growing rectangle
// asks for them all. Everything asked for since the last paint is still to
// be painted, so a cell inside it needs no request of its own.
void frmMain::repaintDrawn(const QRect& drawn) {
  if (requested_.contains(drawn)) return;
  requested_ |= drawn;
  update(requested_);
}

// Both pictures cover the client area at picture pixels per pixel, so they
// are copied pixel for pixel.
void frmMain::paintEvent(QPaintEvent* event) {
  requested_ = QRect();
  matchScreenDensity();
  const QRectF area(0, 0, kMatchClientWidth, kMatchClientHeight);
  QPainter p(this);
  p.setClipRegion(event->region());
  p.drawImage(area, plate_);
  p.drawImage(area, canvas_.image());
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
