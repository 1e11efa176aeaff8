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

using Zone = std::array<BallCode, kZoneCells>;
using Pair = std::array<BallCode, 2>;

struct MatchState {
  std::array<bool, kPlayers> bGameOver{};
  std::array<Board, kPlayers> iField{};
  LinkLabels iLink{};
  std::array<Zone, kPlayers> iOtiKomaZone{};
  std::array<Pair, kPlayers> iNowKoma{};
  std::array<std::int16_t, kPlayers> iKomaPos{};
  std::array<bool, kPlayers> bVertical{};
  std::array<Pair, kPlayers> iNextKoma{};
  bool bTurnShift = false;  // the human's pair only
  std::array<std::int16_t, kPlayers> iRensaCount{};
  // Held in 32 bits so a stock can never wrap, however long one side
  // plays alone; the power text shows three digits in any case.
  std::array<std::int32_t, kPlayers> iPowerStock{};
  std::array<std::int32_t, kPlayers> iPowerAdd{};
  std::array<std::int32_t, kPlayers> lOtitaKazu{};
  std::array<std::array<std::int32_t, kMaxChainSlot + 1>, kPlayers> lRensa{};
  std::array<std::int32_t, kPlayers> iUdemae{};  // 32 bits: cannot wrap
  std::array<std::int16_t, kColumns> iTopKoma{};
  std::array<std::int16_t, kColumns> iHeight{};
  std::array<AttackPattern, kPlayers> attack{};  // iAttackKoma, iAttackKomaNo
  std::array<bool, kPlayers> bTurnRunning{};
};

}  // namespace tavro
