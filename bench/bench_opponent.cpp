// Timings of the computer's move choice: a strategy of the ladder on an
// empty and on a mid-game board, and a long random placement search, each
// with the allocations it makes (goal: the search at most 30 us, nothing
// allocated per move).
#include <benchmark/benchmark.h>

#include <string>

#include "allocation_count.h"
#include "bench_screen.h"
#include "common/random.h"
#include "match/match_engine.h"
#include "opponent/computer_player.h"
#include "support/board_picture.h"
#include "support/engine_access.h"
#include "support/fake_platform.h"

namespace tavro::bench {
namespace {

constexpr std::int16_t kComputer = 1;

// A loaded engine with the program's own generator, so the search draws as
// in a match; the generator runs on from one move to the next.
struct MoveBench {
  MoveBench()
      : screen(canvas),
        engine(screen, MatchPlatform{seams.pump, seams.clock, random, seams.timers}, settings, setup) {
    engine.load();
  }
  NullCanvas canvas;
  CanvasScreen screen;
  testing::FakeSeams seams;
  ClockSeededRandom random{20240611};
  MatchSettings settings;
  NoSetup setup;
  MatchEngine engine;
};

// Side 1's pair as it comes to the choice: vertical over column 2.
void deal(MatchState& s, Pair pair) {
  s.iNowKoma[kComputer] = pair;
  s.iKomaPos[kComputer] = 2;
  s.bVertical[kComputer] = true;
}

// Each iteration chooses a move for the same board and pair. `search` says
// whether the move must come from the random search (which yields twice
// per attempt) or from the ladder (which never yields).
void moveChoice(benchmark::State& state, const Board& board, Pair pair, bool search) {
  MoveBench bench;
  MatchState& s = testing::EngineAccess::state(bench.engine);
  s.iField[kComputer] = board;
  // The view is the engine's hand-over, made once per move in the game; the
  // choice it feeds is what is measured.
  const ComputerView view = testing::EngineAccess::computerView(bench.engine);
  AllocationCount allocations;
  for (auto _ : state) {
    deal(s, pair);
    allocations.measure([&] { fnAttackWork(view); });
    benchmark::ClobberMemory();
  }
  allocations.report(state);
  const int yields = bench.seams.pump.yields;
  if (search && yields == 0) state.SkipWithError("the ladder took a column: no search ran");
  if (!search && yields != 0) state.SkipWithError("no strategy took a column: the search ran");
  if (search && state.iterations() > 0) {
    const double attempts = yields / 2.0 / static_cast<double>(state.iterations());
    state.SetLabel(std::to_string(static_cast<int>(attempts + 0.5)) + " attempts a search");
  }
}

void BM_MoveLadderEmptyBoard(benchmark::State& state) { moveChoice(state, Board{}, {kRed, kYellow}, false); }
BENCHMARK(BM_MoveLadderEmptyBoard);

void BM_MoveLadderMidGame(benchmark::State& state) {
  const Board board = testing::boardFromPicture({
      ". . . . . .",
      ". . Y . . .",
      ". G R . . .",
      "e Y R B . G",
      "B Y G B Y R",
      "R B G 13 Y R",
      "G R B Y G B",
  });
  moveChoice(state, board, {kBlue, kGreen}, false);
}
BENCHMARK(BM_MoveLadderMidGame);

// Every column filled past row 10 and no strategy fits, so each attempt
// ends only on a one-in-a-hundred draw: about a hundred attempts a search.
void BM_MoveLongSearch(benchmark::State& state) {
  Board board{};
  const int heights[kColumns] = {12, 13, 12, 13, 12, 13};
  const BallCode tops[kColumns] = {kRed, kGreen, kBlue, kGreen, 12, kBlue};
  for (int c = 0; c < kColumns; ++c) {
    for (int row = 0; row < heights[c]; ++row) {
      board[static_cast<std::size_t>(cellIndex(row, c))] = row == heights[c] - 1 ? tops[c] : kEmptyBall;
    }
  }
  moveChoice(state, board, {kYellow, 6}, true);
}
BENCHMARK(BM_MoveLongSearch)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tavro::bench
