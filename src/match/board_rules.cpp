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

std::int16_t fnLinkCheck(const Board& board, LinkLabels& iLink) {
  std::int16_t next = 1;
  for (int i = 0; i < kCells; ++i) {
    const BallCode code = board[i];
    if (code == kNoBall) continue;
    const int row = rowOf(i);
    const int column = columnOf(i);
    if (column != 0 && board[i - 1] == code) {
      if (iLink[i - 1] != 0) {
        iLink[i] = iLink[i - 1];
      } else {
        iLink[i] = iLink[i - 1] = next++;
      }
    }
    if (row != 0 && board[i - kColumns] == code) {
      const int below = i - kColumns;
      if (iLink[i] == 0) {
        if (iLink[below] != 0) {
          iLink[i] = iLink[below];
        } else {
          iLink[i] = iLink[below] = next++;
        }
      } else if (iLink[below] == 0) {
        iLink[below] = iLink[i];
      } else if (iLink[below] != iLink[i]) {
        // Merge: the lower neighbour's label wins everywhere.
        const std::int16_t absorbed = iLink[i];
        const std::int16_t kept = iLink[below];
        std::replace(iLink.begin(), iLink.end(), absorbed, kept);
      }
    }
  }
  return next;
}

void fnShellCheck(Board& board, int ii) {
  forEachNeighbour(ii, kOrthogonalNeighbours, [&](int n) {
    if (board[n] >= kEmptyBall) board[n] = static_cast<BallCode>(board[n] - kLayerStep);
  });
}

std::int16_t fnKomaKesi(Board& board, std::int16_t iKieKazu, LinkLabels& iLink) {
  iLink.fill(0);
  // A fixed array of kMaxLabels counts fits every pass, so the label count
  // fnLinkCheck returns is not needed.
  fnLinkCheck(board, iLink);
  std::array<std::int16_t, kMaxLabels> iLinkCount{};
  for (int i = 0; i < kCells; ++i) {
    if (iLink[i] != 0 && board[i] <= kBlue) ++iLinkCount[iLink[i]];
  }
  std::int16_t erased = 0;
  for (int i = 0; i < kCells; ++i) {
    // The counts were taken before erasing began, so a ball cracked into a
    // plain ball here never joins a vanishing group in the same pass.
    if (iLink[i] != 0 && iLinkCount[iLink[i]] >= iKieKazu) {
      fnShellCheck(board, i);
      board[i] = kNoBall;
      ++erased;
    }
  }
  return erased;
}

bool fnOoDamaCheck(const Board& board, int iKomaNo) { return isPlainBall(board[iKomaNo]); }

bool fnKoDamaCheck(const Board& board, int iKomaNo) { return isLayeredBall(board[iKomaNo]); }

void fnZenDama(Board& board, int iKomaNo) {
  forEachNeighbour(iKomaNo, kAllNeighbours, [&](int n) {
    if (fnKoDamaCheck(board, n)) board[n] = static_cast<BallCode>(board[n] - kLayerStep);
  });
}

void fnAkuDama(Board& board, int iKomaNo) {
  forEachNeighbour(iKomaNo, kAllNeighbours, [&](int n) {
    if (fnOoDamaCheck(board, n)) board[n] = static_cast<BallCode>(board[n] + kLayerStep);
  });
}

void removeWhiteOrBlackBalls(Board& board, BallCode special) {
  for (int i = 0; i < kCells; ++i) {
    if (board[i] != special) continue;
    board[i] = kNoBall;
    if (special == kWhiteBall) {
      fnZenDama(board, i);
    } else {
      fnAkuDama(board, i);
    }
  }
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
