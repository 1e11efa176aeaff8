// The match window: builds its controls, paints the plate and the disc picture, and hands its events to the
// match engine.
#include "match/frm_main.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>

#include "assets/pictures.h"
#include "common/qt_window.h"
#include "match/frm_main_plate.h"
#include "match/match_state.h"

namespace tavro {

frmMain::frmMain(QWidget* parent)
    : QWidget(parent, kTitleBarOnly),
      canvas_(kMatchClientWidth, kMatchClientHeight, [this](const QRect& drawn) { repaintDrawn(drawn); }) {
  setUpFixedWindow(*this, QStringLiteral("frmMain"), {kMatchClientWidth, kMatchClientHeight}, makeIcon());
  // The plate covers the whole client area; nothing needs clearing first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  matchScreenDensity();
  controls_ = buildMatchControls(*this);
  connectEvents();
}

frmMain::~frmMain() = default;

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

QWidget* frmMain::control(Ctl control, int index) const { return controls_.at(control, index); }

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

void frmMain::repaintNow(Ctl ctl, int index) {
  if (QWidget* w = control(ctl, index)) w->repaint();
}

void frmMain::focusControl(Ctl ctl) {
  if (QWidget* w = control(ctl, 0)) w->setFocus(Qt::OtherFocusReason);
}

void frmMain::showWindow() { showInFront(*this); }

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
