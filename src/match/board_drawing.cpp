// Drawing boards, staging zones and next-pair previews as concentric discs.
#include "common/colour.h"
#include "match/board_geometry.h"
#include "match/match_engine.h"

namespace tavro {

void MatchEngine::drawCell(BallCode c, int x, int y) {
  Canvas& canvas = screen_.canvas();
  auto disc = [&](int colourIndex, int radius) {
    canvas.setFillColor(kColourTable[static_cast<std::size_t>(colourIndex)]);
    canvas.circle(x, y, radius * iScale);
  };
  if (c <= 4) {
    disc(c, 5);
  } else if (c <= 9) {
    disc(kRingColourIndex, 5);
    disc(c, 3);
  } else if (c >= 15) {
    disc(c, 5);
  } else {
    disc(kRingColourIndex, 5);
    disc(c, 4);
    disc(kRingColourIndex, 3);
    disc(c, 2);
  }
}

void MatchEngine::fnKomaDisp(std::int16_t iPlace) {
  const Board& board = state_.iField[iPlace];
  for (int i = 0; i < kCells; ++i) {
    const Point centre = boardCellCentre(iPlace, i);
    drawCell(board[i], centre.x, centre.y);
  }
}

void MatchEngine::fnOtiKomaZoneDisp(std::int16_t iPlace) {
  fnOtiKomaZoneWork(iPlace);
  const Zone& zone = state_.iOtiKomaZone[iPlace];
  for (int z = 0; z < kZoneCells; ++z) {
    const Point centre = zoneCellCentre(iPlace, z);
    drawCell(zone[z], centre.x, centre.y);
  }
}

void MatchEngine::fnOtiKomaZoneKesi(std::int16_t iPlace) {
  Canvas& canvas = screen_.canvas();
  for (int z = 0; z < kZoneCells; ++z) {
    const Point centre = zoneCellCentre(iPlace, z);
    canvas.setFillColor(kColourTable[kNoBall]);
    canvas.circle(centre.x, centre.y, 5 * iScale);
  }
}

void MatchEngine::fnNextOtiKomaDisp(std::int16_t iPlace) {
  for (int k = 0; k < 2; ++k) {
    const Point centre = previewCentre(iPlace, k);
    drawCell(state_.iNextKoma[iPlace][k], centre.x, centre.y);
  }
}

}  // namespace tavro
