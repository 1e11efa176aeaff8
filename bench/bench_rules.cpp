// Timings of the hot board rules: erase passes, a gravity pass and a whole
// ten-link chain with its pauses skipped and its drawing going nowhere,
// each with the allocations it makes.
#include <benchmark/benchmark.h>

#include "allocation_count.h"
#include "bench_boards.h"
#include "bench_screen.h"
#include "match/board_rules.h"
#include "match/match_engine.h"
#include "support/engine_access.h"
#include "support/fake_platform.h"

namespace tavro::bench {
namespace {

constexpr std::int16_t kVanishCount = 4;

// A pass that erases nothing leaves the board as it was, so the same board
// serves every iteration.
void erasePassOn(benchmark::State& state, const Board& source) {
  Board board = source;
  LinkLabels labels{};
  AllocationCount allocations;
  for (auto _ : state) {
    allocations.measure([&] { benchmark::DoNotOptimize(fnKomaKesi(board, kVanishCount, labels)); });
    benchmark::ClobberMemory();
  }
  allocations.report(state);
  if (board != source) state.SkipWithError("the board changed: something vanished");
}

void BM_ErasePassFullMixed(benchmark::State& state) { erasePassOn(state, fullMixedBoard()); }
BENCHMARK(BM_ErasePassFullMixed);

void BM_ErasePassFortyFiveLabels(benchmark::State& state) {
  const Board board = fortyFiveLabelBoard();
  LinkLabels labels{};
  if (fnLinkCheck(board, labels) != 46) state.SkipWithError("the board does not issue 45 labels");
  erasePassOn(state, board);
}
BENCHMARK(BM_ErasePassFortyFiveLabels);

// The copy that restores the board before each pass below, timed alone so it
// can be taken off their figures.
void BM_BoardCopy(benchmark::State& state) {
  const Board source = fullVanishingBoard();
  Board board{};
  AllocationCount allocations;
  for (auto _ : state) {
    allocations.measure([&] { board = source; });
    benchmark::DoNotOptimize(board);
    benchmark::ClobberMemory();
  }
  allocations.report(state);
}
BENCHMARK(BM_BoardCopy);

void BM_ErasePassVanishing72PlusCopy(benchmark::State& state) {
  const Board source = fullVanishingBoard();
  Board board{};
  LinkLabels labels{};
  std::int16_t erased = 0;
  AllocationCount allocations;
  for (auto _ : state) {
    allocations.measure([&] {
      board = source;
      erased = fnKomaKesi(board, kVanishCount, labels);
    });
    benchmark::DoNotOptimize(erased);
    benchmark::ClobberMemory();
  }
  allocations.report(state);
  if (erased != 72) state.SkipWithError("expected 72 balls to vanish");
}
BENCHMARK(BM_ErasePassVanishing72PlusCopy);

void BM_GravityManyGapsPlusCopy(benchmark::State& state) {
  const Board source = manyGapsBoard();
  Board board{};
  AllocationCount allocations;
  for (auto _ : state) {
    allocations.measure([&] {
      board = source;
      compactColumns(board);
    });
    benchmark::DoNotOptimize(board);
    benchmark::ClobberMemory();
  }
  allocations.report(state);
  // Seven balls a column must end in rows 0 to 6.
  for (int c = 0; c < kColumns; ++c) {
    if (board[cellIndex(6, c)] == kNoBall || board[cellIndex(7, c)] != kNoBall) {
      state.SkipWithError("the columns are not compact");
    }
  }
}
BENCHMARK(BM_GravityManyGapsPlusCopy);

// The whole chain loop: 11 gravity passes, 11 erase passes, 22 board
// redraws, the labels and the statistics. The fake pump moves the fake clock
// past each pause at once.
void BM_TenLinkChain(benchmark::State& state) {
  NullCanvas canvas;
  BenchEngine bench(canvas);
  MatchEngine& engine = bench.engine;
  const Board source = tenLinkChainBoard();
  MatchState& match = testing::EngineAccess::state(engine);
  AllocationCount allocations;
  for (auto _ : state) {
    match.iField[0] = source;
    // The counters grow with every drop; reset so no run can overflow them.
    match.lOtitaKazu[0] = 0;
    match.lRensa[0] = {};
    match.iPowerStock[0] = 0;
    allocations.measure([&] { engine.fnDownLoop(0); });
    benchmark::ClobberMemory();
  }
  allocations.report(state);
  if (match.iRensaCount[0] != kChainBoardLinks) state.SkipWithError("the board did not chain ten times");
}
BENCHMARK(BM_TenLinkChain);

}  // namespace
}  // namespace tavro::bench
