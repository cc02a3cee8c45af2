// The general solution of one straight beam of constant EI (Euler-Bernoulli
// theory, double precision): any supports, point loads, applied moments and
// linearly varying distributed loads, determinate or not. It is a second
// model, independent of the case formulas: a case describes its beam, and
// the solution gives shear, moment, slope and deflection everywhere, the
// reactions and the true extremes.
//
// Units are those of the cases: x in ft, forces in kips, distributed loads
// in kips/ft, moments in ft-kips, E in psi, I in in^4; deflections come out
// in inches and slopes in radians. Signs: loads act downward when
// positive; a reaction's force is upward positive; the shear at x is the
// sum of the forces left of x, upward positive; the bending moment is
// sagging positive; the deflection is downward positive and the slope is
// its rate of change along x. Where a value jumps, the value at x is the one
// just right of x (just left of x at the beam's right end).
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace beamcalc {

// Which side of a point a value is taken on, where it jumps there.
enum class Side { none, left, right };

enum class SupportKind {
  pin,     // no deflection: a pin or a roller
  fixed,   // no deflection, no rotation
  guided,  // no rotation, free to deflect: no force
};

// Each support and load carries, for messages, what places it in the
// inputs' terms ("P at a").
struct Support {
  double x;
  SupportKind kind;
  std::string name = {};
};

// A force, downward positive.
struct PointLoad {
  double x;
  double force;
  std::string name = {};
};

// An applied moment, clockwise positive. At the left end of a span a
// clockwise moment sags the beam; at the right end it hogs it.
struct AppliedMoment {
  double x;
  double moment;
  std::string name = {};
};

// A load per unit length, downward positive, varying linearly from w1 at x1
// to w2 at x2.
struct DistributedLoad {
  double x1;
  double x2;
  double w1;
  double w2;
  std::string name = {};
};

// A point of the beam that a case asks about: the input that places it and
// its x on the beam.
struct NamedPoint {
  std::string input;
  double x;
};

struct Beam {
  double length = 0.0;
  std::string length_name = "L";  // what gives the length, in inputs' terms
  std::vector<Support> supports = {};
  std::vector<PointLoad> point_loads = {};
  std::vector<AppliedMoment> moments = {};
  std::vector<DistributedLoad> distributed_loads = {};
  // E and I, when the case asks them: without them there are no slopes or
  // deflections.
  std::optional<double> E = {};
  std::optional<double> I = {};
  std::vector<NamedPoint> points = {};
  // The beam goes on past its right end, unloaded, for a length that no
  // input gives: its deflection ratio is rated by the slope there, which
  // is all such an overhang's ratio depends on.
  bool open_overhang = false;
};

// The x of the supports and of the loads' points and ends, in order.
std::vector<double> marked_points(const Beam& beam);

// A place on the beam from the case's single-precision inputs: one of
// them, or the sum or difference of two, worked out exactly in double. (In
// float, L + a rounds to a multiple of L's last place, which can shorten
// an overhang a that is small beside L, or lose it.)
class Place {
 public:
  Place(double x) : x_(x) {}
  double x() const { return x_; }

  friend Place plus(float a, float b);
  friend Place minus(float a, float b);

 private:
  Place() = default;
  double x_ = 0.0;
};

inline Place plus(float a, float b) {
  Place place;
  place.x_ = static_cast<double>(a) + static_cast<double>(b);
  return place;
}

inline Place minus(float a, float b) {
  Place place;
  place.x_ = static_cast<double>(a) - static_cast<double>(b);
  return place;
}

// A case's beam from its single-precision inputs, written as data:
//   BeamBuilder("L", in.L).pin(0).pin(in.L).uniform(0, in.L, in.w, "w")
//       .section(in.E, in.I).point("X", in.X)
class BeamBuilder {
 public:
  BeamBuilder(std::string_view length_name, Place length);

  BeamBuilder& pin(Place x, std::string_view name = "a support");
  BeamBuilder& fixed(Place x, std::string_view name = "a support");
  BeamBuilder& guided(Place x, std::string_view name = "a support");
  // A force P at x, downward positive.
  BeamBuilder& load(Place x, double P, std::string_view name);
  // A moment M at x, clockwise positive.
  BeamBuilder& moment(Place x, double M, std::string_view name);
  // w per unit length from x1 to x2, downward positive.
  BeamBuilder& uniform(Place x1, Place x2, double w, std::string_view name);
  // From w1 at x1 to w2 at x2, varying linearly.
  BeamBuilder& linear(Place x1, Place x2, double w1, double w2,
                      std::string_view name);
  BeamBuilder& section(double E, double I);
  // The beam goes on past its right end, unloaded, for a length that no
  // input gives.
  BeamBuilder& open_overhang();
  // The point that input `input` places at x.
  BeamBuilder& point(std::string_view input, Place x);

  // A chain of calls ends in this one conversion, which moves the beam out
  // of the builder rather than copying it: a builder gives its beam once.
  operator Beam() { return std::move(beam_); }

 private:
  Beam beam_;
};

// The values of the solution at one point.
struct Section {
  double shear;
  double moment;
  std::optional<double> slope;
  std::optional<double> deflection;
};

struct Extreme {
  double value;
  double x;
  // Where the value jumps at x, the side of x the extreme is reached on.
  Side side = Side::none;
  // The other places where the same value is reached, in order: a value
  // held along a stretch is reached at the stretch's start.
  std::vector<double> also = {};
};

struct Range {
  Extreme max;
  Extreme min;
};

struct Reaction {
  double x;
  double force;   // upward positive
  double moment;  // the bending moment in the beam at the support
};

// What a deflection ratio is taken over.
enum class RatioKind {
  span,      // a span between supports, by its length
  overhang,  // a free end, by twice its length
  guided,    // a span that ends at a guided end, by twice its length
  // an unloaded overhang of a length no input gives, by the slope at its
  // support: twice its length over its tip's deflection, whatever the length
  open_overhang,
};

// A deflection ratio: the governing length over the largest deflection in
// it.
struct DeflectionRatio {
  double ratio;
  double length;  // ft: the governing length (none for an open overhang)
  double x;       // where the largest deflection of that length is
  RatioKind kind = RatioKind::span;
  double from = 0.0;  // the span or overhang, ft
  double to = 0.0;
};

// The sizes of a beam's values, next to which a value within rounding of
// zero is zero: the loads' total force (kips), and the moment, slope and
// deflection (inches) such a force would give on the whole length.
struct Scales {
  double force;
  double moment;
  double slope;
  double deflection;
};

struct Solved;

class Solution {
 public:
  // Solves the beam; a beam that is not well formed (a length, E or I not
  // positive, a load or support off the beam, a value that is not finite) or
  // that its supports cannot hold has no solution. A position beyond an end
  // by no more than a millionth of the length (single-precision rounding)
  // is taken at that end, here and in at().
  static Solved solve(const Beam& beam);
  // The same, taking the beam over rather than copying it.
  static Solved solve(Beam&& beam);

  const Beam& beam() const { return beam_; }
  bool has_deflections() const { return beam_.E && beam_.I; }

  const std::vector<Reaction>& reactions() const { return reactions_; }
  Section at(double x) const;
  // The values just left of x (just right of it at the left end), which
  // differ from at(x) where a load or support makes them jump.
  Section left_of(double x) const;

  // Largest and smallest over the whole beam, found on each stretch between
  // supports and load points where the derivative is zero and at the
  // stretch's ends.
  const Range& shear_range() const { return shear_range_; }
  const Range& moment_range() const { return moment_range_; }
  const std::optional<Range>& deflection_range() const {
    return deflection_range_;
  }
  // The worst ratio of the spans and overhangs; none without deflections
  // or when nothing deflects.
  const std::optional<DeflectionRatio>& deflection_ratio() const {
    return deflection_ratio_;
  }

  // What the loads and reactions leave unbalanced: the sum of the forces,
  // and of their moments about x = 0 (ft-kips). Rounding level when sound.
  double force_residual() const { return force_residual_; }
  double moment_residual() const { return moment_residual_; }

  // The supports and load points in x order, with both ends of the beam.
  const std::vector<double>& breaks() const { return breaks_; }

  // Every value the solution gives that is within rounding of zero next to
  // these is given as zero.
  const Scales& scales() const { return scales_; }

 private:
  // The bending moment is a sum of terms c <x - a>^n / n!: a clockwise
  // moment (n = 0), an upward force (n = 1), the start of a uniform load
  // (n = 2, c = -w) or of a load rising along x (n = 3, c = -slope).
  struct Term {
    double c;
    double a;
    int n;
  };

  explicit Solution(Beam&& beam) : beam_(std::move(beam)) {}

  // The k-th integral of the moment (k = -1 the shear, 0 the moment, 1 EI
  // times the slope, 2 EI times the deflection upward) of `terms`, or of
  // all the terms, without the constants of integration, at x; `right`
  // says which side of a jump.
  static double integral(std::span<const Term> terms, int k, double x,
                         bool right);
  double integral(int k, double x, bool right) const;
  Section section(double x, bool right) const;
  double deflection(double x, bool right) const;
  // The moment and the deflection of at(x) alone, for the steps of solve
  // that need no more.
  double moment_at(double x) const;
  double deflection_at(double x) const;
  // The steps of solve: the loads as terms; the reactions and constants
  // from equilibrium and the support conditions (or why there are none);
  // what is left unbalanced; the supports and load points in order.
  void add_loads();
  std::string add_reactions();
  // The support conditions solved for the unknowns, the terms from
  // `first_unknown` on, with Eigen matrices of the type given.
  template <typename Matrix>
  std::string solve_conditions(std::size_t first_unknown);
  void find_residuals();
  void find_breaks();
  // The k-th integral on the stretch from p to the next break, as a
  // polynomial in t = x - p, lowest power first (with the slope's constant).
  std::array<double, 7> stretch_polynomial(int k, double p) const;
  void find_extremes();
  // From the candidates of the deflection's extremes, in x order.
  void find_ratio(const std::vector<Extreme>& deflections);

  Beam beam_;
  std::vector<Term> terms_;
  double slope0_ = 0.0;       // EI times the slope at x = 0 (upward)
  double deflection0_ = 0.0;  // EI times the deflection at x = 0 (upward)
  double stiffness_ = 1.0;    // EI in kip ft^2
  std::vector<Reaction> reactions_;
  std::vector<double> breaks_;
  Range shear_range_{};
  Range moment_range_{};
  std::optional<Range> deflection_range_;
  std::optional<DeflectionRatio> deflection_ratio_;
  double force_residual_ = 0.0;
  double moment_residual_ = 0.0;
  Scales scales_{};
  void find_scales();
};

// The solution of a beam, or the reason why there is none.
struct Solved {
  std::optional<Solution> solution;
  std::string error;
};

}  // namespace beamcalc
