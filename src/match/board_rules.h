// The board rules as plain functions over one board: gravity, linking and
// erasing with the crack, the white and black ball effects, the garbage walk
// and the game-over condition. The match engine calls them with its boards
// and adds the counting, drawing and yields around them.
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

// The labelling: gives every four-connected group of two or more equal
// codes one label; expects `iLink` all zero. Returns the next free label
// (1 when none was issued).
std::int16_t fnLinkCheck(const Board& board, LinkLabels& iLink);

// The crack: takes one layer off each orthogonal neighbour of cell `ii`
// that holds a code of 5 or more.
void fnShellCheck(Board& board, int ii);

// One erase pass, without redraw: fnLinkCheck once, then the plain balls
// are counted per label, and every group of at least `iKieKazu` plain
// balls is erased, fnShellCheck running for each ball just before it goes.
// Returns the number of balls erased.
std::int16_t fnKomaKesi(Board& board, std::int16_t iKieKazu, LinkLabels& iLink);

// The class tests of one cell: a plain ball (1 to 4), and a ball with a
// layer to lose (5 to 14: empty, shell, super empty and super shell).
bool fnOoDamaCheck(const Board& board, int iKomaNo);
bool fnKoDamaCheck(const Board& board, int iKomaNo);

// The effect of the white ball that stood at `iKomaNo`: every layered ball
// among its eight neighbours loses a layer.
void fnZenDama(Board& board, int iKomaNo);
// The effect of the black ball that stood at `iKomaNo`: every plain ball
// among its eight neighbours gains a shell.
void fnAkuDama(Board& board, int iKomaNo);
// The settled white or black pair leaves the board: every cell holding
// `special` (white or black), in rising cell order, is emptied and its
// effect, fnZenDama or fnAkuDama, runs on the board as the balls before
// it left it.
void removeWhiteOrBlackBalls(Board& board, BallCode special);

// Lays up to `balls` garbage balls by the pattern's slots 1 to 78 in order,
// each only into an empty target cell; no gravity. Returns how many slots
// were counted as laid.
int layGarbage(Board& board, const AttackPattern& pattern, int balls);

// A board has lost when its top playing row is full or a ball rests in
// the lower entry row.
bool boardIsOver(const Board& board);

}  // namespace tavro
