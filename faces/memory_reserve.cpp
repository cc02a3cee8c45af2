#include "faces/memory_reserve.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>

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

// What the terminate handler says, and where.
char terminating_program[32];
std::FILE* run_output = nullptr;
std::FILE* run_errors = nullptr;
std::terminate_handler previous_terminate = nullptr;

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

// The terminate handler: a std::bad_alloc thrown where no exception may
// leave (a destructor that allocates more than the reserves hold) ends
// the run as memory that runs out does anywhere else.
[[noreturn]] void end_out_of_memory() {
  if (const std::exception_ptr error = std::current_exception()) {
    try {
      std::rethrow_exception(error);
    } catch (const std::bad_alloc&) {
      std::fflush(run_output);
      complain_out_of_memory(run_errors, terminating_program);
      std::_Exit(1);
    } catch (...) {
    }
  }
  previous_terminate();
  std::abort();
}

}  // namespace

MemoryReserve::MemoryReserve(std::string_view program, std::FILE* out,
                             std::FILE* errors) noexcept
    : outermost_(depth++ == 0) {
  if (!outermost_) return;
  ran_out = false;
  first_reserve = set_aside();
  unwinding_reserve = set_aside();
  program.copy(terminating_program, sizeof terminating_program - 1);
  terminating_program[std::min(program.size(),
                               sizeof terminating_program - 1)] = '\0';
  run_output = out;
  run_errors = errors;
  previous_new_ = std::set_new_handler(give_back_reserve);
  previous_terminate_ = std::set_terminate(end_out_of_memory);
  previous_terminate = previous_terminate_;
}

MemoryReserve::~MemoryReserve() {
  --depth;
  if (!outermost_) return;
  std::set_terminate(previous_terminate_);
  std::set_new_handler(previous_new_);
  give_back(first_reserve);
  give_back(unwinding_reserve);
}

bool memory_ran_out() noexcept { return ran_out; }

void stop_if_memory_ran_out() {
  if (ran_out) throw std::bad_alloc();
}

void complain_out_of_memory(std::FILE* errors,
                            std::string_view program) noexcept {
  // Written as one piece, so that it is one line among other output.
  char line[64];
  const int length =
      std::snprintf(line, sizeof line, "%.*s: out of memory\n",
                    static_cast<int>(program.size()), program.data());
  if (length > 0 && static_cast<std::size_t>(length) < sizeof line) {
    std::fwrite(line, 1, static_cast<std::size_t>(length), errors);
  }
}

}  // namespace beamcalc
