// The program's operator new, counting every allocation.
#include "allocation_count.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
// Each form of new here goes through one counting malloc wrapper and each delete calls free, so
// the two sides must change together.
std::atomic<std::uint64_t> allocations{0};

void* allocate(std::size_t size) {
  // Relaxed order is enough, as the count guards no other data.
  allocations.fetch_add(1, std::memory_order_relaxed);
  // malloc(0) may return null, which the throwing forms would turn into bad_alloc.
  return std::malloc(size == 0 ? 1 : size);
}
}  // namespace

std::uint64_t tavro::bench::allocationsSoFar() { return allocations.load(std::memory_order_relaxed); }

void* operator new(std::size_t size) {
  if (void* p = allocate(size)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
  if (void* p = allocate(size)) return p;
  throw std::bad_alloc();
}
// Null itself reports failure here, and the failed attempt is still counted.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return allocate(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return allocate(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
// free needs no size, so the sized forms ignore it.
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
