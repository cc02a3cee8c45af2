/*
 * Runs the pool with small stages that square block numbers, then checks on the calling thread
 * what came out and in which order. Each block's number goes into its slot at filling, the worker
 * reads it there, and draining collects the result. The checks read plain fields after the run has
 * returned or thrown, which is sound because the pool has joined its threads by then.
 */
#include "faces/worker_pool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>
#include <vector>

namespace {

using beamcalc::WorkerPool;

// Blocks numbered as they are filled, each computed into its slot and
// drained in order.
struct Blocks {
  // `slots` must be at least workers + 1 when several workers run: the pool raises a smaller
  // number, and its slot indices would then pass the end of these vectors.
  explicit Blocks(std::size_t count, std::size_t slots)
      : count(count), number(slots), square(slots) {}

  // The lambdas hold `this`, so the object must stay in place until the run ends.
  WorkerPool::Stages stages() {
    return {[this](std::size_t slot) {
              number[slot] = filled++;
              const std::size_t out = filled - drained_count;
              // Only the filling thread stores here, so the separate load and store lose no
              // update.
              most_out = std::max(most_out.load(), out);
              // Tested after the increment: with a count of 1 the first fill already returns
              // false. A count of 0 would still fill one block.
              return filled < count;
            },
            [this](std::size_t slot) {
              ++computed;
              square[slot] = number[slot] * number[slot];
            },
            [this](std::size_t slot) {
              drained.push_back(square[slot]);
              ++drained_count;
            }};
  }

  std::vector<std::size_t> expected() const {
    std::vector<std::size_t> squares;
    for (std::size_t n = 0; n < count; ++n) squares.push_back(n * n);
    return squares;
  }

  std::size_t count;
  std::vector<std::size_t> number;
  std::vector<std::size_t> square;
  std::size_t filled = 0;  // the reader's alone
  std::atomic<std::size_t> computed = 0;
  std::atomic<std::size_t> most_out = 0;  // filled and not yet drained
  std::vector<std::size_t> drained;       // the calling thread's alone
  std::atomic<std::size_t> drained_count = 0;
};

TEST(WorkerPool, ComputesEveryBlockOnceAndDrainsThemInOrder) {
  for (std::size_t workers : {1u, 2u, 8u}) {
    for (std::size_t count : {1u, 2u, 1000u}) {
      // Above the pool's minimum of workers + 1 (18 against 9 for 8 workers), so the pool keeps
      // this number and the bound below is exact.
      const std::size_t slots = 2 * workers + 2;
      Blocks blocks(count, slots);
      WorkerPool::run(workers, slots, blocks.stages());
      EXPECT_EQ(blocks.drained, blocks.expected()) << workers << " workers";
      EXPECT_EQ(blocks.computed, count);
      // Memory stays flat: never more blocks out than slots.
      EXPECT_LE(blocks.most_out, workers == 1 ? 1 : slots);
    }
  }
}

// A slow block holds up no other worker: the first block is computed only
// once a later one has been, which a pipeline that waits at each round
// for every block of the round would never do.
TEST(WorkerPool, WorkersGoPastASlowBlock) {
  std::atomic<bool> later_done = false;
  std::atomic<bool> waited_in_vain = false;
  std::size_t filled = 0;
  std::vector<std::size_t> number(6);
  WorkerPool::Stages stages{
      [&](std::size_t slot) {
        number[slot] = filled++;
        return filled < 20;
      },
      [&](std::size_t slot) {
        if (number[slot] == 0) {
          // The deadline turns a pipeline that waits in rounds into a failed check instead of a
          // hang.
          const auto until =
              std::chrono::steady_clock::now() + std::chrono::seconds(20);
          while (!later_done && std::chrono::steady_clock::now() < until) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
          }
          waited_in_vain = !later_done;
        } else if (number[slot] == 3) {
          later_done = true;
        }
      },
      [](std::size_t) {}};
  WorkerPool::run(2, 6, stages);
  EXPECT_FALSE(waited_in_vain);
}

TEST(WorkerPool, ThrowsWhatABlockThrewOnceTheBlocksBeforeItAreDrained) {
  for (std::size_t workers : {1u, 4u}) {
    for (bool in_fill : {false, true}) {
      Blocks blocks(100, 10);
      WorkerPool::Stages stages = blocks.stages();
      // Copied before the member is replaced, so that the wrapper calls the original stage and not
      // itself.
      const auto fill = stages.fill;
      const auto work = stages.work;
      if (in_fill) {
        stages.fill = [&, fill](std::size_t slot) {
          // Thrown before the number is taken, so blocks 0 to 6 are the ones filled.
          if (blocks.filled == 7) throw std::runtime_error("block 7");
          return fill(slot);
        };
      } else {
        stages.work = [&, work](std::size_t slot) {
          if (blocks.number[slot] == 7) throw std::runtime_error("block 7");
          work(slot);
        };
      }
      EXPECT_THROW(WorkerPool::run(workers, 10, stages), std::runtime_error);
      const std::vector<std::size_t> all = blocks.expected();
      EXPECT_EQ(blocks.drained,
                std::vector<std::size_t>(all.begin(), all.begin() + 7));
    }
  }
}

TEST(WorkerPool, StopsEveryThreadWhenDrainingThrows) {
  Blocks blocks(1000, 10);
  WorkerPool::Stages stages = blocks.stages();
  stages.drain = [&](std::size_t slot) {
    if (blocks.drained.size() == 3) throw std::runtime_error("full");
    blocks.drained.push_back(blocks.square[slot]);
  };
  EXPECT_THROW(WorkerPool::run(4, 10, stages), std::runtime_error);
  EXPECT_EQ(blocks.drained.size(), 3u);
  // Three drained blocks free three slots beyond the first ten, so at most 13 fills can begin.
  EXPECT_LE(blocks.filled, 3u + 10u);  // the reader stopped too
  EXPECT_GE(WorkerPool::processors(), 1u);
}

}  // namespace
