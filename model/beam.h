// The general solution of one straight beam of constant EI (Euler-Bernoulli
// theory, double precision): any number of spans, supports that hold the
// deflection and the rotation rigidly or by springs, settlements and
// imposed rotations, internal hinges, point loads, applied moments and
// linearly varying distributed loads, determinate or not. It is a second
// model, independent of the case formulas: a case describes its beam, and
// the solution gives shear, moment, slope and deflection everywhere, the
// reactions and the true extremes.
//
// Units are those of the cases: x in ft, forces in kips, distributed loads
// in kips/ft, moments in ft-kips, E in psi, I in in^4; deflections and
// settlements are in inches and slopes and rotations in radians; a
// vertical spring is in kips/in and a rotational one in ft-kips/rad.
// Signs: loads act downward when positive; a reaction's force is upward
// positive; the shear at x is the sum of the forces left of x, upward
// positive; the bending moment is sagging positive; the deflection is
// downward positive and the slope is its rate of change along x, so that
// a positive slope (or rotation) turns the beam clockwise, down to the
// right; an applied moment, and the couple a support applies, is clockwise
// positive. Where a value jumps, the value at x is the one just right of x
// (just left of x at the beam's right end).
//
// The solution is exact for its model: the stiffness method with a node at
// each support and hinge, the loads inside a span taken by their exact
// fixed-end actions and an overhang by statics, one banded factorisation,
// then on each stretch between breaks (ends, supports, hinges, load
// points, ends of distributed loads) the polynomials of shear, moment,
// slope and deflection. Its cost grows linearly with the number of loads
// and of supports.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <initializer_list>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "model/polynomial.h"

namespace beamcalc {

// The classic ways a support holds the beam.
enum class SupportKind {
  pin,     // no deflection: a pin or a roller
  fixed,   // no deflection, no rotation
  guided,  // no rotation, free to deflect: no force
};

// How a support holds one of the beam's two movements at its place, the
// deflection or the rotation.
enum class Hold { free, rigid, spring };

struct Restraint {
  Hold hold = Hold::free;
  // A spring's stiffness: kips/in for the deflection, ft-kips/rad for the
  // rotation. The spring pushes back on the beam with k times the movement.
  double stiffness = 0.0;
  // The movement a rigid hold imposes: a settlement in inches, downward
  // positive; or a rotation in radians, clockwise positive (a fixed left end
  // turned by 0.001 makes the beam leave it going down 0.001 ft a foot).
  double imposed = 0.0;

  static Restraint free() { return {}; }
  static Restraint rigid(double imposed = 0.0) {
    return {Hold::rigid, 0.0, imposed};
  }
  static Restraint spring(double stiffness) {
    return {Hold::spring, stiffness, 0.0};
  }
};

// A support, with what places it in the inputs' terms for messages ("the
// left support"). A pin holds the deflection rigidly and leaves the
// rotation free; a fixed end holds both; a guided end holds the rotation
// and leaves the deflection free; an elastic support holds the deflection
// by a spring, a semi-rigid end the rotation.
struct Support {
  Support(double x, SupportKind kind, std::string name = {});
  Support(double x, Restraint deflection, Restraint rotation,
          std::string name = {});

  double x;
  Restraint deflection;
  Restraint rotation;
  std::string name;

  // Pin, fixed or guided when the support holds what one of them holds, by
  // rigid holds alone (with or without an imposed movement); none when it
  // has a spring.
  std::optional<SupportKind> kind() const;
};

// An internal hinge: the moment is zero at x and the slope may jump there.
// It joins two parts of the beam: one at an end, at a support that holds
// the rotation (rigidly or by a spring), or two at one place are refused,
// as is an applied moment on it.
struct Hinge {
  double x;
  std::string name = {};
};

// What a load is, as the building code's load combinations name it: dead,
// live, roof live, snow, rain or wind; none when not said. The solution
// itself does not look at it.
enum class LoadType : unsigned char { none, D, L, Lr, S, R, W };

// Each load carries, for messages, what places it in the inputs' terms
// ("P at a"), and its type.

// A force, downward positive.
struct PointLoad {
  double x;
  double force;
  std::string name = {};
  LoadType type = LoadType::none;
};

// An applied moment, clockwise positive. At the left end of a span a
// clockwise moment sags the beam; at the right end it hogs it.
struct AppliedMoment {
  double x;
  double moment;
  std::string name = {};
  LoadType type = LoadType::none;
};

// A load per unit length, downward positive, varying linearly from w1 at x1
// to w2 at x2.
struct DistributedLoad {
  double x1;
  double x2;
  double w1;
  double w2;
  std::string name = {};
  LoadType type = LoadType::none;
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
  std::vector<Hinge> hinges = {};
  std::vector<PointLoad> point_loads = {};
  std::vector<AppliedMoment> moments = {};
  std::vector<DistributedLoad> distributed_loads = {};
  // E and I, when the case asks them: without them there are no slopes or
  // deflections, and no springs or imposed movements.
  std::optional<double> E = {};
  std::optional<double> I = {};
  std::vector<NamedPoint> points = {};
  // The beam goes on past its right end, unloaded, for a length that no
  // input gives: its deflection ratio is rated by the slope there, which
  // is all such an overhang's ratio depends on.
  bool open_overhang = false;
};

// The loads of one load case on a structure prepared once, with the points
// asked about.
struct Loading {
  std::vector<PointLoad> point_loads = {};
  std::vector<AppliedMoment> moments = {};
  std::vector<DistributedLoad> distributed_loads = {};
  std::vector<NamedPoint> points = {};
};

// The x of the supports, hinges and of the loads' points and ends, in
// order.
std::vector<double> marked_points(const Beam& beam);

// A place on the beam: a value, such as one of a case's single-precision
// inputs, or the sum or difference of two of those, worked out exactly in
// double. (In float, L + a rounds to a multiple of L's last place, which
// can shorten an overhang a that is small beside L, or lose it.)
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

// A beam from its values (a case's single-precision inputs are taken
// exactly), written as data:
//   BeamBuilder("L", in.L).pin(0).pin(in.L).uniform(0, in.L, in.w, "w")
//       .section(in.E, in.I).point("X", in.X)
class BeamBuilder {
 public:
  BeamBuilder(std::string_view length_name, Place length);

  BeamBuilder& pin(Place x, std::string_view name = "a support");
  BeamBuilder& fixed(Place x, std::string_view name = "a support");
  BeamBuilder& guided(Place x, std::string_view name = "a support");
  // An elastic support: a spring of k kips/in holds the deflection.
  BeamBuilder& spring(Place x, double k, std::string_view name = "a support");
  // A semi-rigid support: no deflection, and a spring of k ft-kips/rad
  // holds the rotation.
  BeamBuilder& semi_rigid(Place x, double k,
                          std::string_view name = "a support");
  BeamBuilder& support(Place x, Restraint deflection, Restraint rotation,
                       std::string_view name = "a support");
  // The last support given settles by d inches (downward positive), or is
  // turned by an angle in radians (clockwise positive).
  BeamBuilder& settles(double d);
  BeamBuilder& turns(double angle);
  BeamBuilder& hinge(Place x, std::string_view name = "a hinge");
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

// Which side of x an extreme is on, where the value jumps at x.
enum class Side { none, left, right };

// A few positions in order: up to four held in place, more on the heap.
class Places {
 public:
  Places() = default;
  Places(std::initializer_list<double> xs) {
    for (double x : xs) push_back(x);
  }

  void push_back(double x) {
    if (size_ < held_.size()) {
      held_[size_++] = x;
      return;
    }
    if (size_ == held_.size()) more_.assign(held_.begin(), held_.end());
    more_.push_back(x);
    ++size_;
  }
  void clear() {
    more_.clear();
    size_ = 0;
  }
  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  const double* begin() const {
    return size_ > held_.size() ? more_.data() : held_.data();
  }
  const double* end() const { return begin() + size_; }
  double operator[](std::size_t i) const { return begin()[i]; }

  friend bool operator==(const Places& a, const Places& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end());
  }

 private:
  std::array<double, 4> held_{};
  std::vector<double> more_;
  std::size_t size_ = 0;
};

struct Extreme {
  double value;
  double x;
  // Left or right where the value jumps at x (a point load or a support for
  // the shear; an applied moment or a support's couple for the moment) and
  // the extreme is the value just left or just right of x; none where it
  // does not jump, and at the ends of the beam.
  Side side = Side::none;
  // The other places where the same value (within rounding) is reached, in
  // order. Along a stretch of constant value the place is its start.
  Places also = {};
};

struct Range {
  Extreme max;
  Extreme min;
};

struct Reaction {
  double x;
  double force;   // upward positive; a spring's is k times its deflection
  double moment;  // the bending moment in the beam at the support
  // The couple the support applies to the beam, clockwise positive: at a
  // fixed end the jump of the moment there; a rotational spring's is -k
  // times the rotation.
  double couple = 0.0;
};

// What a deflection ratio is taken over: a span between two supports that
// hold the deflection (rigidly or by a spring; a hinge does not end a
// span), a free overhang, or a span that ends at a guided end of the beam.
enum class RatioKind {
  span,
  overhang,
  guided,
  // an unloaded overhang of a length no input gives, by the slope at its
  // support: twice its length over its tip's deflection, whatever the length
  open_overhang,
};

// A deflection ratio: the governing length over the largest deflection in
// it. A span is taken at its length, its deflection measured from the chord
// joining its two ends' deflections. An overhang is taken at twice its
// length, its deflection measured from the deflection of the support it
// hangs from (the line of the slope there is not taken off: an unloaded
// overhang deflects its length times that slope). A span that ends at a
// guided end deflects there as half of a span twice as long whose middle
// that end is: it counts twice its length too, measured like an overhang.
struct DeflectionRatio {
  double ratio;
  double length;  // ft: the span, or twice the overhang or guided span
                  // (none for an open overhang)
  double x;       // where the largest deflection of that length is
  RatioKind kind = RatioKind::span;
  double from = 0.0;  // the ends of the span or overhang, from < to
  double to = 0.0;
};

// The sizes of the beam's values, from its loads, reactions, imposed
// movements and stiffness: a value within `relative` of its scale (about
// 1e-12, more where the solve's own error bound is larger) is rounding, and
// the solution gives it as exactly 0.
struct Scales {
  double force = 0.0;       // kips
  double moment = 0.0;      // ft-kips
  double slope = 0.0;       // rad (0 without E and I)
  double deflection = 0.0;  // inches (0 without E and I)
  double relative = 1e-12;
};

// A stretch between consecutive breaks: its shear (kips, degree 2 at most),
// moment (ft-kips, 3), slope (rad, 4) and deflection (inches, 5) as
// polynomials in t = x - from, x in ft; the slope and deflection are zero
// without E and I.
struct Stretch {
  double from;
  double to;
  Polynomial shear;
  Polynomial moment;
  Polynomial slope;
  Polynomial deflection;
};

struct Solved;
class Structure;
struct StiffnessModel;

class Solution {
 public:
  // Solves the beam; a beam that is not well formed (a length, E or I not
  // positive, a load, support or hinge off the beam, a value that is not
  // finite, a spring without E and I...) or that its supports cannot hold
  // has no solution, with the reason. A position beyond an end by no more
  // than a millionth of the length (single-precision rounding) is taken at
  // that end, here and in at().
  static Solved solve(const Beam& beam);
  // The same, taking the beam over rather than copying it.
  static Solved solve(Beam&& beam);
  // The same, into `result`: a solution it holds gives its storage to this
  // one, so that solving one beam after another allocates, once warm, only
  // for the beams themselves.
  static void solve(Beam&& beam, Solved& result);

  // A share of a combination: the solution times the factor.
  struct Part {
    double factor;
    const Solution* solution;
  };
  // The sum of the parts, solutions of one structure (the same length,
  // supports, hinges, E and I): its loads are theirs times their factors,
  // everywhere the same as solving them together, with its own extremes and
  // ratio. The imposed movements are part of each solution, and so scale
  // with its factor too.
  static Solved combined(std::span<const Part> parts);

  const Beam& beam() const { return beam_; }
  bool has_deflections() const { return beam_.E && beam_.I; }

  // One for each support, in the beam's order.
  const std::vector<Reaction>& reactions() const { return reactions_; }
  Section at(double x) const;
  // The values just left of x (just right of it at the left end), which
  // differ from at(x) where a load, support or hinge makes them jump.
  Section left_of(double x) const;

  // Largest and smallest over the whole beam, found on each stretch where
  // the derivative is zero and at the stretch's ends. Of equal values
  // (within rounding) the first keeps its place.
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
  // and of their moments about x = 0 (ft-kips, counter-clockwise), the
  // supports' couples and the springs' forces with them. Rounding level
  // when sound.
  double force_residual() const { return force_residual_; }
  double moment_residual() const { return moment_residual_; }

  // The ends, supports, hinges and load points in x order.
  const std::vector<double>& breaks() const { return breaks_; }
  // One for each pair of consecutive breaks, in order.
  const std::vector<Stretch>& stretches() const { return stretches_; }
  const Scales& scales() const { return scales_; }

 private:
  friend class Structure;
  friend struct StiffnessModel;

  // Made only here and by the structure, in place where it is kept.
  struct Key {
    explicit Key() = default;
  };

 public:
  Solution(Key, Beam&& beam) : beam_(std::move(beam)) {}
  Solution(Key, const Beam& beam) : beam_(beam) {}

 private:
  // Solves the beam of the solution made in `result`, or sets the reason
  // why there is none.
  static void solve_in_place(Solved& result);
  // The stretch that holds x, right of a break unless `left`.
  const Stretch& stretch_at(double x, bool left) const;
  Section section(const Stretch& stretch, double t) const;
  double zeroed(double value, double scale) const;
  // From the stretches, reactions and scales: rounding set to 0, the
  // extremes, the ratio and the residuals; the reason when a value is not
  // finite.
  std::string finish(bool combined);
  void find_extremes();
  void find_residuals();
  bool all_finite() const;

  Beam beam_;
  Scales scales_{};
  std::vector<Reaction> reactions_;
  std::vector<double> breaks_;
  std::vector<Stretch> stretches_;
  Range shear_range_{{0.0, 0.0}, {0.0, 0.0}};
  Range moment_range_{{0.0, 0.0}, {0.0, 0.0}};
  std::optional<Range> deflection_range_;
  std::optional<DeflectionRatio> deflection_ratio_;
  double force_residual_ = 0.0;
  double moment_residual_ = 0.0;
};

// The solution of a beam, or the reason why there is none.
struct Solved {
  std::optional<Solution> solution;
  std::string error;
};

struct Prepared;

// A beam's structure (length, supports, hinges, E and I) factorised once,
// to be solved for many loadings, each at the cost of its loads.
class Structure {
 public:
  // The structure of `beam`; its loads and points are not looked at. None,
  // with the reason, when it is not well formed or cannot hold a load.
  static Prepared prepare(const Beam& beam);

  // The structure as a beam without loads.
  const Beam& beam() const { return beam_; }
  // The same as Solution::solve of the structure with these loads.
  Solved solve(Loading loading) const;

 private:
  Structure() = default;

  Beam beam_;
  std::shared_ptr<const StiffnessModel> model_;
};

struct Prepared {
  std::optional<Structure> structure;
  std::string error;
};

}  // namespace beamcalc
