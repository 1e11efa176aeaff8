// Every array of a match, sized once when the match window loads.
#pragma once

#include <array>
#include <cstdint>

#include "common/board.h"
#include "match/attack_pattern.h"
#include "match/board_rules.h"

namespace tavro {

inline constexpr int kPlayers = 2;
inline constexpr int kZoneCells = 12;
inline constexpr int kMaxChainSlot = 40;
inline constexpr int kShownChainLengths = 16;

// Koma: a ball, or the pair of two; oti: falling; Kazu: a count; Rensa: a
// chain. Per-side arrays are indexed by player, 0 the human, 1 the computer.
using Zone = std::array<BallCode, kZoneCells>;            // staging zone: two rows of six, lower row first
using Pair = std::array<BallCode, 2>;                     // first ball, second ball
using ColumnValues = std::array<std::int16_t, kColumns>;  // one value per column of a board

struct MatchState {
  std::array<bool, kPlayers> bGameOver{};     // this board has lost; at most one is set
  std::array<Board, kPlayers> iField{};       // the boards, cell = row * 6 + column
  LinkLabels iLink{};                         // group labels of one erase pass, shared by both boards
  std::array<Zone, kPlayers> iOtiKomaZone{};  // staging zone: the current pair at its place, zeros elsewhere
  std::array<Pair, kPlayers> iNowKoma{};      // current pair: the first ball, then the second
  std::array<std::int16_t, kPlayers> iKomaPos{};  // current pair's column: its first ball's column
  std::array<bool, kPlayers> bVertical{};         // the second ball stands above the first, else to its right
  std::array<Pair, kPlayers> iNextKoma{};         // next pair, shown in the preview
  bool bTurnShift = false;                        // turn shift: the human's turned pair owes a step right
  std::array<std::int16_t, kPlayers> iRensaCount{};  // chain count: links of the current chain
  // Power stock: power earned and not yet fallen on the other board. Held
  // in 32 bits so a stock can never wrap, however long one side plays
  // alone; the power text shows three digits in any case.
  std::array<std::int32_t, kPlayers> iPowerStock{};
  std::array<std::int32_t, kPlayers> iPowerAdd{};   // power added by the current chain so far
  std::array<std::int32_t, kPlayers> lOtitaKazu{};  // fall count: gravity passes run on each board
  // Chain histogram: drops of this match whose chain had k links, slot k (0 unused).
  std::array<std::array<std::int32_t, kMaxChainSlot + 1>, kPlayers> lRensa{};
  std::array<std::int32_t, kPlayers> iUdemae{};  // skill sum of chains up to 16 links; 32 bits: cannot wrap
  // The computer's column survey of board 1, kept between its moves.
  ColumnValues iTopKoma{};  // top code: each column's top ball with one shell layer off
  ColumnValues iHeight{};   // height: the unbroken stack of each column from row 0
  // The attack pattern of each board (iAttackKoma, iAttackKomaNo): how
  // garbage falls on it.
  std::array<AttackPattern, kPlayers> attack{};
  std::array<bool, kPlayers> bTurnRunning{};  // turn running: this side's turn has not returned yet
};

}  // namespace tavro
