// The general solution of a beam that a test knows to have one.
#pragma once

#include <gtest/gtest.h>

#include <stdexcept>
#include <utility>

#include "model/beam.h"

// The beam's solution; a beam without one fails the test that asked, with
// the reason.
inline beamcalc::Solution solved(beamcalc::Beam beam) {
  beamcalc::Solved result = beamcalc::Solution::solve(std::move(beam));
  EXPECT_EQ(result.error, "");
  if (!result.solution)
    throw std::runtime_error("no solution: " + result.error);
  return std::move(*result.solution);
}
