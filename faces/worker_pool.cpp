#include "faces/worker_pool.h"

#include <sched.h>

namespace beamcalc {

WorkerPool::WorkerPool(std::size_t size)
    : start_(static_cast<std::ptrdiff_t>(size)),
      done_(static_cast<std::ptrdiff_t>(size)),
      errors_(size) {
  try {
    threads_.reserve(size - 1);
    for (std::size_t k = 1; k < size; ++k) {
      threads_.emplace_back([this, k] { serve(k); });
    }
  } catch (...) {
    // Fewer threads than asked (the system has no more, or no memory for
    // one): the barriers stop waiting for the others. Leaving by the
    // exception would destroy threads that still run.
    for (std::size_t k = threads_.size() + 1; k < size; ++k) {
      start_.arrive_and_drop();
      done_.arrive_and_drop();
    }
  }
}

WorkerPool::~WorkerPool() {
  task_ = nullptr;
  start_.arrive_and_wait();
  for (std::thread& thread : threads_) thread.join();
}

void WorkerPool::serve(std::size_t k) {
  for (;;) {
    start_.arrive_and_wait();
    if (task_ == nullptr) return;
    try {
      (*task_)(k);
    } catch (...) {
      errors_[k] = std::current_exception();
    }
    done_.arrive_and_wait();
  }
}

void WorkerPool::run(const std::function<void(std::size_t)>& task) {
  task_ = &task;
  start_.arrive_and_wait();
  try {
    task(0);
  } catch (...) {
    errors_[0] = std::current_exception();
  }
  done_.arrive_and_wait();
  std::exception_ptr first;
  for (std::exception_ptr& error : errors_) {
    if (!first) first = error;
    error = nullptr;
  }
  if (first) std::rethrow_exception(first);
}

std::size_t WorkerPool::processors() {
  cpu_set_t set;
  if (sched_getaffinity(0, sizeof set, &set) != 0) return 1;
  const int count = CPU_COUNT(&set);
  return count > 0 ? static_cast<std::size_t>(count) : 1;
}

}  // namespace beamcalc
