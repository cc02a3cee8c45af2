#include "model/arithmetic.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

TEST(SumExceeds, RefusesOnlyBeyondTheRoundingOfFloat) {
  struct Case {
    float a, b, limit;
    bool exceeds;
  };
  const float big = std::numeric_limits<float>::max();
  const Case cases[] = {
      {4.4f, 5.8f, 10.2f, false},  // rounds to a float sum above 10.2
      {3.0f, 4.0f, 10.0f, false},
      {5.0f, 5.0f, 10.0f, false},
      {6.0f, 6.0f, 10.0f, true},
      {5.0f, 5.001f, 10.0f, true},  // a visible millimetre-sized excess
      {-1.0f, 12.0f, 10.0f, true},
      {0.0f, 0.0f, 0.0f, false},
      {big, big, big, true},          // the sum overflows
      {1e38f, 1e38f, 1.5e38f, true},  // the allowance overflows
      {-big, -big, 10.0f, false},     // as the plain comparison
  };
  for (const Case& c : cases) {
    EXPECT_EQ(beamcalc::sum_exceeds(c.a, c.b, c.limit), c.exceeds)
        << c.a << " + " << c.b << " against " << c.limit;
  }
}

}  // namespace
