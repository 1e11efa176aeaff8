// The board rules as plain functions over one board.
#include "match/board_rules.h"

#include <algorithm>

namespace tavro {

void compactColumns(Board& board) {
  for (int c = 0; c < kColumns; ++c) {
    int k = 0;
    // Fourteen passes: the distance from the scan row to the topmost ball
    // is at most 14 and every pass either raises the scan row or closes
    // one gap below it.
    for (int pass = 0; pass < kRows - 1; ++pass) {
      if (board[cellIndex(k, c)] == kNoBall) {
        for (int r = k; r < kRows - 1; ++r) board[cellIndex(r, c)] = board[cellIndex(r + 1, c)];
        board[cellIndex(kRows - 1, c)] = kNoBall;
      } else {
        ++k;
      }
    }
  }
}

std::int16_t labelGroups(const Board& board, LinkLabels& labels) {
  std::int16_t next = 1;
  for (int i = 0; i < kCells; ++i) {
    const BallCode code = board[i];
    if (code == kNoBall) continue;
    const int row = rowOf(i);
    const int column = columnOf(i);
    if (column != 0 && board[i - 1] == code) {
      if (labels[i - 1] != 0) {
        labels[i] = labels[i - 1];
      } else {
        labels[i] = labels[i - 1] = next++;
      }
    }
    if (row != 0 && board[i - 6] == code) {
      const int below = i - 6;
      if (labels[i] == 0) {
        if (labels[below] != 0) {
          labels[i] = labels[below];
        } else {
          labels[i] = labels[below] = next++;
        }
      } else if (labels[below] == 0) {
        labels[below] = labels[i];
      } else if (labels[below] != labels[i]) {
        // Merge: the lower neighbour's label wins everywhere.
        const std::int16_t absorbed = labels[i];
        const std::int16_t kept = labels[below];
        std::replace(labels.begin(), labels.end(), absorbed, kept);
      }
    }
  }
  return next;
}

void crackNeighbours(Board& board, int cell) {
  forEachNeighbour(cell, kOrthogonalNeighbours, [&](int n) {
    if (board[n] >= kEmptyBall) board[n] = static_cast<BallCode>(board[n] - kLayerStep);
  });
}

std::int16_t erasePass(Board& board, std::int16_t vanishCount, LinkLabels& labels) {
  labels.fill(0);
  const std::int16_t labelCount = labelGroups(board, labels);
  std::array<std::int16_t, kMaxLabels> plainCount{};
  for (int i = 0; i < kCells; ++i) {
    if (labels[i] != 0 && board[i] <= kBlue) ++plainCount[labels[i]];
  }
  (void)labelCount;
  std::int16_t erased = 0;
  for (int i = 0; i < kCells; ++i) {
    // The counts were taken before erasing began, so a ball cracked into a
    // plain ball here never joins a vanishing group in the same pass.
    if (labels[i] != 0 && plainCount[labels[i]] >= vanishCount) {
      crackNeighbours(board, i);
      board[i] = kNoBall;
      ++erased;
    }
  }
  return erased;
}

void whiteBallEffect(Board& board, int cell) {
  forEachNeighbour(cell, kAllNeighbours, [&](int n) {
    if (isLayeredBall(board[n])) board[n] = takeLayer(board[n]);
  });
}

void blackBallEffect(Board& board, int cell) {
  forEachNeighbour(cell, kAllNeighbours, [&](int n) {
    if (isPlainBall(board[n])) board[n] = addLayer(board[n]);
  });
}

int layGarbage(Board& board, const AttackPattern& pattern, int balls) {
  if (balls < 1) return 0;
  balls = std::min(balls, kPlayingCells);
  int laid = 0;
  for (int slot = 1; slot <= kPlayingCells && laid < balls; ++slot) {
    const int target = pattern.iAttackKomaNo[slot];
    // A pattern only ever targets playing cells; anything else is skipped
    // rather than written outside the board.
    if (target < 0 || target >= kPlayingCells) continue;
    if (board[target] == kNoBall) {
      board[target] = pattern.iAttackKoma[slot];
      ++laid;
    }
  }
  return laid;
}

bool boardIsOver(const Board& board) {
  bool topRowFull = true;
  bool ballInEntryRow = false;
  for (int c = 0; c < kColumns; ++c) {
    if (board[cellIndex(kTopPlayingRow, c)] == kNoBall) topRowFull = false;
    if (board[cellIndex(kLowerEntryRow, c)] > kNoBall) ballInEntryRow = true;
  }
  return topRowFull || ballInEntryRow;
}

}  // namespace tavro
