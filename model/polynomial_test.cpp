/*
 * Checks polynomial arithmetic and root finding against answers known beforehand. One test takes a
 * single quintic through evaluation, degree, derivative and shift. The other runs a table of
 * polynomials, most of them multiplied out from chosen roots, through the root finder, then tests
 * each root both against the sign of the polynomial around it and against the expected value.
 */
#include "model/polynomial.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using beamcalc::Polynomial;

// The polynomial with these roots and leading coefficient `lead`.
Polynomial with_roots(std::vector<double> roots, double lead = 1.0) {
  Polynomial p;
  p.c[0] = lead;
  std::size_t degree = 0;
  for (double r : roots) {
    // Multiply by (t - r).
    ++degree;
    // Runs from the highest power down, since each new coefficient needs the old one below it.
    // Roots 1 and 4 take {1} to {-1, 1} and then to {4, -5, 1}. At most five roots fit the six
    // coefficients.
    for (std::size_t i = degree + 1; i-- > 0;) {
      p.c[i] = (i > 0 ? p.c[i - 1] : 0.0) - r * p.c[i];
    }
  }
  return p;
}

TEST(Polynomial, EvaluatesShiftsAndDifferentiates) {
  const Polynomial p{{3.0, -2.0, 0.5, 4.0, -1.0, 0.25}};
  EXPECT_EQ(p.degree(), 5);
  EXPECT_EQ(Polynomial{}.degree(), -1);
  EXPECT_EQ((Polynomial{{7.0}}).degree(), 0);
  // 3 - 2 (2) + 0.5 (4) + 4 (8) - 16 + 0.25 (32)
  EXPECT_EQ(p(2.0), 3.0 - 4.0 + 2.0 + 32.0 - 16.0 + 8.0);
  const Polynomial d = p.derivative();
  // Exact equality works because these coefficients and their products have exact binary values,
  // such as 5 * 0.25 = 1.25.
  EXPECT_EQ(d, (Polynomial{{-2.0, 1.0, 12.0, -4.0, 1.25, 0.0}}));
  for (double shift : {-3.0, 0.0, 0.75, 10.0}) {
    const Polynomial q = p.shifted(shift);
    for (double t : {-1.0, 0.0, 0.5, 2.0}) {
      EXPECT_NEAR(q(t), p(t + shift), 1e-9 * std::fabs(p(t + shift)) + 1e-12)
          << shift << " " << t;
    }
  }
}

TEST(Polynomial, FindsTheRootsInsideAnIntervalToTheLastBit) {
  // The expected roots lie strictly between lo and hi, in increasing order, so the quintic's -2 is
  // left out.
  const struct {
    const char* what;
    Polynomial p;
    double lo, hi;
    std::vector<double> roots;
    double within = 4e-16;  // of the root, apart from rounding near zero
  } rows[] = {
      {"a line", {{-3.0, 2.0}}, 0.0, 10.0, {1.5}},
      {"a line's root outside", {{-3.0, 2.0}}, 2.0, 10.0, {}},
      {"a constant", {{5.0}}, 0.0, 1.0, {}},
      {"zero", {}, 0.0, 1.0, {}},
      {"a quadratic", with_roots({1.0, 4.0}), 0.0, 5.0, {1.0, 4.0}},
      // b^2 - 4ac cancels in the usual formula's small root.
      {"a quadratic of far apart roots",
       with_roots({1e-9, 1e9}),
       0.0,
       1.0,
       {1e-9}},
      {"a double root", with_roots({2.0, 2.0}), 0.0, 3.0, {2.0}},
      {"a quadratic without real roots", {{1.0, 0.0, 1.0}}, -5.0, 5.0, {}},
      {"a cubic", with_roots({0.5, 1.5, 2.5}, -3.0), 0.0, 3.0, {0.5, 1.5, 2.5}},
      {"a cubic with a root at an end",
       with_roots({0.0, 1.0, 2.0}),
       0.0,
       3.0,
       {1.0, 2.0}},
      {"a quartic",
       with_roots({0.1, 0.2, 0.7, 0.9}, 1e-6),
       0.0,
       1.0,
       {0.1, 0.2, 0.7, 0.9}},
      {"a quintic",
       with_roots({-2.0, 1.0, 3.0, 5.0, 8.0}, 2.0),
       0.0,
       10.0,
       {1.0, 3.0, 5.0, 8.0}},
      // Rounding moves roots 1e-6 apart by about 1e-16 / 1e-6.
      {"a quartic of two close roots",
       with_roots({1.0, 1.0 + 1e-6, 3.0, 4.0}),
       0.0,
       2.0,
       {1.0, 1.0 + 1e-6},
       1e-9},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    const beamcalc::Roots roots = beamcalc::roots_inside(row.p, row.lo, row.hi);
    // A wrong count ends the whole test here, before row.roots could be indexed past its end.
    ASSERT_EQ(roots.size(), row.roots.size());
    for (std::size_t i = 0; i < roots.size(); ++i) {
      // The root, or a neighbouring double across which p changes sign:
      // bisection to the last bit can do no better.
      const double r = roots[i];
      const double below = row.p(std::nextafter(r, -INFINITY));
      const double above = row.p(std::nextafter(r, INFINITY));
      // A double root has no sign change around it, so it passes only where p(r) is exactly zero.
      const bool brackets = row.p(r) == 0.0 || (below < 0.0) != (above < 0.0);
      EXPECT_TRUE(brackets) << r;
      EXPECT_NEAR(r, row.roots[i], row.within * std::fabs(row.roots[i]) + 1e-15)
          << i;
    }
  }
}

}  // namespace
