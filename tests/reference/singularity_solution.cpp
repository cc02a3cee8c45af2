#include "tests/reference/singularity_solution.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <limits>

namespace reference {

using beamcalc::AppliedMoment;
using beamcalc::Beam;
using beamcalc::DistributedLoad;
using beamcalc::NamedPoint;
using beamcalc::PointLoad;
using beamcalc::Section;
using beamcalc::Support;
using beamcalc::SupportKind;

namespace {

// A dense square matrix, row by row.
class Matrix {
 public:
  Matrix(std::size_t rows, std::size_t columns)
      : columns_(columns), values_(rows * columns, 0.0) {}
  double& operator()(std::size_t r, std::size_t c) {
    return values_[r * columns_ + c];
  }
  double operator()(std::size_t r, std::size_t c) const {
    return values_[r * columns_ + c];
  }
  std::size_t size() const { return columns_; }

 private:
  std::size_t columns_;
  std::vector<double> values_;
};

// LU with full pivoting, PAQ = LU, as the old solver took it from its
// linear algebra library: a pivot below n times the rounding of the
// largest makes the matrix singular.
class FullPivLU {
 public:
  explicit FullPivLU(const Matrix& a)
      : lu_(a), rows_(a.size()), cols_(a.size()) {
    const std::size_t n = a.size();
    for (std::size_t i = 0; i < n; ++i) rows_[i] = cols_[i] = i;
    double largest = 0.0;
    for (std::size_t k = 0; k < n; ++k) {
      std::size_t pr = k, pc = k;
      double best = -1.0;
      for (std::size_t r = k; r < n; ++r) {
        for (std::size_t c = k; c < n; ++c) {
          if (std::fabs(lu_(r, c)) > best) {
            best = std::fabs(lu_(r, c));
            pr = r;
            pc = c;
          }
        }
      }
      if (k == 0) largest = best;
      for (std::size_t c = 0; c < n; ++c) std::swap(lu_(k, c), lu_(pr, c));
      for (std::size_t r = 0; r < n; ++r) std::swap(lu_(r, k), lu_(r, pc));
      std::swap(rows_[k], rows_[pr]);
      std::swap(cols_[k], cols_[pc]);
      if (best <= largest * std::numeric_limits<double>::epsilon() *
                      static_cast<double>(n)) {
        invertible_ = false;
        return;
      }
      for (std::size_t r = k + 1; r < n; ++r) {
        lu_(r, k) /= lu_(k, k);
        for (std::size_t c = k + 1; c < n; ++c) {
          lu_(r, c) -= lu_(r, k) * lu_(k, c);
        }
      }
    }
  }

  bool invertible() const { return invertible_; }

  std::vector<double> solve(const std::vector<double>& b) const {
    const std::size_t n = b.size();
    std::vector<double> y(n);
    for (std::size_t i = 0; i < n; ++i) {
      double sum = b[rows_[i]];
      for (std::size_t j = 0; j < i; ++j) sum -= lu_(i, j) * y[j];
      y[i] = sum;
    }
    for (std::size_t i = n; i-- > 0;) {
      double sum = y[i];
      for (std::size_t j = i + 1; j < n; ++j) sum -= lu_(i, j) * y[j];
      y[i] = sum / lu_(i, i);
    }
    std::vector<double> x(n);
    for (std::size_t i = 0; i < n; ++i) x[cols_[i]] = y[i];
    return x;
  }

  // The reciprocal of the 1-norm condition number, from the inverse
  // itself (the old solver estimated it).
  double rcond(const Matrix& a) const {
    const std::size_t n = a.size();
    double norm = 0.0, inverse_norm = 0.0;
    for (std::size_t c = 0; c < n; ++c) {
      double column = 0.0;
      for (std::size_t r = 0; r < n; ++r) column += std::fabs(a(r, c));
      norm = std::max(norm, column);
      std::vector<double> e(n, 0.0);
      e[c] = 1.0;
      double inverse_column = 0.0;
      for (double v : solve(e)) inverse_column += std::fabs(v);
      inverse_norm = std::max(inverse_norm, inverse_column);
    }
    return 1.0 / (norm * inverse_norm);
  }

 private:
  Matrix lu_;
  std::vector<std::size_t> rows_;
  std::vector<std::size_t> cols_;
  bool invertible_ = true;
};

// E in psi times I in in^4 is lb in^2: a thousandth of that is kip in^2,
// and a 144th of that kip ft^2, the stiffness for x in ft and loads in kips.
constexpr double stiffness_per_psi_in4 = 1.0 / (1000.0 * 144.0);
constexpr double inches_per_foot = 12.0;

// x^n for the small whole powers of the singularity functions.
double power(double x, int n) {
  double product = 1.0;
  for (int i = 0; i < n; ++i) product *= x;
  return product;
}

double factorial(int n) {
  double product = 1.0;
  for (int i = 2; i <= n; ++i) product *= i;
  return product;
}

// <x - a>^n / n!, the singularity function: 0 left of a, and for n = 0 a
// step that `right` says which side of a takes at x = a.
double bracket(double x, double a, int n, bool right) {
  if (x < a || (x == a && !right)) return 0.0;
  if (n == 0) return 1.0;
  return power(x - a, n) / factorial(n);
}

// A few doubles held in place rather than on the heap: the polynomials of
// a stretch have at most 7 coefficients, so at most 6 roots.
class ShortList {
 public:
  static constexpr std::size_t capacity = 7;

  ShortList() = default;
  explicit ShortList(const std::array<double, capacity>& values)
      : values_(values), size_(capacity) {}

  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  double operator[](std::size_t i) const { return values_[i]; }
  double back() const { return values_[size_ - 1]; }
  const double* begin() const { return values_.data(); }
  const double* end() const { return values_.data() + size_; }

  void push_back(double value) {
    assert(size_ < capacity);
    values_[size_++] = value;
  }
  void pop_back() { --size_; }

 private:
  std::array<double, capacity> values_{};
  std::size_t size_ = 0;
};

// A polynomial in t by its coefficients, lowest power first.
using Polynomial = ShortList;

double evaluate(const Polynomial& p, double t) {
  double value = 0.0;
  for (std::size_t i = p.size(); i-- > 0;) value = value * t + p[i];
  return value;
}

Polynomial derivative(const Polynomial& p) {
  Polynomial d;
  for (std::size_t i = 1; i < p.size(); ++i) {
    d.push_back(p[i] * static_cast<double>(i));
  }
  return d;
}

// The roots of p strictly inside (lo, hi), in order. Between two roots of
// its derivative p is monotone, so each sign change there holds exactly
// one root, which bisection finds to the last bit.
ShortList roots_inside(Polynomial p, double lo, double hi) {
  while (!p.empty() && p.back() == 0.0) p.pop_back();
  ShortList roots;
  if (p.size() < 2) return roots;  // a constant has no isolated root
  ShortList ends;
  ends.push_back(lo);
  for (double c : roots_inside(derivative(p), lo, hi)) ends.push_back(c);
  ends.push_back(hi);
  for (std::size_t i = 0; i + 1 < ends.size(); ++i) {
    double a = ends[i];
    double b = ends[i + 1];
    double fa = evaluate(p, a);
    double fb = evaluate(p, b);
    if (fa == 0.0 || fb == 0.0 || (fa < 0.0) == (fb < 0.0)) continue;
    for (int step = 0; step < 200; ++step) {
      double m = a + (b - a) * 0.5;
      if (m <= a || m >= b) break;
      double fm = evaluate(p, m);
      if (fm == 0.0) {
        a = b = m;
        break;
      }
      if ((fm < 0.0) == (fa < 0.0)) {
        a = m;
        fa = fm;
      } else {
        b = m;
      }
    }
    const double root = a + (b - a) * 0.5;
    if (root > lo && root < hi) roots.push_back(root);
  }
  return roots;
}

// Picks the largest and smallest of values found in x order; of equal
// values (within rounding) the first keeps its place, so that a symmetric
// beam reports its left extreme. A value that is not finite is the whole
// range, so that the beam is refused rather than its other values shown.
Range range_of(const std::vector<Extreme>& candidates) {
  double scale = 0.0;
  for (const Extreme& e : candidates) {
    if (!std::isfinite(e.value)) return {e, e};
    scale = std::max(scale, std::fabs(e.value));
  }
  const double tolerance = scale * 1e-12;
  Range range{candidates.front(), candidates.front()};
  for (const Extreme& e : candidates) {
    if (e.value > range.max.value + tolerance) range.max = e;
    if (e.value < range.min.value - tolerance) range.min = e;
  }
  return range;
}

bool finite(double x) { return std::isfinite(x); }

// Positions are worked out in single precision from the inputs (a + b,
// L + X1), so a point meant to be at an end can land a few units of the
// last place beyond it: such a point is at the end.
double onto_beam(double x, double length) {
  const double rounding = length * 1e-6;
  if (x < 0.0 && x >= -rounding) return 0.0;
  if (x > length && x <= length + rounding) return length;
  return x;
}

// Puts every position within rounding of an end at the end.
void place(Beam& beam) {
  if (!finite(beam.length) || beam.length <= 0.0) return;
  const double L = beam.length;
  for (Support& s : beam.supports) s.x = onto_beam(s.x, L);
  for (PointLoad& p : beam.point_loads) p.x = onto_beam(p.x, L);
  for (AppliedMoment& m : beam.moments) m.x = onto_beam(m.x, L);
  for (DistributedLoad& d : beam.distributed_loads) {
    d.x1 = onto_beam(d.x1, L);
    d.x2 = onto_beam(d.x2, L);
  }
  for (NamedPoint& p : beam.points) p.x = onto_beam(p.x, L);
}

// The reason the beam is not well formed, or empty.
std::string check(const Beam& beam) {
  const double L = beam.length;
  if (!finite(L) || L <= 0.0) {
    return beam.length_name + " must be a positive length";
  }
  if (beam.E && (!finite(*beam.E) || *beam.E <= 0.0)) {
    return "E must be a positive number";
  }
  if (beam.I && (!finite(*beam.I) || *beam.I <= 0.0)) {
    return "I must be a positive number";
  }
  const auto on_beam = [L](double x) {
    return finite(x) && x >= 0.0 && x <= L;
  };
  const auto off = [&](const std::string& name) {
    return name + " lies off the beam (0 to " + beam.length_name + ")";
  };
  if (beam.supports.empty()) return "the beam has no support";
  for (const Support& s : beam.supports) {
    if (!on_beam(s.x)) return off(s.name);
  }
  for (const PointLoad& p : beam.point_loads) {
    if (!on_beam(p.x)) return off("the load " + p.name);
    if (!finite(p.force)) return "the load " + p.name + " is not finite";
  }
  for (const AppliedMoment& m : beam.moments) {
    if (!on_beam(m.x)) return off("the moment " + m.name);
    if (!finite(m.moment)) return "the moment " + m.name + " is not finite";
  }
  for (const DistributedLoad& d : beam.distributed_loads) {
    if (!on_beam(d.x1) || !on_beam(d.x2) || d.x1 > d.x2) {
      return off("the load " + d.name);
    }
    if (!finite(d.w1) || !finite(d.w2)) {
      return "the load " + d.name + " is not finite";
    }
  }
  for (const NamedPoint& p : beam.points) {
    if (!on_beam(p.x)) return off(p.input);
  }
  return "";
}

// Adds the x of the supports and of the loads' points and ends to xs, and
// puts them all in order without repeats.
void add_marked_points(const Beam& beam, std::vector<double>& xs) {
  xs.reserve(xs.size() + beam.supports.size() + beam.point_loads.size() +
             beam.moments.size() + 2 * beam.distributed_loads.size());
  for (const Support& support : beam.supports) xs.push_back(support.x);
  for (const PointLoad& p : beam.point_loads) xs.push_back(p.x);
  for (const AppliedMoment& m : beam.moments) xs.push_back(m.x);
  for (const DistributedLoad& d : beam.distributed_loads) {
    xs.push_back(d.x1);
    xs.push_back(d.x2);
  }
  std::sort(xs.begin(), xs.end());
  xs.erase(std::unique(xs.begin(), xs.end()), xs.end());
}

}  // namespace

double SingularitySolution::integral(std::span<const Term> terms, int k,
                                     double x, bool right) {
  double sum = 0.0;
  for (const Term& term : terms) {
    const int order = term.n + k;
    if (order < 0) continue;  // a moment puts no force on the beam
    sum += term.c * bracket(x, term.a, order, right);
  }
  return sum;
}

double SingularitySolution::integral(int k, double x, bool right) const {
  return integral(terms_, k, x, right);
}

Solved SingularitySolution::solve(Beam beam) {
  SingularitySolution s(std::move(beam));
  place(s.beam_);
  if (std::string error = check(s.beam_); !error.empty()) return {{}, error};
  s.add_loads();
  if (std::string error = s.add_reactions(); !error.empty()) {
    return {{}, error};
  }
  s.find_residuals();
  s.find_breaks();
  s.find_extremes();
  const auto finite_range = [](const Range& range) {
    return finite(range.max.value) && finite(range.min.value);
  };
  // Every value at() can give is finite when the sizes of the terms, summed
  // at the right end where each is largest, are: no partial sum is larger.
  const auto at_bounded = [&s](int k) {
    const double L = s.beam_.length;
    double size = 0.0;
    for (const Term& term : s.terms_) {
      const int order = term.n + k;
      if (order >= 0)
        size += std::fabs(term.c) * bracket(L, term.a, order, true);
    }
    if (k == 1) size = (size + std::fabs(s.slope0_)) / s.stiffness_;
    if (k == 2) {
      size += std::fabs(s.slope0_) * L + std::fabs(s.deflection0_);
      size = size / s.stiffness_ * inches_per_foot;
    }
    return finite(size);
  };
  if (!finite_range(s.moment_range_) || !finite_range(s.shear_range_) ||
      (s.deflection_range_ && !finite_range(*s.deflection_range_)) ||
      !finite(s.force_residual_) || !finite(s.moment_residual_) ||
      !at_bounded(-1) || !at_bounded(0) ||
      (s.has_deflections() && (!at_bounded(1) || !at_bounded(2)))) {
    return {{}, "the beam cannot be solved for these inputs"};
  }
  return {std::move(s), ""};
}

void SingularitySolution::add_loads() {
  // Room for the reactions' terms too (at most two a support), which
  // add_reactions puts after the loads'.
  terms_.reserve(beam_.point_loads.size() + beam_.moments.size() +
                 4 * beam_.distributed_loads.size() +
                 2 * beam_.supports.size());
  for (const PointLoad& p : beam_.point_loads) {
    terms_.push_back({-p.force, p.x, 1});
  }
  for (const AppliedMoment& m : beam_.moments) {
    terms_.push_back({m.moment, m.x, 0});
  }
  // A load rising along x starts as a uniform load and a ramp, and ends by
  // taking both away.
  for (const DistributedLoad& d : beam_.distributed_loads) {
    if (d.x2 == d.x1) continue;
    const double rise = (d.w2 - d.w1) / (d.x2 - d.x1);
    terms_.push_back({-d.w1, d.x1, 2});
    terms_.push_back({-rise, d.x1, 3});
    terms_.push_back({d.w2, d.x2, 2});
    terms_.push_back({rise, d.x2, 3});
  }
}

std::string SingularitySolution::add_reactions() {
  // The unknowns: each support's force and moment, as it has them, and the
  // slope and deflection at x = 0 (times EI: the reactions do not depend on
  // EI, so the system is solved with EI = 1). The supports' unknowns join
  // the terms after the loads' as unit reactions, whose c is then found.
  const std::size_t first_unknown = terms_.size();
  for (const Support& support : beam_.supports) {
    if (support.kind() != SupportKind::guided) {
      terms_.push_back({1.0, support.x, 1});
    }
    if (support.kind() != SupportKind::pin) {
      terms_.push_back({1.0, support.x, 0});
    }
  }
  if (const std::string error = solve_conditions(first_unknown);
      !error.empty()) {
    return error;
  }
  if (has_deflections()) {
    stiffness_ = *beam_.E * *beam_.I * stiffness_per_psi_in4;
  }
  reactions_.reserve(beam_.supports.size());
  std::size_t j = first_unknown;
  for (const Support& support : beam_.supports) {
    Reaction reaction{support.x, 0.0, 0.0};
    if (support.kind() != SupportKind::guided) reaction.force = terms_[j++].c;
    if (support.kind() != SupportKind::pin) ++j;
    reaction.moment = moment_at(support.x);
    reactions_.push_back(reaction);
  }
  return "";
}

std::string SingularitySolution::solve_conditions(std::size_t first_unknown) {
  const double L = beam_.length;
  const std::span<const Term> loads(terms_.data(), first_unknown);
  const std::span<Term> unknowns(terms_.data() + first_unknown,
                                 terms_.size() - first_unknown);
  const std::size_t n = unknowns.size() + 2;
  Matrix A(n, n);
  std::vector<double> b(n, 0.0);
  // Every equation and unknown is made dimensionless with the length, so
  // that neither a long beam nor a short one looks singular: a force stays,
  // a moment is divided by L, a slope times EI by L^2 and a deflection
  // times EI by L^3; so is an equation of that kind.
  std::vector<double> column_scale(n);
  for (std::size_t j = 0; j < unknowns.size(); ++j) {
    column_scale[j] = power(L, 1 - unknowns[j].n);
  }
  column_scale[n - 2] = power(L, 2);
  column_scale[n - 1] = power(L, 3);
  std::size_t row = 0;
  // Equation: the k-th integral at x (plus the constants' share) is zero.
  const auto equation = [&](int k, double x) {
    for (std::size_t j = 0; j < unknowns.size(); ++j) {
      const int order = unknowns[j].n + k;
      if (order >= 0) A(row, j) = bracket(x, unknowns[j].a, order, true);
    }
    if (k == 1) A(row, n - 2) = 1.0;
    if (k == 2) {
      A(row, n - 2) = x;
      A(row, n - 1) = 1.0;
    }
    b[row] = -integral(loads, k, x, true);
    const double row_scale = power(L, k + 1);
    for (std::size_t j = 0; j < n; ++j)
      A(row, j) *= column_scale[j] / row_scale;
    b[row] /= row_scale;
    ++row;
  };
  // Past the right end nothing is left: no shear and no moment.
  equation(-1, L);
  equation(0, L);
  for (const Support& support : beam_.supports) {
    if (support.kind() != SupportKind::guided) equation(2, support.x);
    if (support.kind() != SupportKind::pin) equation(1, support.x);
  }
  const FullPivLU lu(A);
  if (!lu.invertible()) {
    return "the supports cannot hold the beam: it is free to move";
  }
  if (lu.rcond(A) < 1e-9) {
    return "the supports are too nearly at one place to solve the beam "
           "reliably";
  }
  std::vector<double> u = lu.solve(b);
  for (std::size_t j = 0; j < n; ++j) u[j] *= column_scale[j];
  for (double value : u) {
    if (!finite(value)) return "the beam cannot be solved for these inputs";
  }
  for (std::size_t j = 0; j < unknowns.size(); ++j) unknowns[j].c = u[j];
  slope0_ = u[n - 2];
  deflection0_ = u[n - 1];
  return "";
}

void SingularitySolution::find_residuals() {
  // The balance of everything that acts on the beam, from the loads as
  // given and the reactions as found.
  double force = 0.0;
  double moment = 0.0;  // counter-clockwise about x = 0
  for (const Term& term : terms_) {
    if (term.n == 1) {
      force += term.c;
      moment += term.c * term.a;
    } else if (term.n == 0) {
      moment -= term.c;
    }
  }
  for (const DistributedLoad& d : beam_.distributed_loads) {
    const double length = d.x2 - d.x1;
    // A load of no length puts nothing on the beam, whatever its w.
    if (length == 0.0) continue;
    const double rise = (d.w2 - d.w1) / length;
    force -= (d.w1 + d.w2) * 0.5 * length;
    moment -= d.x1 * (d.w1 + d.w2) * 0.5 * length +
              d.w1 * length * length / 2.0 + rise * power(length, 3) / 3.0;
  }
  force_residual_ = force;
  moment_residual_ = moment;
}

void SingularitySolution::find_breaks() {
  add_marked_points(beam_, breaks_);
  breaks_.push_back(0.0);
  breaks_.push_back(beam_.length);
  std::sort(breaks_.begin(), breaks_.end());
  breaks_.erase(std::unique(breaks_.begin(), breaks_.end()), breaks_.end());
}

Section SingularitySolution::at(double x) const {
  x = onto_beam(x, beam_.length);
  return section(x, x < beam_.length);
}

Section SingularitySolution::left_of(double x) const {
  x = onto_beam(x, beam_.length);
  return section(x, x <= 0.0);
}

Section SingularitySolution::section(double x, bool right) const {
  Section section{integral(-1, x, right), integral(0, x, right), {}, {}};
  if (has_deflections()) {
    section.slope = -(integral(1, x, right) + slope0_) / stiffness_;
    section.deflection = deflection(x, right);
  }
  return section;
}

double SingularitySolution::deflection(double x, bool right) const {
  return -(integral(2, x, right) + slope0_ * x + deflection0_) / stiffness_ *
         inches_per_foot;
}

double SingularitySolution::moment_at(double x) const {
  x = onto_beam(x, beam_.length);
  return integral(0, x, x < beam_.length);
}

double SingularitySolution::deflection_at(double x) const {
  x = onto_beam(x, beam_.length);
  return deflection(x, x < beam_.length);
}

std::array<double, 7> SingularitySolution::stretch_polynomial(int k,
                                                              double p) const {
  // Each term that acts on the stretch is c (t + d)^m / m!, d = p - a.
  std::array<double, 7> poly{};
  for (const Term& term : terms_) {
    const int m = term.n + k;
    if (m < 0 || term.a > p) continue;
    const double d = p - term.a;
    double binomial = 1.0;
    for (int j = 0; j <= m; ++j) {
      poly[static_cast<std::size_t>(j)] +=
          term.c / factorial(m) * binomial * power(d, m - j);
      binomial = binomial * (m - j) / (j + 1);
    }
  }
  if (k == 1) poly[0] += slope0_;
  return poly;
}

void SingularitySolution::find_extremes() {
  // Each stretch gives its two ends and at most as many extremes inside as
  // its polynomials have roots.
  const std::size_t stretches = breaks_.size() - 1;
  const std::size_t most = stretches * (2 + ShortList::capacity);
  std::vector<Extreme> shears, moments, deflections;
  shears.reserve(most);
  moments.reserve(most);
  if (has_deflections()) {
    deflections.reserve(most);
    deflections.push_back({deflection_at(0.0), 0.0});
  }
  for (std::size_t i = 0; i + 1 < breaks_.size(); ++i) {
    const double p = breaks_[i];
    const double q = breaks_[i + 1];
    const Polynomial shear(stretch_polynomial(-1, p));
    const Polynomial moment(stretch_polynomial(0, p));
    const double h = q - p;
    shears.push_back({evaluate(shear, 0.0), p});
    for (double t : roots_inside(derivative(shear), 0.0, h)) {
      shears.push_back({evaluate(shear, t), p + t});
    }
    shears.push_back({evaluate(shear, h), q});
    moments.push_back({evaluate(moment, 0.0), p});
    for (double t : roots_inside(shear, 0.0, h)) {
      moments.push_back({evaluate(moment, t), p + t});
    }
    moments.push_back({evaluate(moment, h), q});
    if (has_deflections()) {
      for (double t :
           roots_inside(Polynomial(stretch_polynomial(1, p)), 0.0, h)) {
        deflections.push_back({deflection_at(p + t), p + t});
      }
      deflections.push_back({deflection_at(q), q});
    }
  }
  shear_range_ = range_of(shears);
  moment_range_ = range_of(moments);
  if (!has_deflections()) return;
  deflection_range_ = range_of(deflections);
  find_ratio(deflections);
}

void SingularitySolution::find_ratio(const std::vector<Extreme>& deflections) {
  // The supports in x order, without their names.
  struct Place {
    double x;
    SupportKind kind;
  };
  std::vector<Place> supports;
  supports.reserve(beam_.supports.size());
  for (const Support& s : beam_.supports) supports.push_back({s.x, *s.kind()});
  std::sort(supports.begin(), supports.end(),
            [](const Place& a, const Place& b) { return a.x < b.x; });
  // The largest deflection from `from` to `to`, as a ratio of `reference`.
  const auto consider = [&](double from, double to, double reference) {
    Extreme largest{0.0, from};
    // Of equal deflections (within rounding) the first keeps its place, as
    // in the extremes.
    for (const Extreme& d : deflections) {
      if (d.x >= from && d.x <= to &&
          std::fabs(d.value) > largest.value * (1.0 + 1e-12)) {
        largest = {std::fabs(d.value), d.x};
      }
    }
    if (largest.value == 0.0) return;
    const double ratio = reference * inches_per_foot / largest.value;
    // A deflection too small for its ratio to be a number is none.
    if (!finite(ratio)) return;
    if (!deflection_ratio_ || ratio < deflection_ratio_->ratio) {
      deflection_ratio_ = DeflectionRatio{ratio, reference, largest.x};
    }
  };
  // Each span between supports by its length, each free end by twice its
  // length. A span that ends at a guided end deflects there as half of a
  // span twice as long whose middle that end is, so it counts twice too.
  const Place& first = supports.front();
  const Place& last = supports.back();
  if (first.x > 0.0) consider(0.0, first.x, 2.0 * first.x);
  for (std::size_t i = 0; i + 1 < supports.size(); ++i) {
    const Place& left = supports[i];
    const Place& right = supports[i + 1];
    if (right.x <= left.x) continue;
    const bool guided =
        left.kind == SupportKind::guided || right.kind == SupportKind::guided;
    consider(left.x, right.x, (guided ? 2.0 : 1.0) * (right.x - left.x));
  }
  if (last.x < beam_.length) {
    consider(last.x, beam_.length, 2.0 * (beam_.length - last.x));
  }
}

}  // namespace reference
