// What the match engine asks of the match window: captions, visibility,
// focus, showing and hiding, and drawing. The Qt window implements it;
// tests use a recording fake.
#pragma once

#include <string>

#include "common/canvas.h"
#include "match/controls.h"

namespace tavro {

class MatchScreen {
 public:
  virtual ~MatchScreen() = default;

  // Captions are UTF-8.
  virtual void setCaption(Ctl control, int index, const std::string& text) = 0;
  virtual std::string caption(Ctl control, int index) const = 0;
  virtual void setControlVisible(Ctl control, int index, bool visible) = 0;
  // Repaints one label at once, without processing other events.
  virtual void repaintNow(Ctl control, int index) = 0;
  virtual void focusControl(Ctl control) = 0;

  virtual void showWindow() = 0;
  virtual void hideWindow() = 0;
  virtual void setTitle(const std::string& title) = 0;
  virtual Canvas& canvas() = 0;
};

}  // namespace tavro

namespace tavro {

// The match window's events, as the window hands them to the match engine.
class MatchInput {
 public:
  virtual ~MatchInput() = default;
  // KeyPress of cmdKey, with the character code typed.
  virtual void onKeyPress(int characterCode) = 0;
  virtual void onCmdInitializeClick() = 0;       // START
  virtual void onCmdCFGClick() = 0;              // MENU
  virtual void onCmdComeOnClick(int index) = 0;  // garbage test buttons
  // The window is being closed by the window manager; answers whether it
  // may close now (not while a turn runs).
  virtual bool mayClose() = 0;
};

}  // namespace tavro
