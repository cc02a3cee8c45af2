// What a run does when memory runs out: it ends with "PROGRAM: out of
// memory" and status 1, never by an abort. An allocation that fails
// throws std::bad_alloc, which each program's face catches; but some fail
// where no exception may leave (the JSON library's destructors allocate),
// so a run keeps a reserve that the first failure takes back, letting
// that allocation succeed where it is, and another for what destructors
// allocate while the run unwinds. The run stops at its next write, or at
// its end. Should a failure still reach std::terminate, the program ends
// there with the same message and status.
#pragma once

#include <cstdio>
#include <exception>
#include <new>
#include <string_view>

namespace beamcalc {

// While one lives, reserves of memory are set aside. The first allocation
// that fails gets one back and is tried again, and so is one that fails
// while an exception unwinds its thread (once more); any other throws
// std::bad_alloc as usual. From the first failure on, memory_ran_out() is
// true. A std::bad_alloc that reaches std::terminate flushes `out`,
// writes the message of `program` on `errors` and ends the process with
// status 1. One within another shares the outer one's reserves.
class MemoryReserve {
 public:
  MemoryReserve(std::string_view program, std::FILE* out,
                std::FILE* errors) noexcept;
  ~MemoryReserve();
  MemoryReserve(const MemoryReserve&) = delete;
  MemoryReserve& operator=(const MemoryReserve&) = delete;

 private:
  bool outermost_;
  std::new_handler previous_new_ = nullptr;
  std::terminate_handler previous_terminate_ = nullptr;
};

// True once an allocation has failed while a MemoryReserve lives (since
// the outermost one began).
bool memory_ran_out() noexcept;

// Throws std::bad_alloc when memory has run out: the run ends where it
// is, rather than going on with what is left.
void stop_if_memory_ran_out();

// Writes "PROGRAM: out of memory" to `errors` as one line, taking no memory
// to do so.
void complain_out_of_memory(std::FILE* errors,
                            std::string_view program) noexcept;

}  // namespace beamcalc
