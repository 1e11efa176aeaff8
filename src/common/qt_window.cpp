// What both windows share: set-up, showing, centring, places and labels.
#include "common/qt_window.h"

#include <QEvent>
#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QScreen>
#include <QWidget>

#include "common/qt_colour.h"

namespace tavro {

namespace {

const char* const kWatchName = "centreWhenFramed";

QMargins frameOf(const QWidget& window) {
  const QRect inner = window.geometry();
  const QRect outer = window.frameGeometry();
  return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
          outer.bottom() - inner.bottom()};
}

void place(QWidget& window) {
  const QScreen* s = window.screen();
  if (!s) return;
  // move() places the outer corner of a top-level window.
  window.move(centredTopLeft(s->geometry(), window.size(), frameOf(window)));
}

// Waits for the window manager to frame the window (the frame is added after
// the window is first shown) and centres the window again by its outer size,
// once. Without a window manager no frame comes and nothing moves.
class CentreWhenFramed final : public QObject {
 public:
  explicit CentreWhenFramed(QWidget& window) : QObject(&window), window_(window) {
    setObjectName(QString::fromLatin1(kWatchName));
    window.installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != &window_ || done_) return false;
    const QEvent::Type type = event->type();
    // A window manager that keeps the client where it was sends no move:
    // the frame then shows first at the window's next paint or activation.
    if (type != QEvent::Show && type != QEvent::Move && type != QEvent::Resize && type != QEvent::Paint &&
        type != QEvent::WindowActivate)
      return false;
    if (!window_.isVisible() || frameOf(window_).isNull()) return false;
    done_ = true;
    window_.removeEventFilter(this);
    place(window_);
    deleteLater();
    return false;
  }

 private:
  QWidget& window_;
  bool done_ = false;
};

}  // namespace

void setUpFixedWindow(QWidget& window, const QString& name, QSize client, const QImage& icon) {
  window.setObjectName(name);
  window.setFixedSize(client);
  window.setWindowIcon(QIcon(QPixmap::fromImage(icon)));
}

void showInFront(QWidget& window) {
  window.show();
  window.raise();
  window.activateWindow();
}

QPoint centredTopLeft(const QRect& screen, const QSize& client, const QMargins& frame) {
  const QSize outer = client.grownBy(frame);
  return {screen.left() + (screen.width() - outer.width()) / 2,
          screen.top() + (screen.height() - outer.height()) / 2};
}

void centreOnScreen(QWidget& window) {
  place(window);
  const bool framed = window.isVisible() && !frameOf(window).isNull();
  if (!framed && !window.findChild<QObject*>(QString::fromLatin1(kWatchName), Qt::FindDirectChildrenOnly)) {
    new CentreWhenFramed(window);
  }
}

QRect pixelRect(const TwipsRect& r) {
  return QRect(twipsToPixels(r.left), twipsToPixels(r.top), twipsToPixels(r.width), twipsToPixels(r.height));
}

QString indexedName(const char* name, int index) {
  return QString::fromUtf8(name) + QLatin1Char('(') + QString::number(index) + QLatin1Char(')');
}

void place(QWidget& control, const QString& name, const TwipsRect& r) {
  control.setObjectName(name);
  control.setGeometry(pixelRect(r));
}

void setTextColour(QWidget& control, Rgb colour) {
  QPalette pal = control.palette();
  pal.setColor(QPalette::WindowText, toQColor(colour));
  control.setPalette(pal);
}

QLabel* addLabel(QWidget& window, const QString& name, const TwipsRect& r, const QString& caption,
                 const LabelLook& look) {
  auto* l = new QLabel(caption, &window);
  place(*l, name, r);
  l->setTextFormat(Qt::PlainText);  // a character name is never markup
  l->setWordWrap(true);
  l->setAlignment(look.align | Qt::AlignTop);
  l->setFont(look.font);
  if (look.colour) setTextColour(*l, *look.colour);
  if (look.border) {
    l->setFrameStyle(QFrame::Box | QFrame::Plain);
    l->setLineWidth(1);
  }
  l->setAutoFillBackground(look.opaque);
  return l;
}

QString literalTitle(const QString& title) {
  QString t = title;
  t.replace(QStringLiteral("[*]"), QStringLiteral("[*][*]"));
  return t;
}

}  // namespace tavro
