// Names of the match window's controls that the match engine reads or
// changes. Two-sided controls take an index (the player, except
// lblCharacter, which is indexed by setup column).
#pragma once

namespace tavro {

enum class Ctl : int {
  lblPower,           // power: the garbage pending to fall on this side's board
  lblRensaCountMain,  // chain count, the front of the two-layer number
  lblRensaCount,      // chain count, the shadow behind it
  lblRensa,           // the chain word under the count
  lblWinLoseMain,     // WIN or LOSE, the front layer
  lblWinLose,         // WIN or LOSE, the shadow layer
  lblGameOverMain,    // "GAME OVER", the front layer
  lblGameOver,        // "GAME OVER", the shadow layer
  lblCharacter,       // the character's name under its board
  cmdInitialize,      // START: a new match, shown at game over
  cmdCFG,             // MENU: back to the setup window
  cmdKey,             // the key button: holds the focus and takes the keys in play
  txtPower,           // garbage test: how much to send
  cmdComeOn,          // garbage test: send it
  lblOtitaKazu,       // statistics: fall count, gravity passes run on each board
  lblRensa1,          // statistics: chains of 1 link; lblRensa1 .. lblRensa16 follow in order
  lblRensa16 = lblRensa1 + 15,
  lblUdemae,  // statistics: the skill figure
  count       // not a control: how many names there are
};

inline constexpr int kControlNames = static_cast<int>(Ctl::count);

// lblRensa1 .. lblRensa16 by chain length n (1-16).
constexpr Ctl histogramLabel(int n) { return static_cast<Ctl>(static_cast<int>(Ctl::lblRensa1) + n - 1); }

}  // namespace tavro
