// A few threads that take turns with the calling thread at rounds of
// work: each round runs task(k) for every k from 0 to size() - 1 at once,
// task 0 on the calling thread, and returns when all are done.
#pragma once

#include <barrier>
#include <exception>
#include <functional>
#include <thread>
#include <vector>

namespace beamcalc {

class WorkerPool {
 public:
  // A pool of `size` (at least 1), or fewer when threads cannot be had.
  explicit WorkerPool(std::size_t size);
  ~WorkerPool();
  WorkerPool(const WorkerPool&) = delete;
  WorkerPool& operator=(const WorkerPool&) = delete;

  std::size_t size() const { return threads_.size() + 1; }

  // Runs the round; an exception that a task threw is thrown here.
  void run(const std::function<void(std::size_t)>& task);

  // The processors this process may run on, at least 1.
  static std::size_t processors();

 private:
  void serve(std::size_t k);

  std::barrier<> start_;
  std::barrier<> done_;
  const std::function<void(std::size_t)>* task_ = nullptr;  // none: stop
  std::vector<std::exception_ptr> errors_;
  std::vector<std::thread> threads_;
};

}  // namespace beamcalc
