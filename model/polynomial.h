// Polynomials of low degree in one variable, as the stretches of the general
// solution of a beam hold them (shear of degree 2 at most, moment 3, slope
// 4, deflection 5): evaluation, derivative, a shift of the origin, and the
// real roots inside an interval, found to the last bits of a double.
#pragma once

#include <array>
#include <cstddef>

namespace beamcalc {

// c[0] + c[1] t + ... + c[5] t^5.
struct Polynomial {
  std::array<double, 6> c{};

  double operator()(double t) const {
    return c[0] + t * (c[1] + t * (c[2] + t * (c[3] + t * (c[4] + t * c[5]))));
  }
  // The highest power with a coefficient that is not zero; -1 for the
  // polynomial 0.
  int degree() const {
    int n = 5;
    while (n >= 0 && c[static_cast<std::size_t>(n)] == 0.0) --n;
    return n;
  }
  Polynomial derivative() const;
  // The same function of x with its origin moved by d: q(t) = p(t + d).
  Polynomial shifted(double d) const;

  friend bool operator==(const Polynomial&, const Polynomial&) = default;
};

// At most five roots, in increasing order, held in place.
class Roots {
 public:
  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  double operator[](std::size_t i) const { return t_[i]; }
  const double* begin() const { return t_.data(); }
  const double* end() const { return t_.data() + size_; }
  void push_back(double t) {
    if (size_ < t_.size()) t_[size_++] = t;
  }

 private:
  std::array<double, 5> t_;  // the first size_ of them
  std::size_t size_ = 0;
};

// The places strictly inside (lo, hi) where p changes sign, in order (a
// double root of a quadratic too). Degree 1 and 2 in closed form (the
// quadratic by the formula that does not cancel, then a Newton step); a
// higher degree between the roots of its derivative, where p is monotone,
// by Newton's method kept inside a bracket that bisection shrinks when a
// step would leave it. The root is the double of the bracket's ends at which
// |p| is smaller, as bisection to the last bit would give.
Roots roots_inside(const Polynomial& p, double lo, double hi);

}  // namespace beamcalc
