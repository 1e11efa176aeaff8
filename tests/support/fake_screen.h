// A match window that records what the engine shows and draws.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "match/match_screen.h"
#include "support/printers.h"

namespace tavro::testing {

// One circle with the two colours in force when it was drawn.
struct DrawnCircle {
  int x, y, radius;
  Rgb fill, fore;
};

// Colours stay set until changed, and circle() copies both into its record, so a later colour
// change leaves earlier circles as they were. Lines are kept without a colour.
class RecordingCanvas final : public Canvas {
 public:
  void setForeColor(Rgb colour) override { fore_ = colour; }
  void setFillColor(Rgb colour) override { fill_ = colour; }
  void circle(int x, int y, int radius) override { circles.push_back({x, y, radius, fill_, fore_}); }
  void line(int x1, int y1, int x2, int y2) override {
    lines.push_back({x1, y1, x2, y2});
    // Keeps the drawing order across the two lists: after three circles a line stores 3, so
    // circles 0 to 2 came before it.
    circlesBeforeLine.push_back(circles.size());
  }
  std::vector<DrawnCircle> circles;
  // Each entry holds x1, y1, x2, y2 in that order.
  std::vector<std::vector<int>> lines;
  std::vector<std::size_t> circlesBeforeLine;  // one entry per line drawn

 private:
  Rgb fill_{}, fore_{};
};

class FakeScreen final : public MatchScreen {
 public:
  using Key = std::pair<Ctl, int>;
  void setCaption(Ctl c, int index, const std::string& text) override {
    captions[{c, index}] = text;
    // Setting the same caption again overwrites this count, so it tells only about the latest
    // text.
    circlesBeforeCaption[{c, index}] = drawing.circles.size();
  }
  std::string caption(Ctl c, int index) const override {
    auto it = captions.find({c, index});
    return it == captions.end() ? std::string() : it->second;
  }
  void setControlVisible(Ctl c, int index, bool visible) override { visibility[{c, index}] = visible; }
  // A control whose visibility was never set counts as hidden.
  bool controlVisible(Ctl c, int index) const {
    auto it = visibility.find({c, index});
    return it != visibility.end() && it->second;
  }
  void repaintNow(Ctl c, int index) override { repaints.push_back({c, index}); }
  void focusControl(Ctl c) override { focus = c; }
  void showWindow() override { shown = true; }
  void hideWindow() override { shown = false; }
  void setTitle(const std::string& text) override { title = text; }
  Canvas& canvas() override { return drawing; }

  std::map<Key, std::string> captions;
  // How many circles had been drawn when each caption was last set.
  std::map<Key, std::size_t> circlesBeforeCaption;
  std::map<Key, bool> visibility;
  // In call order, repeats included.
  std::vector<Key> repaints;
  // Reads cmdCFG until the first focusControl call.
  Ctl focus = Ctl::cmdCFG;
  bool shown = false;
  std::string title;
  RecordingCanvas drawing;
};

}  // namespace tavro::testing
