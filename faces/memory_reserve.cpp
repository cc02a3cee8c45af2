#include "faces/memory_reserve.h"

#include <atomic>
#include <cstdlib>
#include <exception>

namespace beamcalc {

namespace {

// Enough for what an allocation and a message need, and for what a
// destructor allocates while a run unwinds (the JSON library's take a
// stack of a document's members, 16 bytes each); taken from the heap,
// where a failed allocation can find it again.
constexpr std::size_t reserve_size = 64 * 1024;

// Set by the outermost MemoryReserve; the handler may run on any thread.
// The first reserve is for the first failure, wherever it is; the second
// for failures while a run unwinds, which may not throw either.
std::atomic<void*> first_reserve{nullptr};
std::atomic<void*> unwinding_reserve{nullptr};
std::atomic<bool> ran_out{false};
int depth = 0;  // of MemoryReserves, on the thread that makes them

// As much of a reserve as can be had, down to a few kilobytes: a run that
// starts with little memory still has some of it.
void* set_aside() {
  for (std::size_t size = reserve_size; size >= 4096; size /= 2) {
    if (void* memory = std::malloc(size)) return memory;
  }
  return nullptr;
}

bool give_back(std::atomic<void*>& reserve) {
  void* memory = reserve.exchange(nullptr);
  std::free(memory);
  return memory != nullptr;
}

// The new-handler: gives a reserve back so that the allocation is tried
// again, or, with none left for it, fails it.
void give_back_reserve() {
  ran_out = true;
  if (give_back(first_reserve)) return;
  if (std::uncaught_exceptions() > 0 && give_back(unwinding_reserve)) return;
  throw std::bad_alloc();
}

}  // namespace

MemoryReserve::MemoryReserve() noexcept : outermost_(depth++ == 0) {
  if (!outermost_) return;
  ran_out = false;
  first_reserve = set_aside();
  unwinding_reserve = set_aside();
  previous_ = std::set_new_handler(give_back_reserve);
}

MemoryReserve::~MemoryReserve() {
  --depth;
  if (!outermost_) return;
  std::set_new_handler(previous_);
  give_back(first_reserve);
  give_back(unwinding_reserve);
}

bool memory_ran_out() noexcept { return ran_out; }

void stop_if_memory_ran_out() {
  if (ran_out) throw std::bad_alloc();
}

}  // namespace beamcalc
