// The match window: its controls, its looks and the picture the discs are
// drawn into, offered to the match engine as a MatchScreen.
#pragma once

#include <QImage>
#include <QWidget>
#include <string>

#include "common/qt_canvas.h"
#include "match/controls.h"
#include "match/frm_main_layout.h"
#include "match/match_screen.h"

class QCloseEvent;
class QKeyEvent;
class QPaintEvent;

namespace tavro {

class frmMain : public QWidget, public MatchScreen {
  Q_OBJECT

 public:
  explicit frmMain(QWidget* parent = nullptr);
  ~frmMain() override;

  // Where the window's events go; null drops them.
  void setInput(MatchInput* input) { input_ = input; }

  // Centres the window, frame included, on its screen.
  void centreOnScreen();

  // The widget of an engine control, or null for an index it does not have.
  QWidget* control(Ctl control, int index) const;

  void setCaption(Ctl control, int index, const std::string& text) override;
  std::string caption(Ctl control, int index) const override;
  void setControlVisible(Ctl control, int index, bool visible) override;
  void repaintNow(Ctl control, int index) override;
  void focusControl(Ctl control) override;

  void showWindow() override;
  void hideWindow() override;
  void setTitle(const std::string& title) override;
  Canvas& canvas() override { return canvas_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void connectEvents();
  bool keyPressAtKeyButton(QKeyEvent* event);
  void matchScreenDensity();
  void repaintDrawn(const QRect& drawn);

  QImage plate_;  // the background picture with the decorative bars on it
  double plateScale_ = 0;
  QRect requested_;  // asked to be repainted since the last paint
  QImageCanvas canvas_;
  EngineControls controls_;
  MatchInput* input_ = nullptr;
};

}  // namespace tavro
