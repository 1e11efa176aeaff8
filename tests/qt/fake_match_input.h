// A MatchInput that records what the match window hands to the engine.
#pragma once

#include <string>
#include <vector>

#include "match/match_screen.h"

namespace tavro {

class FakeMatchInput final : public MatchInput {
 public:
  void onKeyPress(int characterCode) override { keys.push_back(characterCode); }
  void onCmdInitializeClick() override { clicks.push_back("cmdInitialize"); }
  void onCmdCFGClick() override { clicks.push_back("cmdCFG"); }
  void onCmdComeOnClick(int index) override { clicks.push_back("cmdComeOn(" + std::to_string(index) + ")"); }
  bool mayClose() override {
    ++closeRequests;
    return allowClose;
  }

  std::vector<int> keys;
  std::vector<std::string> clicks;
  int closeRequests = 0;
  bool allowClose = true;
};

}  // namespace tavro
