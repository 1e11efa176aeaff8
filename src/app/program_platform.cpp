// The program's own platform: Qt's seams, message boxes, Qt's event loop.
#include "app/program_platform.h"

#include <QCoreApplication>
#include <QMessageBox>

#include "common/program_title.h"
#include "common/qt_platform.h"
#include "common/qt_window.h"
#include "common/random.h"

namespace tavro {

namespace {

// The toolkit places a box by a guess of its size and frame; the box takes
// its real size only as it is shown, so it is centred again then, by its
// outer size like both windows.
class CentredMessageBox final : public QMessageBox {
 public:
  using QMessageBox::QMessageBox;

 protected:
  void showEvent(QShowEvent* event) override {
    QMessageBox::showEvent(event);
    centreOnScreen(*this);
  }
};

void showMessageBox(MessageKind kind, const std::string& text) {
  CentredMessageBox box(kind == MessageKind::Error ? QMessageBox::Critical : QMessageBox::Warning,
                        QString::fromUtf8(kProgramTitle), QString::fromStdString(text), QMessageBox::Ok);
  box.setTextFormat(Qt::PlainText);
  // Both windows may be hidden while the box shows; closing it must not
  // end the program.
  box.setAttribute(Qt::WA_QuitOnClose, false);
  box.exec();
}

}  // namespace

ProgramPlatform qtProgramPlatform() {
  ProgramPlatform p;
  p.clock = std::make_unique<QtMonotonicClock>();
  p.pump = std::make_unique<QtEventPump>();
  p.random = std::make_unique<ClockSeededRandom>();
  p.timers = std::make_unique<QtTimerFactory>();
  p.report = showMessageBox;
  p.endProgram = [] { QCoreApplication::exit(0); };
  return p;
}

}  // namespace tavro
