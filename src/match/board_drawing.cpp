// Drawing boards, staging zones and next-pair previews as concentric discs.
#include <array>
#include <span>

#include "common/colour.h"
#include "match/board_geometry.h"
#include "match/match_engine.h"

namespace tavro {

// A cell is one stack of concentric discs, so the canvas can draw it whole.
void MatchEngine::drawCell(BallCode c, int x, int y) {
  // Four entries fit the longest branch below; n tracks how many are in use, so only those reach
  // the canvas.
  std::array<Disc, 4> stack{};
  std::size_t n = 0;
  auto disc = [&](int colourIndex, int radius) {
    stack[n++] = {lColor[static_cast<std::size_t>(colourIndex)], radius * iScale};
  };
  // Each branch starts with a disc of full radius, which covers whatever the cell showed before;
  // smaller discs follow, since later ones lie on top.
  if (c <= 4) {
    disc(c, kCellRadius);
  } else if (c <= 9) {
    disc(kRingColourIndex, kCellRadius);
    disc(c, 3);
  } else if (c >= 15) {
    disc(c, kCellRadius);
  } else {
    // Radii 5, 4, 3, 2 become 10, 8, 6, 4 pixels, leaving a band of the ball's colour between two
    // rings around its core.
    disc(kRingColourIndex, kCellRadius);
    disc(c, 4);
    disc(kRingColourIndex, 3);
    disc(c, 2);
  }
  screen_.canvas().discs(x, y, std::span<const Disc>(stack.data(), n));
}

void MatchEngine::fnKomaDisp(std::int16_t iPlace) {
  const Board& board = state_.iField[iPlace];
  for (int i = 0; i < kCells; ++i) {
    const Point centre = boardCellCentre(iPlace, i);
    drawCell(board[i], centre.x, centre.y);
  }
}

void MatchEngine::fnOtiKomaZoneDisp(std::int16_t iPlace) {
  // Must precede the loop, which draws the zone as this call leaves it.
  fnOtiKomaZoneWork(iPlace);
  const Zone& zone = state_.iOtiKomaZone[iPlace];
  for (int z = 0; z < kZoneCells; ++z) {
    const Point centre = zoneCellCentre(iPlace, z);
    drawCell(zone[z], centre.x, centre.y);
  }
}

// Paints over the zone without changing iOtiKomaZone.
void MatchEngine::fnOtiKomaZoneKesi(std::int16_t iPlace) {
  Canvas& canvas = screen_.canvas();
  const Disc empty[] = {{lColor[kNoBall], kCellRadius * iScale}};
  for (int z = 0; z < kZoneCells; ++z) {
    const Point centre = zoneCellCentre(iPlace, z);
    canvas.discs(centre.x, centre.y, empty);
  }
}

void MatchEngine::fnNextOtiKomaDisp(std::int16_t iPlace) {
  for (int k = 0; k < 2; ++k) {
    // Ball 1 sits 20 pixels above ball 0.
    const Point centre = previewCentre(iPlace, k);
    drawCell(state_.iNextKoma[iPlace][k], centre.x, centre.y);
  }
}

}  // namespace tavro
