#include "model/polynomial.h"

#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>

namespace beamcalc {

namespace {

// p and its derivative at t together, by Horner's rule.
std::pair<double, double> value_and_slope(const Polynomial& p, int degree,
                                          double t) {
  double value = 0.0;
  double slope = 0.0;
  for (int i = degree; i >= 0; --i) {
    slope = slope * t + value;
    value = value * t + p.c[static_cast<std::size_t>(i)];
  }
  return {value, slope};
}

// A Newton step from t, kept when it brings p closer to zero: the closed
// forms leave a root a few units of the last place off when its terms
// cancel.
double polished(const Polynomial& p, int degree, double t) {
  const auto [value, slope] = value_and_slope(p, degree, t);
  if (value == 0.0 || slope == 0.0) return t;
  const double step = t - value / slope;
  if (!std::isfinite(step)) return t;
  const double better = value_and_slope(p, degree, step).first;
  return std::fabs(better) < std::fabs(value) ? step : t;
}

// The root of p in (a, b), where p is monotone and p(a), p(b) are of
// opposite signs.
double bracketed_root(const Polynomial& p, int degree, double a, double b,
                      double fa, double fb) {
  // Newton from the middle; a step that would leave the bracket, or that is
  // not half the one before (far from the root), is replaced by bisection,
  // so that the bracket closes at least as fast as by bisection alone.
  double step = b - a;
  double previous_step = step;
  double t = a + (b - a) * 0.5;
  double ft = 0.0;
  for (int i = 0; i < 200; ++i) {
    double slope;
    std::tie(ft, slope) = value_and_slope(p, degree, t);
    if (ft == 0.0) return t;
    if ((ft < 0.0) == (fa < 0.0)) {
      a = t;
      fa = ft;
    } else {
      b = t;
      fb = ft;
    }
    const double middle = a + (b - a) * 0.5;
    if (middle <= a || middle >= b) break;  // a and b are adjacent doubles
    const double newton = slope != 0.0 ? t - ft / slope : middle;
    double next;
    if (newton > a && newton < b &&
        std::fabs(2.0 * (newton - t)) <= std::fabs(previous_step)) {
      next = newton;
    } else {
      next = middle;
    }
    previous_step = step;
    step = next - t;
    if (next == t) break;  // Newton's step is below the last place
    t = next;
  }
  // Of the last point and the bracket's ends, the nearest to a root.
  double best = t;
  double best_value = std::fabs(ft);
  if (std::fabs(fa) < best_value) {
    best = a;
    best_value = std::fabs(fa);
  }
  if (std::fabs(fb) < best_value) best = b;
  return best;
}

}  // namespace

Polynomial Polynomial::derivative() const {
  Polynomial d;
  for (std::size_t i = 1; i < c.size(); ++i) {
    d.c[i - 1] = c[i] * static_cast<double>(i);
  }
  return d;
}

Polynomial Polynomial::shifted(double d) const {
  // Repeated synthetic division by (t - d): each pass leaves the next
  // coefficient of the Taylor expansion about d.
  Polynomial q = *this;
  const int n = degree();
  for (int k = 0; k < n; ++k) {
    for (int i = n - 1; i >= k; --i) {
      q.c[static_cast<std::size_t>(i)] +=
          d * q.c[static_cast<std::size_t>(i + 1)];
    }
  }
  return q;
}

Roots roots_inside(const Polynomial& p, double lo, double hi) {
  Roots roots;
  const int n = p.degree();
  if (n <= 0) return roots;
  const auto keep = [&](double t) {
    if (t > lo && t < hi) roots.push_back(t);
  };
  if (n == 1) {
    keep(-p.c[0] / p.c[1]);
    return roots;
  }
  if (n == 2) {
    const double a = p.c[2], b = p.c[1], c = p.c[0];
    const double discriminant = b * b - 4.0 * a * c;
    if (!(discriminant >= 0.0)) return roots;
    // q has the sign of b, so that b and the root do not cancel; the
    // other root is c / q, by the product of the roots.
    const double q = -0.5 * (b + std::copysign(std::sqrt(discriminant), b));
    double r1 = q / a;
    double r2 = q != 0.0 ? c / q : r1;
    if (r2 < r1) std::swap(r1, r2);
    if (std::isfinite(r1)) keep(polished(p, 2, r1));
    if (std::isfinite(r2) && r2 != r1) keep(polished(p, 2, r2));
    return roots;
  }
  // Between consecutive roots of the derivative p is monotone.
  std::array<double, 6> ends{};
  std::size_t count = 0;
  ends[count++] = lo;
  for (double t : roots_inside(p.derivative(), lo, hi)) ends[count++] = t;
  ends[count++] = hi;
  double fa = value_and_slope(p, n, lo).first;
  for (std::size_t i = 0; i + 1 < count; ++i) {
    const double a = ends[i];
    const double b = ends[i + 1];
    const double fb = value_and_slope(p, n, b).first;
    if (fa != 0.0 && fb != 0.0 && (fa < 0.0) != (fb < 0.0)) {
      keep(bracketed_root(p, n, a, b, fa, fb));
    }
    fa = fb;
  }
  return roots;
}

}  // namespace beamcalc
