// Names of the match window's controls that the match engine reads or
// changes. Two-sided controls take an index (the player, except
// lblCharacter, which is indexed by setup column).
#pragma once

namespace tavro {

enum class Ctl : int {
  lblPower,
  lblRensaCountMain,
  lblRensaCount,
  lblRensa,
  lblWinLoseMain,
  lblWinLose,
  lblGameOverMain,
  lblGameOver,
  lblCharacter,
  cmdInitialize,
  cmdCFG,
  cmdKey,
  txtPower,
  cmdComeOn,
  lblOtitaKazu,
  lblRensa1,  // lblRensa1 .. lblRensa16 follow in order
  lblRensa16 = lblRensa1 + 15,
  lblUdemae,
};

// lblRensa1 .. lblRensa16 by chain length n (1-16).
constexpr Ctl histogramLabel(int n) { return static_cast<Ctl>(static_cast<int>(Ctl::lblRensa1) + n - 1); }

}  // namespace tavro
