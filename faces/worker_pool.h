// The threads of a batch: blocks of work flow through three stages at
// once, as a pipeline. One thread fills the blocks in order (reading),
// the workers compute them in any order, each taking the next block as
// soon as it is free, and the calling thread drains them in order
// (writing). No stage waits for another but for the block it needs: a
// slow block holds up only its own place in the output, not the other
// workers, until every slot is taken. There are never more than `slots`
// blocks between filling and draining, so memory stays the same however
// many blocks come.
#pragma once

#include <cstddef>
#include <functional>

namespace beamcalc {

class WorkerPool {
 public:
  struct Stages {
    // Fills the block in slot `slot`; false when it is the last block.
    std::function<bool(std::size_t slot)> fill;
    // Computes the block in the slot, on a worker.
    std::function<void(std::size_t slot)> work;
    // Takes the computed block out of the slot, on the calling thread.
    std::function<void(std::size_t slot)> drain;
  };

  // Runs the stages over every block, with `workers` threads computing
  // (fewer when threads cannot be had) and `slots` blocks at most (at
  // least workers + 1). With one worker, or no thread to be had, every
  // stage runs on the calling thread, one block after another, in slot 0.
  // An exception that filling or computing a block throws is thrown here
  // once the blocks before it are drained; one that draining throws is
  // thrown at once. Either way every thread has stopped by then.
  static void run(std::size_t workers, std::size_t slots, const Stages& stages);

  // The processors this process may run on, at least 1.
  static std::size_t processors();
};

}  // namespace beamcalc
