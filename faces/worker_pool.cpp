#include "faces/worker_pool.h"

#include <sched.h>

#include <algorithm>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace beamcalc {

namespace {

// Every block has a number, in the order it is filled; block n is in slot
// n % slots. Filled, taken and drained count the blocks that have been.
class Pipeline {
 public:
  Pipeline(std::size_t slots, const WorkerPool::Stages& stages)
      : slots_(slots), stages_(stages), errors_(slots), done_(slots, false) {}

  // False when no thread could be had, before any block was filled.
  bool run(std::size_t workers);

 private:
  void read();
  void compute();
  void write();
  void stop();

  const std::size_t slots_;
  const WorkerPool::Stages& stages_;
  std::mutex mutex_;
  std::condition_variable slot_freed_;
  std::condition_variable block_filled_;
  std::condition_variable block_done_;
  std::size_t filled_ = 0;
  std::size_t taken_ = 0;
  std::size_t drained_ = 0;
  bool last_filled_ = false;  // no block follows the filled ones
  bool stopping_ = false;
  std::exception_ptr fill_error_;           // filling block filled_ threw it
  std::vector<std::exception_ptr> errors_;  // a block's computing threw it
  std::vector<bool> done_;                  // the slot's block is computed
};

void Pipeline::read() {
  for (;;) {
    std::size_t block;
    {
      std::unique_lock lock(mutex_);
      slot_freed_.wait(
          lock, [&] { return stopping_ || filled_ - drained_ < slots_; });
      if (stopping_) return;
      block = filled_;
    }
    bool more = false;
    std::exception_ptr error;
    try {
      more = stages_.fill(block % slots_);
    } catch (...) {
      error = std::current_exception();
    }
    std::lock_guard lock(mutex_);
    if (error) {
      fill_error_ = error;
      last_filled_ = true;
    } else {
      ++filled_;
      last_filled_ = !more;
    }
    // A new block needs one worker; the last one, every worker, to let
    // them end, and the writer, which may be waiting for the end. Waking
    // every worker for each block made them fight for the lock (the
    // threads' time grew by half with blocks of 256 lines).
    if (last_filled_) {
      block_filled_.notify_all();
      block_done_.notify_one();
      return;
    }
    block_filled_.notify_one();
  }
}

void Pipeline::compute() {
  for (;;) {
    std::size_t block;
    {
      std::unique_lock lock(mutex_);
      block_filled_.wait(
          lock, [&] { return stopping_ || taken_ < filled_ || last_filled_; });
      if (stopping_ || taken_ == filled_) return;
      block = taken_++;
    }
    const std::size_t slot = block % slots_;
    std::exception_ptr error;
    try {
      stages_.work(slot);
    } catch (...) {
      error = std::current_exception();
    }
    std::lock_guard lock(mutex_);
    errors_[slot] = error;
    done_[slot] = true;
    block_done_.notify_one();  // the writer alone waits for it
  }
}

void Pipeline::write() {
  for (;;) {
    std::size_t slot;
    {
      std::unique_lock lock(mutex_);
      block_done_.wait(lock, [&] {
        return done_[drained_ % slots_] ||
               (last_filled_ && drained_ == filled_);
      });
      if (drained_ == filled_) {
        if (fill_error_) std::rethrow_exception(fill_error_);
        return;
      }
      slot = drained_ % slots_;
      if (errors_[slot]) std::rethrow_exception(errors_[slot]);
    }
    stages_.drain(slot);
    std::lock_guard lock(mutex_);
    done_[slot] = false;
    ++drained_;
    slot_freed_.notify_one();  // the reader alone waits for it
  }
}

void Pipeline::stop() {
  std::lock_guard lock(mutex_);
  stopping_ = true;
  slot_freed_.notify_all();
  block_filled_.notify_all();
}

bool Pipeline::run(std::size_t workers) {
  std::vector<std::thread> threads;
  const auto stop_all = [&] {
    stop();
    for (std::thread& thread : threads) thread.join();
  };
  // Threads that cannot be had (the system has no more, or no memory for
  // one) leave fewer workers; with none, or no reader, nothing has begun
  // and the caller runs the stages alone.
  try {
    threads.reserve(workers + 1);
    for (std::size_t k = 0; k < workers; ++k) {
      threads.emplace_back([this] { compute(); });
    }
  } catch (...) {
  }
  try {
    if (threads.empty()) return false;
    threads.emplace_back([this] { read(); });
  } catch (...) {
    stop_all();
    return false;
  }
  try {
    write();
  } catch (...) {
    stop_all();
    throw;
  }
  for (std::thread& thread : threads) thread.join();
  return true;
}

}  // namespace

void WorkerPool::run(std::size_t workers, std::size_t slots,
                     const Stages& stages) {
  if (workers > 1 &&
      Pipeline(std::max(slots, workers + 1), stages).run(workers)) {
    return;
  }
  for (bool more = true; more;) {
    more = stages.fill(0);
    stages.work(0);
    stages.drain(0);
  }
}

std::size_t WorkerPool::processors() {
  cpu_set_t set;
  if (sched_getaffinity(0, sizeof set, &set) != 0) return 1;
  const int count = CPU_COUNT(&set);
  return count > 0 ? static_cast<std::size_t>(count) : 1;
}

}  // namespace beamcalc
