// The computer's random placement search, the last resort when no
// strategy of the ladder found a column.
#pragma once

#include "match/computer_view.h"

namespace tavro {

// Tries random placements of the view's pair until one leaves the attempt
// counter at 50; the last attempt's placement stays in the pair (and in
// the rebuilt zone, whose lower row the checks read). Reads the board and
// the survey's tops. Each attempt yields at its start and at its end.
void runPlacementSearch(const ComputerView& view);

}  // namespace tavro
