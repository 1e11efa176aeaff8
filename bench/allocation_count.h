// Counts the program's heap allocations, so a benchmark can report how many
// each iteration makes.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>

namespace tavro::bench {

// Allocations through operator new since the program started.
std::uint64_t allocationsSoFar();

// Counts the allocations of the work inside an iteration only, so the
// benchmark's own bookkeeping is left out. Every benchmark of the program
// reports the same counter, so the CSV report has one set of columns.
class AllocationCount {
 public:
  template <typename Work>
  void measure(Work&& work) {
    const std::uint64_t before = allocationsSoFar();
    work();
    counted_ += allocationsSoFar() - before;
  }
  void report(benchmark::State& state) const {
    state.counters["allocs_per_iter"] =
        state.iterations() == 0 ? 0.0
                                : static_cast<double>(counted_) / static_cast<double>(state.iterations());
  }

 private:
  std::uint64_t counted_ = 0;
};

}  // namespace tavro::bench
