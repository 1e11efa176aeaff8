// The board rules as plain functions over one board: gravity, linking and
// erasing with the crack, the white and black ball effects, the garbage walk
// and the game-over condition. The match engine wraps them with counting,
// drawing and yields.
#pragma once

#include <array>
#include <cstdint>

#include "common/board.h"
#include "match/attack_pattern.h"

namespace tavro {

// Group label of each cell for one erase pass; 0 means no label.
using LinkLabels = std::array<std::int16_t, kCells>;
// At most 45 labels are issued in one pass, so 46 counters always suffice.
inline constexpr int kMaxLabels = 46;

// Gravity: compacts every column so no ball rests above an empty cell,
// keeping the order within each column; all 15 rows take part.
void compactColumns(Board& board);

// Labels every four-connected group of two or more equal codes; expects
// `labels` all zero. Returns the next free label (1 when none was issued).
std::int16_t labelGroups(const Board& board, LinkLabels& labels);

// The crack: takes one layer off each orthogonal neighbour of `cell` that
// holds a code of 5 or more.
void crackNeighbours(Board& board, int cell);

// One erase pass: labels, counts the plain balls per label, and erases
// every group of at least `vanishCount` plain balls, cracking around each
// erased ball just before it goes. Returns the number of balls erased.
std::int16_t erasePass(Board& board, std::int16_t vanishCount, LinkLabels& labels);

// The effect of one white ball at `cell`: every layered neighbour of the
// eight loses a layer.
void whiteBallEffect(Board& board, int cell);
// The effect of one black ball at `cell`: every plain neighbour of the
// eight gains a shell.
void blackBallEffect(Board& board, int cell);

// Lays up to `balls` garbage balls by the pattern's slots 1 to 78 in order,
// each only into an empty target cell; no gravity. Returns how many slots
// were counted as laid.
int layGarbage(Board& board, const AttackPattern& pattern, int balls);

// A board has lost when its top playing row is full or a ball rests in
// the lower entry row.
bool boardIsOver(const Board& board);

}  // namespace tavro
