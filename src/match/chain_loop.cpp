// Gravity, erase passes and the chain loop with its power and statistics.
#include <cmath>
#include <string>

#include "match/match_engine.h"

namespace tavro {

namespace {
constexpr const char* kChainWord = "TAVRO!";
}  // namespace

std::string powerText(std::int32_t value) {
  const std::string digits = "00" + std::to_string(value);
  return digits.substr(digits.size() - 3);
}

std::int32_t skillFigure(std::int32_t skillSum, std::int32_t falls) {
  // Default rounding of nearbyint is to nearest, halves to even.
  const double figure = skillSum / (falls / 2.0) * 10.0;
  return static_cast<std::int32_t>(std::nearbyint(figure));
}

void MatchEngine::fnFall(std::int16_t iPlace) {
  ++state_.lOtitaKazu[iPlace];
  screen_.setCaption(Ctl::lblOtitaKazu, iPlace, std::to_string(state_.lOtitaKazu[iPlace]));
  compactColumns(state_.iField[iPlace]);
  fnKomaDisp(iPlace);
}

std::int16_t MatchEngine::fnErase(std::int16_t iPlace) {
  const std::int16_t erased = fnKomaKesi(state_.iField[iPlace], settings_.iKieKazu, state_.iLink);
  fnKomaDisp(iPlace);
  return erased;
}

void MatchEngine::showPower(std::int16_t board, std::int32_t value) {
  screen_.setCaption(Ctl::lblPower, board, powerText(value));
  screen_.repaintNow(Ctl::lblPower, board);
}

void MatchEngine::pauseAfterLink() {
  // Waits in the event loop rather than spinning, so the other side and
  // the drawing go on and the CPU stays idle.
  const double start = platform_.clock.now();
  for (double now = start; now - start < kLinkPause; now = platform_.clock.now()) {
    platform_.pump.waitForEvents(kLinkPause - (now - start));
  }
}

void MatchEngine::fnDownLoop(std::int16_t p) {
  for (Ctl label : {Ctl::lblRensaCount, Ctl::lblRensaCountMain, Ctl::lblRensa})
    screen_.setControlVisible(label, p, true);
  for (Ctl label : {Ctl::lblRensaCount, Ctl::lblRensaCountMain, Ctl::lblRensa})
    screen_.setCaption(label, p, "");
  state_.iRensaCount[p] = 0;
  state_.iPowerAdd[p] = 0;
  const auto opponent = static_cast<std::int16_t>(1 - p);
  for (;;) {
    fnFall(p);
    platform_.pump.processPendingEvents();
    const std::int16_t erased = fnErase(p);
    if (erased == 0) break;
    platform_.pump.processPendingEvents();
    ++state_.iRensaCount[p];
    const std::string count = std::to_string(state_.iRensaCount[p]);
    screen_.setCaption(Ctl::lblRensaCount, p, count);
    screen_.setCaption(Ctl::lblRensaCountMain, p, count);
    screen_.setCaption(Ctl::lblRensa, p, kChainWord);
    const int earned = state_.iRensaCount[p] == 1 ? (erased > 4 ? 1 : 0) : 3;
    if (earned > 0) {
      state_.iPowerAdd[p] += earned;
      // The stock is read afresh: a nested turn of the other side may have
      // laid it meanwhile.
      showPower(opponent, state_.iPowerStock[p] + state_.iPowerAdd[p]);
    }
    pauseAfterLink();
  }
  recordChain(p);
  state_.iPowerStock[p] += state_.iPowerAdd[p];
}

void MatchEngine::recordChain(std::int16_t p) {
  const int links = state_.iRensaCount[p];
  if (links >= 1 && links <= kMaxChainSlot) ++state_.lRensa[p][links];
  for (int k = 1; k <= kShownChainLengths; ++k) {
    screen_.setCaption(histogramLabel(k), p, std::to_string(state_.lRensa[p][k]));
  }
  state_.iUdemae[p] = 0;
  for (int k = 1; k <= kShownChainLengths; ++k) state_.iUdemae[p] += 3 * k * state_.lRensa[p][k];
  screen_.setCaption(Ctl::lblUdemae, p, std::to_string(skillFigure(state_.iUdemae[p], state_.lOtitaKazu[p])));
}

}  // namespace tavro
