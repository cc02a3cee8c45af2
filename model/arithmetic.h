// The arithmetic that the case formulas share: powers taken by repeated
// multiplication, the unit factor of every deflection, and the test of a
// sum against a limit that allows for single-precision rounding.
#pragma once

#include <cmath>

namespace beamcalc {

// Powers are taken by repeated multiplication, left to right, in float.
constexpr float pow2(float x) { return x * x; }
constexpr float pow3(float x) { return x * x * x; }
constexpr float pow4(float x) { return x * x * x * x; }
constexpr float pow5(float x) { return x * x * x * x * x; }

// A deflection formula takes its lengths in feet but E in pounds per square
// inch and I in inches to the fourth power: three lengths over E I leave
// cubic feet per square inch, and this factor turns them into inches. Its
// loads are in kips, so every deflection formula also multiplies by 1000
// (pounds in a kip), often folded into the formula's own coefficient, as
// in 5000 = 5 * 1000.
inline constexpr float in3_per_ft3 = pow3(12.0f);

// True when a + b is greater than limit by more than the rounding of single
// precision: typed decimals such as 4.4 + 5.8 can sum to just above 10.2,
// which is equal on paper.
inline bool sum_exceeds(float a, float b, float limit) {
  float rounding = (std::fabs(a) + std::fabs(b) + std::fabs(limit)) * 2.4e-7f;
  // Near the top of float's range the allowance itself overflows; there
  // the plain comparison is all that can be made.
  if (!std::isfinite(rounding)) return a + b > limit;
  return a + b - limit > rounding;
}

}  // namespace beamcalc
