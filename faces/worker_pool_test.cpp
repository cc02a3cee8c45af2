#include "faces/worker_pool.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace {

using beamcalc::WorkerPool;

TEST(WorkerPool, RunsEveryTaskOfEachRoundOnce) {
  for (std::size_t size : {1u, 2u, 8u}) {
    WorkerPool pool(size);
    ASSERT_EQ(pool.size(), size);
    std::vector<int> runs(size, 0);
    for (int round = 0; round < 100; ++round) {
      pool.run([&](std::size_t k) { ++runs[k]; });
    }
    EXPECT_EQ(runs, std::vector<int>(size, 100));
  }
}

TEST(WorkerPool, ThrowsWhatATaskThrewAndGoesOn) {
  WorkerPool pool(4);
  EXPECT_THROW(pool.run([](std::size_t k) {
    if (k == 2) throw std::runtime_error("task 2");
  }),
               std::runtime_error);
  int done = 0;
  pool.run([&](std::size_t k) {
    if (k == 0) done = 1;
  });
  EXPECT_EQ(done, 1);
  EXPECT_GE(WorkerPool::processors(), 1u);
}

}  // namespace
