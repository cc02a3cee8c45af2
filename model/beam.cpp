#include "model/beam.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace beamcalc {

namespace {

// E in psi times I in in^4 is lb in^2: a thousandth of that is kip in^2,
// and a 144th of that kip ft^2, the stiffness for x in ft and loads in kips.
constexpr double stiffness_per_psi_in4 = 1.0 / (1000.0 * 144.0);
constexpr double inches_per_foot = 12.0;
constexpr double epsilon = std::numeric_limits<double>::epsilon();

// Two supports that hold the deflection closer than this part of the
// length make reactions of more than 1e9 times the loads, whose sums keep
// fewer digits than a result needs.
constexpr double nearest_supports = 1e-9;
// A pivot of the stiffness below this part of its diagonal is a motion
// the supports do not hold at all (rounding only); below the second, one
// they hold too weakly for the solve to keep its digits.
constexpr double mechanism_pivot = 64.0 * epsilon;
constexpr double weak_pivot = 1e-9;

// A few values held in place for a small beam, on the heap for a larger
// one, so that solving the beam of a case allocates only what it keeps.
// T is a plain type: its inline copies are not constructed.
template <typename T, std::size_t N>
class Buffer {
 public:
  Buffer() = default;
  Buffer(std::size_t n, const T& value) { assign(n, value); }
  // It points into itself: it stays where it was made.
  Buffer(const Buffer&) = delete;
  Buffer& operator=(const Buffer&) = delete;

  void assign(std::size_t n, const T& value) {
    size_ = n;
    if (n > N) {
      heap_.assign(n, value);
      data_ = heap_.data();
    } else {
      std::fill_n(inline_.begin(), n, value);
    }
  }
  void push_back(const T& value) {
    if (size_ < N) {
      inline_[size_++] = value;
      return;
    }
    if (size_ == N) heap_.assign(inline_.begin(), inline_.end());
    heap_.push_back(value);
    data_ = heap_.data();
    ++size_;
  }

  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  T* data() { return data_; }
  const T* data() const { return data_; }
  T& operator[](std::size_t i) { return data_[i]; }
  const T& operator[](std::size_t i) const { return data_[i]; }
  T* begin() { return data_; }
  T* end() { return data_ + size_; }
  const T* begin() const { return data_; }
  const T* end() const { return data_ + size_; }
  T& back() { return data_[size_ - 1]; }

 private:
  std::array<T, N> inline_;
  std::vector<T> heap_;
  T* data_ = inline_.data();
  std::size_t size_ = 0;
};

bool finite(double x) { return std::isfinite(x); }

// A position for a message: "12 ft".
std::string feet(double x) {
  char digits[32];
  const auto [end, error] = std::to_chars(digits, digits + sizeof digits, x,
                                          std::chars_format::general, 7);
  return std::string(digits, end) + " ft";
}

// Positions are worked out in single precision from the inputs (a + b,
// L + X1), so a point meant to be at an end can land a few units of the
// last place beyond it: such a point is at the end.
double onto_beam(double x, double length) {
  const double rounding = length * 1e-6;
  if (x < 0.0 && x >= -rounding) return 0.0;
  if (x > length && x <= length + rounding) return length;
  return x;
}

void place_loads(Beam& beam) {
  if (!finite(beam.length) || beam.length <= 0.0) return;
  const double L = beam.length;
  for (PointLoad& p : beam.point_loads) p.x = onto_beam(p.x, L);
  for (AppliedMoment& m : beam.moments) m.x = onto_beam(m.x, L);
  for (DistributedLoad& d : beam.distributed_loads) {
    d.x1 = onto_beam(d.x1, L);
    d.x2 = onto_beam(d.x2, L);
  }
  for (NamedPoint& p : beam.points) p.x = onto_beam(p.x, L);
}

void place_structure(Beam& beam) {
  if (!finite(beam.length) || beam.length <= 0.0) return;
  for (Support& s : beam.supports) s.x = onto_beam(s.x, beam.length);
  for (Hinge& h : beam.hinges) h.x = onto_beam(h.x, beam.length);
}

std::string off_beam(const Beam& beam, const std::string& name) {
  return name + " lies off the beam (0 to " + beam.length_name + ")";
}

// What a message calls a support or load: its name, or else what it is
// and where ("the load at 12 ft").
std::string called(const std::string& name, const char* what, double x) {
  return name.empty() ? std::string(what) + " at " + feet(x) : name;
}

std::string called_load(const std::string& name, double x) {
  return name.empty() ? "the load at " + feet(x) : "the load " + name;
}

bool on_beam(const Beam& beam, double x) {
  return finite(x) && x >= 0.0 && x <= beam.length;
}

bool holds_rotation(const Support& s) { return s.rotation.hold != Hold::free; }

// The reason the length, E, I, supports or hinges are not well formed, or
// empty.
std::string check_structure(const Beam& beam) {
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
  if (beam.supports.empty()) return "the beam has no support";
  for (const Support& s : beam.supports) {
    if (!on_beam(beam, s.x)) {
      return off_beam(beam, called(s.name, "the support", s.x));
    }
  }
  bool stiffness_matters = false;
  for (const Support& s : beam.supports) {
    // Written only for a message: a position's digits are dear.
    const auto where = [&] { return "the support at " + feet(s.x); };
    if (s.deflection.hold == Hold::free && s.rotation.hold == Hold::free) {
      return where() + " holds neither the deflection nor the rotation";
    }
    for (const Restraint* r : {&s.deflection, &s.rotation}) {
      const bool deflection = r == &s.deflection;
      if (r->hold == Hold::spring &&
          (!finite(r->stiffness) || r->stiffness <= 0.0)) {
        return "the " + std::string(deflection ? "" : "rotational ") +
               "spring of " + where() + " must have a positive stiffness";
      }
      if (!finite(r->imposed)) {
        return std::string(deflection ? "the settlement" : "the rotation") +
               " imposed at " + feet(s.x) + " is not finite";
      }
      // The theory is of small movements: a settlement past the beam's
      // length, or a turn past a radian, is no beam's, and its rounding
      // would swamp the loads' values.
      if (std::fabs(r->imposed) > (deflection ? L * 12.0 : 1.0)) {
        return std::string(deflection ? "the settlement" : "the rotation") +
               " imposed at " + feet(s.x) +
               (deflection ? " is more than the beam is long"
                           : " is more than a radian") +
               ": the solution is of small movements";
      }
      if (r->imposed != 0.0 && r->hold != Hold::rigid) {
        return where() + (deflection ? " can settle" : " can be turned") +
               " only where it holds the " +
               (deflection ? "deflection" : "rotation") + " rigidly";
      }
      if (r->hold == Hold::spring || r->imposed != 0.0) {
        stiffness_matters = true;
      }
    }
  }
  for (const Hinge& h : beam.hinges) {
    if (!on_beam(beam, h.x)) {
      return off_beam(beam, h.name.empty() ? "a hinge" : h.name);
    }
    if (h.x == 0.0 || h.x == L) {
      return "the hinge at " + feet(h.x) +
             " is at an end of the beam: a hinge joins two parts";
    }
  }
  if (stiffness_matters && !(beam.E && beam.I)) {
    return "E and I are needed: the springs and imposed movements of this "
           "beam make its reactions depend on its stiffness";
  }
  return {};
}

// The reason the loads or points are not well formed, or empty.
std::string check_loads(const Beam& beam) {
  for (const PointLoad& p : beam.point_loads) {
    if (!on_beam(beam, p.x)) return off_beam(beam, called_load(p.name, p.x));
    if (!finite(p.force)) return called_load(p.name, p.x) + " is not finite";
  }
  for (const AppliedMoment& m : beam.moments) {
    const std::string moment =
        m.name.empty() ? "the moment at " + feet(m.x) : "the moment " + m.name;
    if (!on_beam(beam, m.x)) return off_beam(beam, moment);
    if (!finite(m.moment)) return moment + " is not finite";
  }
  for (const DistributedLoad& d : beam.distributed_loads) {
    if (!on_beam(beam, d.x1) || !on_beam(beam, d.x2) || d.x1 > d.x2) {
      return off_beam(beam, d.name.empty() ? "the load from " + feet(d.x1) +
                                                 " to " + feet(d.x2)
                                           : "the load " + d.name);
    }
    if (!finite(d.w1) || !finite(d.w2)) {
      return called_load(d.name, d.x1) + " is not finite";
    }
  }
  for (const NamedPoint& p : beam.points) {
    if (!on_beam(beam, p.x)) return off_beam(beam, p.input);
  }
  return {};
}

// Adds the x of the supports, hinges and of the loads' points and ends to
// xs, and puts them all in order without repeats.
void add_marked_points(const Beam& beam, std::vector<double>& xs) {
  xs.reserve(xs.size() + beam.supports.size() + beam.hinges.size() +
             beam.point_loads.size() + beam.moments.size() +
             2 * beam.distributed_loads.size());
  for (const Support& support : beam.supports) xs.push_back(support.x);
  for (const Hinge& hinge : beam.hinges) xs.push_back(hinge.x);
  for (const PointLoad& p : beam.point_loads) xs.push_back(p.x);
  for (const AppliedMoment& m : beam.moments) xs.push_back(m.x);
  for (const DistributedLoad& d : beam.distributed_loads) {
    xs.push_back(d.x1);
    xs.push_back(d.x2);
  }
  std::sort(xs.begin(), xs.end());
  xs.erase(std::unique(xs.begin(), xs.end()), xs.end());
}

// A load where it acts along the beam: a force, a couple, the start or end
// of a distributed load (its w there and its rate along x), or a mark
// where a distributed load of no length stands, which puts nothing on the
// beam but is a break.
struct Event {
  enum Kind : unsigned char { force, couple, start, end, mark };
  double x;
  Kind kind;
  double value;
  double rate;
};

// The loads as events, in units of `unit` kips.
template <std::size_t N>
void add_events(const Beam& beam, double unit, Buffer<Event, N>& events) {
  for (const PointLoad& p : beam.point_loads) {
    events.push_back({p.x, Event::force, p.force / unit, 0.0});
  }
  for (const AppliedMoment& m : beam.moments) {
    events.push_back({m.x, Event::couple, m.moment / unit, 0.0});
  }
  for (const DistributedLoad& d : beam.distributed_loads) {
    if (d.x2 == d.x1) {
      events.push_back({d.x1, Event::mark, 0.0, 0.0});
      continue;
    }
    const double w1 = d.w1 / unit;
    const double w2 = d.w2 / unit;
    const double rate = (w2 - w1) / (d.x2 - d.x1);
    events.push_back({d.x1, Event::start, w1, rate});
    events.push_back({d.x2, Event::end, w2, rate});
  }
  const auto by_x = [](const Event& a, const Event& b) { return a.x < b.x; };
  if (!std::is_sorted(events.begin(), events.end(), by_x)) {
    std::sort(events.begin(), events.end(), by_x);
  }
}

// One of a node's movements: an unknown of the stiffness, or held rigidly
// at a value.
constexpr std::size_t held = static_cast<std::size_t>(-1);

struct Freedom {
  std::size_t index;  // the unknown's number, or `held`
  double imposed;     // held: the movement (ft or rad)
  double spring;      // a spring's stiffness, dimensionless
};

// A node of the stiffness: a support or a hinge. A hinge has a
// rotation on each side; elsewhere the two are one.
struct Node {
  double x;
  std::size_t support;  // in the beam's supports, or `held` for none
  bool hinge;
  Freedom v;
  Freedom left;
  Freedom right;
};

// The stiffness of a span of dimensionless length l (EI = 1) for its
// movements: deflection and rotation at its left end, then at its right.
std::array<std::array<double, 4>, 4> element_stiffness(double l) {
  const double k = 1.0 / l;
  const double a = 12.0 * k * k * k, b = 6.0 * k * k, c = 4.0 * k, d = 2.0 * k;
  return {{{a, b, -a, b}, {b, c, -b, d}, {-a, -b, a, -b}, {b, d, -b, c}}};
}

// The work of a load on the four movements of a span of length l, at xi
// (0 to 1) along it: the cubic shapes that are the span's exact
// deflections for a unit movement of one end, and their slopes for a
// couple. These equivalent loads are the fixed-end actions with their signs
// changed.
std::array<double, 4> shapes(double xi, double l) {
  const double r = 1.0 - xi;
  return {r * r * (1.0 + 2.0 * xi), l * xi * r * r, xi * xi * (3.0 - 2.0 * xi),
          -l * xi * xi * r};
}

std::array<double, 4> shape_slopes(double xi, double l) {
  const double r = 1.0 - xi;
  return {-6.0 * xi * r / l, r * (1.0 - 3.0 * xi), 6.0 * xi * r / l,
          xi * (3.0 * xi - 2.0)};
}

// Walks the loads along the beam, station by station (the nodes and the
// free ends): at each station the events there; then along the part to the
// next station each piece between breaks, with the distributed load on it
// (w at its start and its rate), and the events at the end of each piece
// inside the part.
template <typename AtStation, typename Piece, typename Inside>
void walk(std::span<const double> stations, std::span<const Event> events,
          AtStation at_station, Piece piece, Inside inside) {
  std::size_t k = 0;
  double w = 0.0;
  double rate = 0.0;
  std::size_t active = 0;
  const auto take = [&](const Event& e) {
    if (e.kind == Event::start) {
      w += e.value;
      rate += e.rate;
      ++active;
    } else if (e.kind == Event::end) {
      w -= e.value;
      rate -= e.rate;
      // No load left: not the rounding of the sums.
      if (--active == 0) w = rate = 0.0;
    }
  };
  for (std::size_t n = 0; n < stations.size(); ++n) {
    const double x = stations[n];
    for (; k < events.size() && events[k].x <= x; ++k) {
      take(events[k]);
      at_station(n, events[k]);
    }
    if (n + 1 == stations.size()) break;
    const double end = stations[n + 1];
    double p = x;
    while (true) {
      const double q =
          k < events.size() && events[k].x < end ? events[k].x : end;
      if (q > p) {
        piece(n, p, q, w, rate);
        w += rate * (q - p);
        p = q;
      }
      if (q == end) break;
      for (; k < events.size() && events[k].x == q; ++k) {
        take(events[k]);
        inside(n, events[k]);
      }
    }
  }
}

// The motion of a mechanism, told in words.
std::string free_motion(std::span<const Node> nodes, std::span<const double> z,
                        const Beam& beam) {
  const auto value = [&](const Freedom& f) {
    return f.index != held && f.index < z.size() ? z[f.index] : 0.0;
  };
  double largest = 0.0;
  for (const Node& n : nodes) {
    largest = std::max({largest, std::fabs(value(n.v)),
                        std::fabs(value(n.left)), std::fabs(value(n.right))});
  }
  const std::string general =
      "the supports cannot hold the beam: it is free to move";
  if (!(largest > 0.0) || !finite(largest)) return general;
  // A motion that moves a spring is held, by a spring too soft beside the
  // beam's stiffness for the solve to count it.
  for (const Node& n : nodes) {
    for (const Freedom* f : {&n.v, &n.left, &n.right}) {
      if (f->spring > 0.0 && std::fabs(value(*f)) > 1e-6 * largest) {
        return "the supports hold the beam too weakly to solve it reliably: "
               "a spring is too soft beside the beam's stiffness";
      }
    }
  }
  std::vector<double> folds;
  for (const Node& n : nodes) {
    if (n.hinge && std::fabs(value(n.left) - value(n.right)) > 1e-6 * largest) {
      folds.push_back(n.x);
    }
  }
  if (!folds.empty()) {
    std::string where;
    for (std::size_t i = 0; i < folds.size(); ++i) {
      if (i > 0) where += i + 1 == folds.size() ? " and " : ", ";
      where += feet(folds[i]);
    }
    return "the supports cannot hold the beam: it folds at the hinge" +
           std::string(folds.size() > 1 ? "s" : "") + " at " + where;
  }
  // No fold: the beam moves as one body, v = turn (x - pivot), in the
  // stiffness' dimensionless lengths.
  const double turn = value(nodes[0].right);
  if (std::fabs(turn) <= 1e-6 * largest) return general;
  const double L = beam.length;
  const double pivot = nodes[0].x / L - value(nodes[0].v) / turn;
  for (const Node& n : nodes) {
    if (n.support != held && std::fabs(n.x / L - pivot) <= 1e-6) {
      return "the supports cannot hold the beam: it can turn about the "
             "support at " +
             feet(n.x);
    }
  }
  return general;
}

}  // namespace

// The stiffness of a beam's structure, factorised: the nodes and their
// movements, and the banded L D L^T factors of the stiffness of the
// unknown movements. Lengths are in units of the beam's length and EI is
// 1, so that neither a long beam nor a short one looks singular.
struct StiffnessModel {
  double length = 1.0;     // ft
  double stiffness = 1.0;  // EI in kip ft^2, 1 without E and I
  bool deflects = false;
  Buffer<Node, 8> nodes;
  // The nodes' x with the ends of the beam where they are free, and
  // whether they are.
  Buffer<double, 10> stations;
  bool left_free = false;
  bool right_free = false;
  std::size_t unknowns = 0;
  bool imposes = false;  // a movement held rigidly at a value not 0
  std::size_t band = 0;  // how far below the diagonal the stiffness reaches
  // Row i holds D(i), then L(i, i - 1) ... L(i, i - band).
  Buffer<double, 40> factors;
  double growth = 1.0;  // the largest of a diagonal over its pivot

  // The reason the structure cannot be solved, or empty.
  std::string build(const Beam& beam);
  // Solves the stiffness for the solution's loads: the reason when it cannot.
  std::string solve(Solution& s) const;

 private:
  double& at(std::size_t row, std::size_t column) {
    return factors[row * (band + 1) + (row - column)];
  }
  double at(std::size_t row, std::size_t column) const {
    return factors[row * (band + 1) + (row - column)];
  }
  std::array<std::size_t, 4> movements(std::size_t element) const {
    const Node& a = nodes[element];
    const Node& b = nodes[element + 1];
    return {a.v.index, a.right.index, b.v.index, b.left.index};
  }
  std::array<const Freedom*, 4> freedoms(std::size_t element) const {
    const Node& a = nodes[element];
    const Node& b = nodes[element + 1];
    return {&a.v, &a.right, &b.v, &b.left};
  }
  std::string factorise(const Beam& beam);
  template <typename Vector>
  void substitute(Vector& x) const;
};

std::string StiffnessModel::build(const Beam& beam) {
  length = beam.length;
  deflects = beam.E && beam.I;
  if (deflects) stiffness = *beam.E * *beam.I * stiffness_per_psi_in4;
  // A deflection goes with the cube of the length: where that is not a
  // double of full precision, neither is any deflection of the beam.
  const double cube = length * length * length;
  if (!finite(stiffness) || !(stiffness > 0.0) || !finite(cube) ||
      cube < std::numeric_limits<double>::min()) {
    return "the beam cannot be solved for these inputs";
  }
  const Node blank{
      0.0, held, false, {held, 0.0, 0.0}, {held, 0.0, 0.0}, {held, 0.0, 0.0}};
  {
    Buffer<double, 8> xs;
    for (const Support& s : beam.supports) xs.push_back(s.x);
    for (const Hinge& h : beam.hinges) xs.push_back(h.x);
    std::sort(xs.begin(), xs.end());
    for (double x : xs) {
      if (nodes.empty() || x != nodes.back().x) {
        nodes.push_back(blank);
        nodes.back().x = x;
      }
    }
  }
  // A free end is no node: the overhang to it is determinate, and its
  // actions on the support it hangs from come from statics, exactly, where
  // a short overhang's stiffness would leave them to the rounding of large
  // terms.
  left_free = nodes[0].x > 0.0;
  right_free = nodes.back().x < length;
  if (left_free) stations.push_back(0.0);
  for (const Node& n : nodes) stations.push_back(n.x);
  if (right_free) stations.push_back(length);
  const auto node_at = [&](double x) -> Node& {
    return *std::lower_bound(
        nodes.begin(), nodes.end(), x,
        [](const Node& n, double value) { return n.x < value; });
  };
  for (std::size_t i = 0; i < beam.supports.size(); ++i) {
    Node& n = node_at(beam.supports[i].x);
    if (n.support != held) return "two supports at " + feet(n.x);
    n.support = i;
  }
  for (const Hinge& h : beam.hinges) {
    Node& n = node_at(h.x);
    if (n.hinge) return "two hinges at " + feet(n.x);
    if (n.support != held && holds_rotation(beam.supports[n.support])) {
      return "the hinge at " + feet(n.x) +
             " is at a support that holds the rotation";
    }
    n.hinge = true;
  }
  double previous = -1.0;
  for (const Node& n : nodes) {
    if (n.support == held) continue;
    if (beam.supports[n.support].deflection.hold != Hold::rigid) continue;
    if (previous >= 0.0 && n.x - previous <= nearest_supports * length) {
      return "the supports are too nearly at one place to solve the beam "
             "reliably";
    }
    previous = n.x;
  }

  // The unknowns in x order, so that the stiffness is banded. A spring's
  // stiffness is made dimensionless with EI and the length, as the
  // stiffness of a span is.
  const double L3 = length * length * length;
  const auto freedom = [&](const Restraint* r, bool deflection) {
    Freedom f{unknowns, 0.0, 0.0};
    if (r != nullptr && r->hold == Hold::rigid) {
      f.index = held;
      f.imposed = deflection ? r->imposed / inches_per_foot : r->imposed;
      imposes = imposes || f.imposed != 0.0;
      return f;
    }
    if (r != nullptr && r->hold == Hold::spring) {
      f.spring = deflection ? r->stiffness * inches_per_foot * L3 / stiffness
                            : r->stiffness * length / stiffness;
    }
    ++unknowns;
    return f;
  };
  for (Node& n : nodes) {
    const Support* s = n.support != held ? &beam.supports[n.support] : nullptr;
    n.v = freedom(s != nullptr ? &s->deflection : nullptr, true);
    n.left = freedom(s != nullptr ? &s->rotation : nullptr, false);
    n.right = n.hinge ? freedom(nullptr, false) : n.left;
  }
  for (std::size_t e = 0; e + 1 < nodes.size(); ++e) {
    std::size_t lo = held, hi = 0;
    for (std::size_t i : movements(e)) {
      if (i == held) continue;
      lo = std::min(lo, i);
      hi = std::max(hi, i);
    }
    if (lo != held) band = std::max(band, hi - lo);
  }
  return factorise(beam);
}

std::string StiffnessModel::factorise(const Beam& beam) {
  factors.assign(unknowns * (band + 1), 0.0);
  for (std::size_t e = 0; e + 1 < nodes.size(); ++e) {
    const auto K = element_stiffness((nodes[e + 1].x - nodes[e].x) / length);
    const auto index = movements(e);
    for (std::size_t r = 0; r < 4; ++r) {
      for (std::size_t c = 0; c < 4; ++c) {
        if (index[r] == held || index[c] == held || index[c] > index[r]) {
          continue;
        }
        at(index[r], index[c]) += K[r][c];
      }
    }
  }
  for (const Node& n : nodes) {
    for (const Freedom* f : {&n.v, &n.left, &n.right}) {
      if (f->index != held && f->spring > 0.0 && (f != &n.right || n.hinge)) {
        at(f->index, f->index) += f->spring;
      }
    }
  }
  // L D L^T, row by row: the stiffness of a beam that its supports hold is
  // positive definite, so no pivoting is needed, and a pivot that vanishes
  // next to its diagonal is a motion of the beam the supports do not stop.
  std::array<double, 8> t{};
  for (std::size_t i = 0; i < unknowns; ++i) {
    const std::size_t first = i > band ? i - band : 0;
    for (std::size_t j = first; j < i; ++j) {
      double sum = at(i, j);
      const std::size_t from = std::max(first, j > band ? j - band : 0);
      for (std::size_t k = from; k < j; ++k) sum -= t[k - first] * at(j, k);
      t[j - first] = sum;
    }
    const double diagonal = at(i, i);
    double pivot = diagonal;
    for (std::size_t j = first; j < i; ++j) {
      const double l = t[j - first] / at(j, j);
      at(i, j) = l;
      pivot -= t[j - first] * l;
    }
    if (!finite(pivot) || !finite(diagonal)) {
      return "the beam cannot be solved for these inputs";
    }
    if (!(pivot > mechanism_pivot * diagonal)) {
      // The motion: L^T z = e_i over the unknowns so far, the rest held.
      std::vector<double> z(i + 1, 0.0);
      z[i] = 1.0;
      for (std::size_t j = i; j-- > 0;) {
        double sum = 0.0;
        for (std::size_t k = j + 1; k <= std::min(i, j + band); ++k) {
          sum += at(k, j) * z[k];
        }
        z[j] = -sum;
      }
      return free_motion({nodes.begin(), nodes.end()}, z, beam);
    }
    if (pivot < weak_pivot * diagonal) {
      return "the supports hold the beam too weakly to solve it reliably";
    }
    at(i, i) = pivot;
    growth = std::max(growth, diagonal / pivot);
  }
  return {};
}

template <typename Vector>
void StiffnessModel::substitute(Vector& x) const {
  for (std::size_t i = 0; i < unknowns; ++i) {
    const std::size_t first = i > band ? i - band : 0;
    double sum = x[i];
    for (std::size_t j = first; j < i; ++j) sum -= at(i, j) * x[j];
    x[i] = sum;
  }
  for (std::size_t i = 0; i < unknowns; ++i) x[i] /= at(i, i);
  for (std::size_t i = unknowns; i-- > 0;) {
    double sum = x[i];
    for (std::size_t k = i + 1; k <= std::min(unknowns - 1, i + band); ++k) {
      sum -= at(k, i) * x[k];
    }
    x[i] = sum;
  }
}

std::string StiffnessModel::solve(Solution& s) const {
  const Beam& beam = s.beam_;
  const double ell = length;
  const double EI = stiffness;
  const std::size_t elements = nodes.size() - 1;
  const std::size_t parts = stations.size() - 1;
  const std::size_t last_node = nodes.size() - 1;
  const std::span<const double> station_list(stations.begin(), stations.end());
  const auto cannot = [] {
    return std::string("the beam cannot be solved for these inputs");
  };
  // Part k runs from station k to k + 1: an overhang at a free end, else
  // the span of the stiffness from node k - lead.
  const std::size_t lead = left_free ? 1 : 0;
  const auto is_left_overhang = [&](std::size_t k) {
    return left_free && k == 0;
  };
  const auto is_right_overhang = [&](std::size_t k) {
    return right_free && k + 1 == parts;
  };
  const auto element_of = [&](std::size_t k) {
    return is_left_overhang(k) || is_right_overhang(k) ? held : k - lead;
  };
  const auto node_of = [&](std::size_t station) {
    if (left_free && station == 0) return held;
    if (right_free && station == parts) return held;
    return station - lead;
  };

  for (const AppliedMoment& m : beam.moments) {
    const auto n =
        std::lower_bound(nodes.begin(), nodes.end(), m.x,
                         [](const Node& node, double x) { return node.x < x; });
    if (n != nodes.end() && n->x == m.x && n->hinge) {
      return (m.name.empty() ? std::string("the moment")
                             : "the moment " + m.name) +
             " is at the hinge at " + feet(m.x) + ", which cannot carry it";
    }
  }
  // The unit of force inside: the power of two nearest the size of the
  // loads (an imposed movement counts as the force it would take to make),
  // so that neither denormal loads nor huge ones leave the doubles' range,
  // and scaling by it is exact.
  double size = 0.0;
  double raw = 0.0;  // the same without lengths, should they underflow it
  const auto count = [&](double value, double per) {
    size = std::max(size, std::fabs(value) / per);
    raw = std::max(raw, std::fabs(value));
  };
  for (const PointLoad& p : beam.point_loads) count(p.force, 1.0);
  for (const AppliedMoment& m : beam.moments) count(m.moment, ell);
  for (const DistributedLoad& d : beam.distributed_loads) {
    // A load of no length puts nothing on the beam, whatever its w.
    if (d.x2 == d.x1) continue;
    count(std::max(std::fabs(d.w1), std::fabs(d.w2)), 1.0 / (d.x2 - d.x1));
  }
  for (const Node& n : nodes) {
    count(n.v.imposed * EI, ell * ell * ell);
    count(n.left.imposed * EI, ell * ell);
  }
  if (size == 0.0) size = raw;
  if (!finite(size)) return cannot();
  // Loads of ordinary sizes need no unit: 1 kip.
  double F = 1.0;
  if (size > 0.0 && (size < 0x1p-300 || size > 0x1p300)) {
    int exponent = 0;
    std::frexp(size, &exponent);
    // 2^(e-1) <= size < 2^e: the lower, which the largest double has too.
    F = std::ldexp(1.0, exponent - 1);
  }
  // From the dimensionless movements to ft and radians, in units of F.
  const double to_feet = ell * ell * ell / EI;
  const double to_radians = ell * ell / EI;

  Buffer<Event, 16> events;
  add_events(beam, F, events);
  const std::span<const Event> event_list(events.begin(), events.end());

  // The loads on the nodes, the equivalent loads of each span (F and
  // ft F) and the size of the loads on each part; an overhang's shear
  // and moment at its support, and at the free left end.
  Buffer<double, 8> node_force(nodes.size(), 0.0);
  Buffer<double, 8> node_couple(nodes.size(), 0.0);
  Buffer<std::array<double, 4>, 8> equivalent(elements, {0.0, 0.0, 0.0, 0.0});
  Buffer<double, 10> part_force(parts, 0.0);
  Buffer<double, 10> part_couple(parts, 0.0);
  Buffer<std::size_t, 10> part_pieces(parts, 0);
  double left_shear = 0.0, left_moment = 0.0;    // just left of its support
  double end_shear = 0.0, end_moment = 0.0;      // just right of x = 0
  double right_shear = 0.0, right_moment = 0.0;  // just right of its support
  const double left_root = left_free ? stations[1] : 0.0;
  const double right_root = right_free ? stations[parts - 1] : 0.0;
  // A force or couple on an overhang, by statics.
  const auto on_overhang = [&](std::size_t k, const Event& e) {
    if (is_left_overhang(k)) {
      if (e.kind == Event::force) {
        left_shear -= e.value;
        left_moment -= e.value * (left_root - e.x);
      } else if (e.kind == Event::couple) {
        left_moment += e.value;
      }
    } else {
      if (e.kind == Event::force) {
        right_shear += e.value;
        right_moment -= e.value * (e.x - right_root);
      } else if (e.kind == Event::couple) {
        right_moment -= e.value;
      }
    }
    if (e.kind == Event::force) {
      part_force[k] = std::max(part_force[k], std::fabs(e.value));
    } else if (e.kind == Event::couple) {
      part_couple[k] = std::max(part_couple[k], std::fabs(e.value));
    }
  };
  s.breaks_.reserve(stations.size() + events.size());
  const auto add = [](std::array<double, 4>& to, const std::array<double, 4>& n,
                      double times) {
    for (std::size_t i = 0; i < 4; ++i) to[i] += n[i] * times;
  };
  walk(
      station_list, event_list,
      [&](std::size_t k, const Event& e) {
        const std::size_t n = node_of(k);
        if (n != held) {
          if (e.kind == Event::force) node_force[n] += e.value;
          if (e.kind == Event::couple) node_couple[n] += e.value;
        } else if (k == 0) {
          on_overhang(0, e);
          if (e.kind == Event::force) end_shear -= e.value;
          if (e.kind == Event::couple) end_moment += e.value;
        } else {
          on_overhang(parts - 1, e);
        }
      },
      [&](std::size_t k, double p, double q, double w, double rate) {
        s.breaks_.push_back(p);
        ++part_pieces[k];
        if (w == 0.0 && rate == 0.0) return;
        const double h = q - p;
        part_force[k] = std::max(
            part_force[k], std::max(std::fabs(w), std::fabs(w + rate * h)) * h);
        const double total = w * h + rate * h * h / 2.0;
        if (is_left_overhang(k)) {
          // The load's moment about the support, from its two parts.
          const double D = left_root - p;
          left_shear -= total;
          left_moment -= total * D - w * h * h / 2.0 - rate * h * h * h / 3.0;
          return;
        }
        if (is_right_overhang(k)) {
          const double D = p - right_root;
          right_shear += total;
          right_moment -= total * D + w * h * h / 2.0 + rate * h * h * h / 3.0;
          return;
        }
        // Gauss' three points integrate the cubic shape times the linear
        // load exactly.
        static constexpr double points[] = {-0.7745966692414834, 0.0,
                                            0.7745966692414834};
        static constexpr double weights[] = {5.0 / 9.0, 8.0 / 9.0, 5.0 / 9.0};
        const std::size_t e = element_of(k);
        const double xa = nodes[e].x;
        const double l = nodes[e + 1].x - xa;
        const double half = h * 0.5;
        for (std::size_t g = 0; g < 3; ++g) {
          const double t = half * (1.0 + points[g]);
          add(equivalent[e], shapes((p + t - xa) / l, l),
              half * weights[g] * (w + rate * t));
        }
      },
      [&](std::size_t k, const Event& e) {
        const std::size_t el = element_of(k);
        if (el == held) {
          on_overhang(k, e);
          return;
        }
        const double xa = nodes[el].x;
        const double l = nodes[el + 1].x - xa;
        if (e.kind == Event::force) {
          add(equivalent[el], shapes((e.x - xa) / l, l), e.value);
          part_force[k] = std::max(part_force[k], std::fabs(e.value));
        } else if (e.kind == Event::couple) {
          add(equivalent[el], shape_slopes((e.x - xa) / l, l), e.value);
          part_couple[k] = std::max(part_couple[k], std::fabs(e.value));
        }
      });
  s.breaks_.push_back(beam.length);
  // An overhang hangs its loads on its support: the force and couple that
  // hold it there, turned round.
  if (left_free) {
    node_force[0] -= left_shear;
    node_couple[0] += left_moment;
  }
  if (right_free) {
    node_force[last_node] += right_shear;
    node_couple[last_node] -= right_moment;
  }

  // The dimensionless movements: the unknowns from the banded factors, the
  // held ones as imposed.
  Buffer<double, 24> u(unknowns, 0.0);
  for (std::size_t n = 0; n < nodes.size(); ++n) {
    const Node& node = nodes[n];
    if (node.v.index != held) u[node.v.index] += node_force[n];
    if (node.left.index != held) {
      u[node.left.index] += node_couple[n] / ell;
    }
  }
  const auto movement = [&](const Freedom& f, bool deflection) {
    if (f.index != held) return u[f.index];
    return f.imposed / F / (deflection ? to_feet : to_radians);
  };
  // A movement in ft or radians, in units of F.
  const auto physical = [&](const Freedom& f, bool deflection) {
    if (f.index == held) return f.imposed / F;
    return u[f.index] * (deflection ? to_feet : to_radians);
  };
  for (std::size_t e = 0; e < elements; ++e) {
    const auto index = movements(e);
    const auto K = element_stiffness((nodes[e + 1].x - nodes[e].x) / ell);
    const auto free = freedoms(e);
    for (std::size_t r = 0; r < 4; ++r) {
      if (index[r] == held) continue;
      u[index[r]] += equivalent[e][r] / (r % 2 == 0 ? 1.0 : ell);
      if (!imposes) continue;
      for (std::size_t c = 0; c < 4; ++c) {
        if (index[c] != held || free[c]->imposed == 0.0) continue;
        u[index[r]] -= K[r][c] * movement(*free[c], c % 2 == 0);
      }
    }
  }
  substitute(u);
  for (double value : u) {
    if (!finite(value)) return cannot();
  }

  // The actions at the ends of each span (F and ft F, downward and
  // clockwise on the span), from its movements and its equivalent loads.
  Buffer<std::array<double, 4>, 8> ends(elements, {0.0, 0.0, 0.0, 0.0});
  for (std::size_t e = 0; e < elements; ++e) {
    const auto K = element_stiffness((nodes[e + 1].x - nodes[e].x) / ell);
    const auto free = freedoms(e);
    std::array<double, 4> d{};
    for (std::size_t c = 0; c < 4; ++c) d[c] = movement(*free[c], c % 2 == 0);
    for (std::size_t r = 0; r < 4; ++r) {
      double sum = 0.0;
      for (std::size_t c = 0; c < 4; ++c) sum += K[r][c] * d[c];
      ends[e][r] = sum * (r % 2 == 0 ? 1.0 : ell) - equivalent[e][r];
    }
  }

  // The reactions: what the node takes from its spans and loads, or a
  // spring's k times its movement.
  s.reactions_.reserve(beam.supports.size());
  for (const Support& support : beam.supports) {
    s.reactions_.push_back({support.x, 0.0, 0.0, 0.0});
  }
  for (std::size_t n = 0; n < nodes.size(); ++n) {
    const Node& node = nodes[n];
    if (node.support == held) continue;
    const Support& support = beam.supports[node.support];
    Reaction& r = s.reactions_[node.support];
    const double on_left = n > 0 ? ends[n - 1][2] : 0.0;
    const double on_right = n < elements ? ends[n][0] : 0.0;
    const double turn_left = n > 0 ? ends[n - 1][3] : 0.0;
    const double turn_right = n < elements ? ends[n][1] : 0.0;
    if (support.deflection.hold == Hold::rigid) {
      r.force = node_force[n] - on_left - on_right;
    } else if (support.deflection.hold == Hold::spring) {
      r.force = support.deflection.stiffness * inches_per_foot *
                physical(node.v, true);
    }
    if (support.rotation.hold == Hold::rigid) {
      r.couple = turn_left + turn_right - node_couple[n];
    } else if (support.rotation.hold == Hold::spring) {
      r.couple = -support.rotation.stiffness * physical(node.left, false);
    }
  }

  // The scales: the sizes of the loads, the parts' end actions, the
  // reactions and the movements, and what they make over a part.
  Scales& scales = s.scales_;
  std::size_t most_pieces = 0;
  for (std::size_t k = 0; k < parts; ++k) {
    const double l = stations[k + 1] - stations[k];
    double force = part_force[k];
    double moment = part_couple[k];
    std::array<const Node*, 2> ends_of{nullptr, nullptr};
    if (const std::size_t e = element_of(k); e != held) {
      force = std::max({force, std::fabs(ends[e][0]), std::fabs(ends[e][2])});
      moment = std::max({moment, std::fabs(ends[e][1]), std::fabs(ends[e][3])});
      ends_of = {&nodes[e], &nodes[e + 1]};
    } else if (is_left_overhang(k)) {
      force = std::max({force, std::fabs(left_shear), std::fabs(end_shear)});
      moment =
          std::max({moment, std::fabs(left_moment), std::fabs(end_moment)});
      ends_of = {&nodes[0], nullptr};
    } else {
      force = std::max(force, std::fabs(right_shear));
      moment = std::max(moment, std::fabs(right_moment));
      ends_of = {&nodes[last_node], nullptr};
    }
    for (const std::size_t station : {k, k + 1}) {
      if (const std::size_t n = node_of(station); n != held) {
        force = std::max(force, std::fabs(node_force[n]));
        moment = std::max(moment, std::fabs(node_couple[n]));
      }
    }
    // A couple on a part makes forces of its size over the part's length.
    force = std::max(force, moment / l);
    moment = std::max(moment, force * l);
    scales.force = std::max(scales.force, force);
    scales.moment = std::max(scales.moment, moment);
    if (deflects) {
      double slope = moment * l / EI;
      double deflection = 0.0;
      for (const Node* node : ends_of) {
        if (node == nullptr) continue;
        slope = std::max({slope, std::fabs(physical(node->left, false)),
                          std::fabs(physical(node->right, false))});
        deflection = std::max(deflection, std::fabs(physical(node->v, true)));
      }
      scales.slope = std::max(scales.slope, slope);
      scales.deflection = std::max(scales.deflection,
                                   (deflection + slope * l) * inches_per_foot);
    }
    most_pieces = std::max(most_pieces, part_pieces[k]);
  }
  for (const Reaction& r : s.reactions_) {
    scales.force = std::max(scales.force, std::fabs(r.force));
    scales.moment = std::max(scales.moment, std::fabs(r.couple));
  }
  scales.relative = std::max(
      1e-12,
      epsilon * (64.0 * growth + 4.0 * static_cast<double>(most_pieces)));

  // The stretches, part by part from its end actions (or an overhang's
  // statics) and its left node's movements, each piece taking on where the
  // one before it ended. The left overhang starts with no slope and no
  // deflection, and takes those of its support's once it reaches it.
  s.stretches_.reserve(s.breaks_.size() - 1);
  double V = 0.0, M = 0.0, slope = 0.0, deflection = 0.0;  // inches
  walk(
      station_list, event_list, [](std::size_t, const Event&) {},
      [&](std::size_t k, double p, double q, double w, double rate) {
        if (p == stations[k]) {
          const Node* from = nullptr;
          if (const std::size_t e = element_of(k); e != held) {
            V = -ends[e][0];
            M = ends[e][1];
            from = &nodes[e];
          } else if (is_left_overhang(k)) {
            V = end_shear;
            M = end_moment;
            slope = deflection = 0.0;
          } else {
            V = right_shear;
            M = right_moment;
            from = &nodes[last_node];
          }
          if (deflects && from != nullptr) {
            slope = physical(from->right, false);
            deflection = physical(from->v, true) * inches_per_foot;
          }
        }
        Stretch& stretch = s.stretches_.emplace_back();
        stretch.from = p;
        stretch.to = q;
        stretch.shear = {{V, -w, -rate / 2.0}};
        stretch.moment = {{M, V, -w / 2.0, -rate / 6.0}};
        if (deflects) {
          // The slope's terms, and the deflection's in inches: 12 times
          // the slope's integral.
          stretch.slope = {{slope, -M / EI, -V / (2.0 * EI), w / (6.0 * EI),
                            rate / (24.0 * EI)}};
          stretch.deflection = {{deflection, inches_per_foot * slope,
                                 -6.0 * M / EI, -2.0 * V / EI, w / (2.0 * EI),
                                 rate / (10.0 * EI)}};
        }
        const double h = q - p;
        V = stretch.shear(h);
        M = stretch.moment(h);
        if (deflects) {
          slope = stretch.slope(h);
          deflection = stretch.deflection(h);
        }
      },
      [&](std::size_t, const Event& e) {
        if (e.kind == Event::force) V -= e.value;
        if (e.kind == Event::couple) M += e.value;
      });
  if (deflects && left_free) {
    // What the left overhang turned and deflected by itself up to its
    // support, taken off the support's own: its slope and deflection at 0.
    const std::size_t count = part_pieces[0];
    const Stretch& last = s.stretches_[count - 1];
    const double h = last.to - last.from;
    const double slope0 = physical(nodes[0].left, false) - last.slope(h);
    const double rise0 = inches_per_foot * slope0;  // inches a foot
    const double deflection0 = physical(nodes[0].v, true) * inches_per_foot -
                               last.deflection(h) - rise0 * left_root;
    for (std::size_t i = 0; i < count; ++i) {
      Stretch& stretch = s.stretches_[i];
      stretch.slope.c[0] += slope0;
      stretch.deflection.c[0] += deflection0 + rise0 * stretch.from;
      stretch.deflection.c[1] += rise0;
    }
  }
  // Back from units of F to kips.
  if (F != 1.0) {
    for (Stretch& stretch : s.stretches_) {
      for (Polynomial* p : {&stretch.shear, &stretch.moment, &stretch.slope,
                            &stretch.deflection}) {
        for (double& c : p->c) c *= F;
      }
    }
  }
  for (Reaction& r : s.reactions_) {
    r.force *= F;
    r.couple *= F;
  }
  scales.force *= F;
  scales.moment *= F;
  scales.slope *= F;
  scales.deflection *= F;
  return s.finish(false);
}

namespace {

// The values of one quantity where its extremes can be: each stretch's
// start, the roots of its derivative inside it, and its end, in x order.
enum class Where : unsigned char { start, inside, end };

struct Candidate {
  double value;
  double x;
  Where where;
  bool flat;  // the stretch's value is constant
};

using Candidates = Buffer<Candidate, 24>;

// A root of the derivative this close to a stretch's end is that end, up
// to rounding, and its value is the end's.
constexpr double near_end = 1e-9;

void add_candidates(Candidates& out, const Stretch& stretch,
                    const Polynomial& p, const Polynomial& derivative,
                    double tolerance) {
  const double h = stretch.to - stretch.from;
  const auto zeroed = [&](double v) {
    return std::fabs(v) <= tolerance ? 0.0 : v;
  };
  const bool flat = p.degree() <= 0;
  out.push_back({zeroed(p.c[0]), stretch.from, Where::start, flat});
  if (derivative.degree() > 0) {
    for (double t : roots_inside(derivative, 0.0, h)) {
      if (t <= near_end * h || t >= h - near_end * h) continue;
      out.push_back({zeroed(p(t)), stretch.from + t, Where::inside, false});
    }
  }
  out.push_back({zeroed(p(h)), stretch.to, Where::end, flat});
}

// Follows the candidates in order to the place of the largest (or
// smallest) value `best`, the other places where it is reached (within the
// tolerance) and the side of a jump it is on.
template <bool largest>
class Picker {
 public:
  Picker(double best, double tolerance, Extreme& extreme)
      : best_(best),
        tolerance_(tolerance),
        bound_(largest ? best - tolerance : best + tolerance),
        extreme_(extreme) {
    extreme_.value = best;
    extreme_.x = 0.0;
    extreme_.side = Side::none;
    extreme_.also.clear();
  }

  // `left` is the end of the stretch before a start, if any; `last` says
  // that an end is the beam's right end.
  void take(const Candidate& c, const Candidate* left, bool last) {
    if (c.where == Where::inside) {
      if (ties(c.value)) add(c.value, c.x, Side::none);
      return;
    }
    if (c.where == Where::end) {
      if (last && !run_ && ties(c.value)) add(c.value, c.x, Side::none);
      return;
    }
    const bool tie_right = ties(c.value);
    const bool tie_left = left != nullptr && ties(left->value);
    if (tie_left || tie_right) {
      const bool jump =
          left != nullptr && std::fabs(left->value - c.value) > tolerance_;
      if (run_ && tie_left) {
        // Along a stretch of constant value the place is its start; the
        // run goes on through a break where the value does not jump.
        if (tie_right && jump) add(c.value, c.x, Side::right);
      } else {
        Side side = Side::none;
        if (jump) {
          // Both sides within rounding of it: the nearer.
          const bool right =
              !tie_left || (tie_right && std::fabs(c.value - best_) <=
                                             std::fabs(left->value - best_));
          side = right ? Side::right : Side::left;
        }
        add(side == Side::left || !tie_right ? left->value : c.value, c.x,
            side);
      }
    }
    run_ = tie_right && c.flat;
  }

 private:
  bool ties(double v) const {
    if constexpr (largest) {
      return v >= bound_;
    } else {
      return v <= bound_;
    }
  }
  void add(double value, double x, Side side) {
    if (found_) {
      extreme_.also.push_back(x);
      return;
    }
    extreme_.value = value;
    extreme_.x = x;
    extreme_.side = side;
    found_ = true;
  }

  double best_;
  double tolerance_;
  double bound_;
  Extreme& extreme_;
  bool found_ = false;
  bool run_ = false;
};

// The largest and smallest of the candidates, with their places.
void find_range(std::span<const Candidate> candidates, double tolerance,
                Range& range) {
  double largest = candidates[0].value;
  double smallest = largest;
  for (const Candidate& c : candidates) {
    largest = std::max(largest, c.value);
    smallest = std::min(smallest, c.value);
  }
  Picker<true> max(largest, tolerance, range.max);
  Picker<false> min(smallest, tolerance, range.min);
  const Candidate* left = nullptr;
  for (std::size_t i = 0; i < candidates.size(); ++i) {
    const Candidate& c = candidates[i];
    const bool last = i + 1 == candidates.size();
    max.take(c, left, last);
    min.take(c, left, last);
    if (c.where == Where::end) {
      left = &c;
    } else if (c.where == Where::start) {
      left = nullptr;
    }
  }
}

bool same_restraint(const Restraint& a, const Restraint& b) {
  return a.hold == b.hold && a.stiffness == b.stiffness &&
         a.imposed == b.imposed;
}

bool same_structure(const Beam& a, const Beam& b) {
  if (a.length != b.length || a.E != b.E || a.I != b.I ||
      a.supports.size() != b.supports.size() ||
      a.hinges.size() != b.hinges.size()) {
    return false;
  }
  for (std::size_t i = 0; i < a.supports.size(); ++i) {
    const Support& s = a.supports[i];
    const Support& t = b.supports[i];
    if (s.x != t.x || !same_restraint(s.deflection, t.deflection) ||
        !same_restraint(s.rotation, t.rotation)) {
      return false;
    }
  }
  for (std::size_t i = 0; i < a.hinges.size(); ++i) {
    if (a.hinges[i].x != b.hinges[i].x) return false;
  }
  return true;
}

// The beam's length, supports, hinges, E and I, without its loads.
Beam structure_of(const Beam& beam) {
  Beam structure;
  structure.length = beam.length;
  structure.length_name = beam.length_name;
  structure.supports = beam.supports;
  structure.hinges = beam.hinges;
  structure.E = beam.E;
  structure.I = beam.I;
  return structure;
}

}  // namespace

namespace {

// The worst deflection ratio of the spans and overhangs of a solution with
// deflections, from the candidates of its deflection's extremes.
std::optional<DeflectionRatio> ratio_of(
    const Solution& solution, std::span<const Candidate> deflections) {
  const Beam& beam = solution.beam();
  const std::vector<Stretch>& stretches = solution.stretches();
  const double L = beam.length;
  const double tolerance =
      solution.scales().relative * solution.scales().deflection;
  std::optional<DeflectionRatio> worst;
  Buffer<double, 8> holders;
  bool guided_start = false, guided_end = false;
  for (const Support& s : beam.supports) {
    if (s.deflection.hold != Hold::free) {
      holders.push_back(s.x);
    } else if (s.rotation.hold == Hold::rigid) {
      guided_start = guided_start || s.x == 0.0;
      guided_end = guided_end || s.x == L;
    }
  }
  if (holders.empty()) return worst;
  std::sort(holders.begin(), holders.end());
  std::size_t first_candidate = 0;
  std::size_t first_stretch = 0;
  // The largest deflection from `from` to `to`, measured from the line
  // through (a, base) of the given slope (inches a foot), as a ratio of
  // `reference`.
  const auto consider = [&](double from, double to, double reference,
                            RatioKind kind, double a, double base,
                            double slope) {
    double largest = 0.0;
    double where = from;
    // Of equal deflections (within rounding) the first keeps its place.
    const auto take = [&](double value, double x) {
      const double size = std::fabs(value);
      if (size > largest * (1.0 + 1e-12)) {
        largest = size;
        where = x;
      }
    };
    if (slope == 0.0) {
      while (first_candidate < deflections.size() &&
             deflections[first_candidate].x < from) {
        ++first_candidate;
      }
      for (std::size_t i = first_candidate;
           i < deflections.size() && deflections[i].x <= to; ++i) {
        take(deflections[i].value - base, deflections[i].x);
      }
    } else {
      while (first_stretch < stretches.size() &&
             stretches[first_stretch].to <= from) {
        ++first_stretch;
      }
      for (std::size_t i = first_stretch;
           i < stretches.size() && stretches[i].from < to; ++i) {
        const Stretch& st = stretches[i];
        const auto relative_at = [&](double t) {
          return st.deflection(t) - (base + slope * (st.from + t - a));
        };
        const double h = st.to - st.from;
        take(relative_at(0.0), st.from);
        Polynomial rate = st.deflection.derivative();
        rate.c[0] -= slope;
        for (double t : roots_inside(rate, 0.0, h)) {
          take(relative_at(t), st.from + t);
        }
        take(relative_at(h), st.to);
      }
    }
    if (largest <= tolerance) return;
    const double ratio = reference * inches_per_foot / largest;
    // A deflection too small for its ratio to be a number is none.
    if (!finite(ratio)) return;
    if (!worst || ratio < worst->ratio) {
      worst = DeflectionRatio{ratio, reference, where, kind, from, to};
    }
  };
  const auto deflection_at = [&](double x) {
    // The stretch that starts at x (a support), or the last one.
    const std::vector<double>& breaks = solution.breaks();
    std::size_t i = static_cast<std::size_t>(
        std::upper_bound(breaks.begin(), breaks.end(), x) - breaks.begin());
    i = std::min(i == 0 ? 0 : i - 1, stretches.size() - 1);
    const double value = stretches[i].deflection(x - stretches[i].from);
    return std::fabs(value) <= tolerance ? 0.0 : value;
  };
  const double first = holders[0];
  const double last = holders.back();
  if (first > 0.0) {
    consider(0.0, first, 2.0 * first,
             guided_start ? RatioKind::guided : RatioKind::overhang, first,
             deflection_at(first), 0.0);
  }
  for (std::size_t i = 0; i + 1 < holders.size(); ++i) {
    const double a = holders[i];
    const double b = holders[i + 1];
    const double da = deflection_at(a);
    const double db = deflection_at(b);
    consider(a, b, b - a, RatioKind::span, a, da, (db - da) / (b - a));
  }
  if (beam.open_overhang) {
    // Unloaded, the overhang's tip deflects by its length times the slope
    // at the support, whatever that length: its ratio is 2 over the slope.
    const std::optional<double> at_last = solution.left_of(last).slope;
    const double slope = at_last ? std::fabs(*at_last) : 0.0;
    const double ratio = 2.0 / slope;
    if (slope > 0.0 && finite(ratio) && (!worst || ratio < worst->ratio)) {
      worst =
          DeflectionRatio{ratio, 0.0, last, RatioKind::open_overhang, last, L};
    }
  } else if (last < L) {
    consider(last, L, 2.0 * (L - last),
             guided_end ? RatioKind::guided : RatioKind::overhang, last,
             deflection_at(last), 0.0);
  }
  return worst;
}

}  // namespace

void Solution::solve_in_place(Solved& result) {
  Beam& beam = result.solution->beam_;
  place_structure(beam);
  place_loads(beam);
  std::string error = check_structure(beam);
  if (error.empty()) error = check_loads(beam);
  if (error.empty()) {
    StiffnessModel model;
    error = model.build(beam);
    if (error.empty()) error = model.solve(*result.solution);
  }
  if (!error.empty()) {
    result.solution.reset();
    result.error = std::move(error);
  }
}

// Both make the solution in place, so that it is not moved once made.
Solved Solution::solve(const Beam& beam) {
  Solved result;
  result.solution.emplace(Key{}, beam);
  solve_in_place(result);
  return result;
}

Solved Solution::solve(Beam&& beam) {
  Solved result;
  result.solution.emplace(Key{}, std::move(beam));
  solve_in_place(result);
  return result;
}

void Solution::solve(Beam&& beam, Solved& result) {
  result.error.clear();
  if (!result.solution) {
    result.solution.emplace(Key{}, std::move(beam));
  } else {
    // A new solution in every value, with the old one's vectors emptied.
    std::vector<Reaction> reactions = std::move(result.solution->reactions_);
    std::vector<double> breaks = std::move(result.solution->breaks_);
    std::vector<Stretch> stretches = std::move(result.solution->stretches_);
    Solution& solution = result.solution.emplace(Key{}, std::move(beam));
    reactions.clear();
    breaks.clear();
    stretches.clear();
    solution.reactions_ = std::move(reactions);
    solution.breaks_ = std::move(breaks);
    solution.stretches_ = std::move(stretches);
  }
  solve_in_place(result);
}

Solved Solution::combined(std::span<const Part> parts) {
  if (parts.empty()) return {{}, "there is nothing to combine"};
  const Solution& first = *parts.front().solution;
  for (const Part& part : parts) {
    if (!same_structure(first.beam_, part.solution->beam_)) {
      return {{}, "the solutions combined are not of one structure"};
    }
    if (!finite(part.factor)) {
      return {{}, "the beam cannot be solved for these inputs"};
    }
  }
  Beam beam = structure_of(first.beam_);
  for (const Part& part : parts) {
    const Beam& b = part.solution->beam_;
    const double f = part.factor;
    for (const PointLoad& p : b.point_loads) {
      beam.point_loads.push_back({p.x, p.force * f, p.name});
    }
    for (const AppliedMoment& m : b.moments) {
      beam.moments.push_back({m.x, m.moment * f, m.name});
    }
    for (const DistributedLoad& d : b.distributed_loads) {
      beam.distributed_loads.push_back(
          {d.x1, d.x2, d.w1 * f, d.w2 * f, d.name});
    }
    for (const NamedPoint& point : b.points) {
      const bool known = std::any_of(
          beam.points.begin(), beam.points.end(), [&](const NamedPoint& q) {
            return q.input == point.input && q.x == point.x;
          });
      if (!known) beam.points.push_back(point);
    }
  }
  // The imposed movements of the sum are the parts' times their factors.
  for (std::size_t i = 0; i < beam.supports.size(); ++i) {
    Support& support = beam.supports[i];
    support.deflection.imposed = support.rotation.imposed = 0.0;
    for (const Part& part : parts) {
      const Support& own = part.solution->beam_.supports[i];
      support.deflection.imposed += part.factor * own.deflection.imposed;
      support.rotation.imposed += part.factor * own.rotation.imposed;
    }
  }
  Solved result;
  Solution& s = result.solution.emplace(Key{}, std::move(beam));
  for (const Part& part : parts) {
    const std::vector<double>& b = part.solution->breaks_;
    std::vector<double> merged;
    merged.reserve(s.breaks_.size() + b.size());
    std::set_union(s.breaks_.begin(), s.breaks_.end(), b.begin(), b.end(),
                   std::back_inserter(merged));
    s.breaks_ = std::move(merged);
  }
  s.stretches_.reserve(s.breaks_.size() - 1);
  std::vector<std::size_t> next(parts.size(), 0);
  for (std::size_t i = 0; i + 1 < s.breaks_.size(); ++i) {
    const double p = s.breaks_[i];
    Stretch sum{p, s.breaks_[i + 1], {}, {}, {}, {}};
    for (std::size_t j = 0; j < parts.size(); ++j) {
      const std::vector<Stretch>& own = parts[j].solution->stretches_;
      while (next[j] + 1 < own.size() && own[next[j]].to <= p) ++next[j];
      const Stretch& part = own[next[j]];
      const double d = p - part.from;
      const double f = parts[j].factor;
      const auto accumulate = [&](Polynomial& to, const Polynomial& from) {
        const Polynomial shifted = d == 0.0 ? from : from.shifted(d);
        for (std::size_t k = 0; k < to.c.size(); ++k) {
          to.c[k] += f * shifted.c[k];
        }
      };
      accumulate(sum.shear, part.shear);
      accumulate(sum.moment, part.moment);
      accumulate(sum.slope, part.slope);
      accumulate(sum.deflection, part.deflection);
    }
    s.stretches_.push_back(sum);
  }
  s.reactions_ = first.reactions_;
  for (Reaction& r : s.reactions_) r.force = r.couple = 0.0;
  Scales& scales = s.scales_;
  scales = {0.0, 0.0, 0.0, 0.0, 0.0};
  for (const Part& part : parts) {
    const double f = part.factor;
    const Solution& own = *part.solution;
    for (std::size_t i = 0; i < s.reactions_.size(); ++i) {
      s.reactions_[i].force += f * own.reactions_[i].force;
      s.reactions_[i].couple += f * own.reactions_[i].couple;
    }
    // The rounding of a sum is at most that of its parts, each times its
    // factor.
    const double size = std::fabs(f);
    scales.force += size * own.scales_.force;
    scales.moment += size * own.scales_.moment;
    scales.slope += size * own.scales_.slope;
    scales.deflection += size * own.scales_.deflection;
    scales.relative = std::max(scales.relative, own.scales_.relative);
  }
  if (std::string error = s.finish(true); !error.empty()) return {{}, error};
  return result;
}

const Stretch& Solution::stretch_at(double x, bool left) const {
  const auto b = breaks_.begin();
  std::size_t i =
      static_cast<std::size_t>((left ? std::lower_bound(b, breaks_.end(), x)
                                     : std::upper_bound(b, breaks_.end(), x)) -
                               b);
  i = i == 0 ? 0 : i - 1;
  return stretches_[std::min(i, stretches_.size() - 1)];
}

double Solution::zeroed(double value, double scale) const {
  return std::fabs(value) <= scales_.relative * scale ? 0.0 : value;
}

Section Solution::section(const Stretch& stretch, double t) const {
  Section section{zeroed(stretch.shear(t), scales_.force),
                  zeroed(stretch.moment(t), scales_.moment),
                  {},
                  {}};
  if (has_deflections()) {
    section.slope = zeroed(stretch.slope(t), scales_.slope);
    section.deflection = zeroed(stretch.deflection(t), scales_.deflection);
  }
  return section;
}

Section Solution::at(double x) const {
  x = onto_beam(x, beam_.length);
  const Stretch& stretch = stretch_at(x, false);
  return section(stretch, x - stretch.from);
}

Section Solution::left_of(double x) const {
  x = onto_beam(x, beam_.length);
  const Stretch& stretch = stretch_at(x, true);
  return section(stretch, x - stretch.from);
}

std::string Solution::finish(bool combined) {
  const double relative = scales_.relative;
  bool bounded = true;
  for (Stretch& stretch : stretches_) {
    // A term that adds less than rounding anywhere on the stretch is none;
    // the terms left, at the far end or at 1 where that is nearer, bound
    // every value Horner's rule makes on the stretch.
    const double h = stretch.to - stretch.from;
    const double reach = std::max(1.0, h);
    std::array<double, 6> power{1.0, h, 0.0, 0.0, 0.0, 0.0};
    std::array<double, 6> far{1.0, reach, 0.0, 0.0, 0.0, 0.0};
    for (std::size_t i = 2; i < 6; ++i) {
      power[i] = power[i - 1] * h;
      far[i] = far[i - 1] * reach;
    }
    const auto clean = [&](Polynomial& p, std::size_t terms, double scale) {
      const double tolerance = relative * scale;
      double size = 0.0;
      for (std::size_t i = 0; i < terms; ++i) {
        double& c = p.c[i];
        if (std::fabs(c) * power[i] <= tolerance) c = 0.0;
        size += std::fabs(c) * far[i];
      }
      bounded = bounded && finite(size);
    };
    // A combination's polynomials may have every term; a solve's have as
    // many as their degrees allow.
    clean(stretch.shear, combined ? 6 : 3, scales_.force);
    clean(stretch.moment, combined ? 6 : 4, scales_.moment);
    if (has_deflections()) {
      clean(stretch.slope, combined ? 6 : 5, scales_.slope);
      clean(stretch.deflection, 6, scales_.deflection);
    }
  }
  for (Reaction& r : reactions_) {
    r.force = zeroed(r.force, scales_.force);
    r.couple = zeroed(r.couple, scales_.moment);
    const Stretch& stretch = stretch_at(onto_beam(r.x, beam_.length), false);
    r.moment = zeroed(stretch.moment(r.x - stretch.from), scales_.moment);
  }
  find_extremes();
  find_residuals();
  if (!bounded || !all_finite()) {
    return "the beam cannot be solved for these inputs";
  }
  return {};
}

void Solution::find_extremes() {
  const Scales& sc = scales_;
  const double relative = sc.relative;
  Candidates shears, moments, deflections;
  for (const Stretch& stretch : stretches_) {
    add_candidates(shears, stretch, stretch.shear, stretch.shear.derivative(),
                   relative * sc.force);
    add_candidates(moments, stretch, stretch.moment, stretch.shear,
                   relative * sc.moment);
    if (has_deflections()) {
      add_candidates(deflections, stretch, stretch.deflection, stretch.slope,
                     relative * sc.deflection);
    }
  }
  find_range({shears.begin(), shears.end()}, relative * sc.force, shear_range_);
  find_range({moments.begin(), moments.end()}, relative * sc.moment,
             moment_range_);
  if (!has_deflections()) return;
  const std::span<const Candidate> d(deflections.begin(), deflections.end());
  find_range(d, relative * sc.deflection, deflection_range_.emplace());
  deflection_ratio_ = ratio_of(*this, d);
}

void Solution::find_residuals() {
  // The balance of everything that acts on the beam, from the loads as
  // given and the reactions as found.
  double force = 0.0;
  double moment = 0.0;  // counter-clockwise about x = 0
  for (const Reaction& r : reactions_) {
    force += r.force;
    moment += r.force * r.x - r.couple;
  }
  for (const PointLoad& p : beam_.point_loads) {
    force -= p.force;
    moment -= p.force * p.x;
  }
  for (const AppliedMoment& m : beam_.moments) moment -= m.moment;
  for (const DistributedLoad& d : beam_.distributed_loads) {
    const double length = d.x2 - d.x1;
    // A load of no length puts nothing on the beam, whatever its w.
    if (length == 0.0) continue;
    const double rise = (d.w2 - d.w1) / length;
    force -= (d.w1 + d.w2) * 0.5 * length;
    moment -= d.x1 * (d.w1 + d.w2) * 0.5 * length +
              d.w1 * length * length / 2.0 +
              rise * length * length * length / 3.0;
  }
  force_residual_ = force;
  moment_residual_ = moment;
}

bool Solution::all_finite() const {
  const auto extreme = [](const Extreme& e) {
    return finite(e.value) && finite(e.x);
  };
  const auto range = [&](const Range& r) {
    return extreme(r.max) && extreme(r.min);
  };
  if (!finite(scales_.force) || !finite(scales_.moment) ||
      !finite(scales_.slope) || !finite(scales_.deflection) ||
      !range(shear_range_) || !range(moment_range_) ||
      (deflection_range_ && !range(*deflection_range_)) ||
      !finite(force_residual_) || !finite(moment_residual_)) {
    return false;
  }
  for (const Reaction& r : reactions_) {
    if (!finite(r.force) || !finite(r.moment) || !finite(r.couple)) {
      return false;
    }
  }
  return true;
}

Prepared Structure::prepare(const Beam& beam) {
  Structure structure;
  structure.beam_ = structure_of(beam);
  place_structure(structure.beam_);
  if (std::string error = check_structure(structure.beam_); !error.empty()) {
    return {{}, error};
  }
  auto model = std::make_shared<StiffnessModel>();
  if (std::string error = model->build(structure.beam_); !error.empty()) {
    return {{}, error};
  }
  structure.model_ = std::move(model);
  return {std::move(structure), ""};
}

Solved Structure::solve(Loading loading) const {
  Solved result;
  Solution& s = result.solution.emplace(Solution::Key{}, Beam(beam_));
  s.beam_.point_loads = std::move(loading.point_loads);
  s.beam_.moments = std::move(loading.moments);
  s.beam_.distributed_loads = std::move(loading.distributed_loads);
  s.beam_.points = std::move(loading.points);
  place_loads(s.beam_);
  std::string error = check_loads(s.beam_);
  if (error.empty()) error = model_->solve(s);
  if (!error.empty()) {
    result.solution.reset();
    result.error = std::move(error);
  }
  return result;
}

Support::Support(double x, SupportKind kind, std::string name)
    : x(x),
      deflection(kind == SupportKind::guided ? Restraint::free()
                                             : Restraint::rigid()),
      rotation(kind == SupportKind::pin ? Restraint::free()
                                        : Restraint::rigid()),
      name(std::move(name)) {}

Support::Support(double x, Restraint deflection, Restraint rotation,
                 std::string name)
    : x(x), deflection(deflection), rotation(rotation), name(std::move(name)) {}

std::optional<SupportKind> Support::kind() const {
  const Hold d = deflection.hold;
  const Hold r = rotation.hold;
  if (d == Hold::rigid && r == Hold::free) return SupportKind::pin;
  if (d == Hold::rigid && r == Hold::rigid) return SupportKind::fixed;
  if (d == Hold::free && r == Hold::rigid) return SupportKind::guided;
  return std::nullopt;
}

std::vector<double> marked_points(const Beam& beam) {
  std::vector<double> xs;
  add_marked_points(beam, xs);
  return xs;
}

BeamBuilder::BeamBuilder(std::string_view length_name, Place length) {
  beam_.length = length.x();
  beam_.length_name = length_name;
  // Room for the supports of every case's beam: a batch describes one
  // beam a line, and a vector grown support by support moves them.
  beam_.supports.reserve(3);
}

BeamBuilder& BeamBuilder::pin(Place x, std::string_view name) {
  beam_.supports.emplace_back(x.x(), SupportKind::pin, std::string(name));
  return *this;
}

BeamBuilder& BeamBuilder::fixed(Place x, std::string_view name) {
  beam_.supports.emplace_back(x.x(), SupportKind::fixed, std::string(name));
  return *this;
}

BeamBuilder& BeamBuilder::guided(Place x, std::string_view name) {
  beam_.supports.emplace_back(x.x(), SupportKind::guided, std::string(name));
  return *this;
}

BeamBuilder& BeamBuilder::spring(Place x, double k, std::string_view name) {
  return support(x, Restraint::spring(k), Restraint::free(), name);
}

BeamBuilder& BeamBuilder::semi_rigid(Place x, double k, std::string_view name) {
  return support(x, Restraint::rigid(), Restraint::spring(k), name);
}

BeamBuilder& BeamBuilder::support(Place x, Restraint deflection,
                                  Restraint rotation, std::string_view name) {
  beam_.supports.emplace_back(x.x(), deflection, rotation, std::string(name));
  return *this;
}

BeamBuilder& BeamBuilder::settles(double d) {
  if (!beam_.supports.empty()) {
    beam_.supports.back().deflection.imposed = d;
  }
  return *this;
}

BeamBuilder& BeamBuilder::turns(double angle) {
  if (!beam_.supports.empty()) {
    beam_.supports.back().rotation.imposed = angle;
  }
  return *this;
}

BeamBuilder& BeamBuilder::hinge(Place x, std::string_view name) {
  beam_.hinges.push_back({x.x(), std::string(name)});
  return *this;
}

BeamBuilder& BeamBuilder::load(Place x, double P, std::string_view name) {
  beam_.point_loads.push_back({x.x(), P, std::string(name)});
  return *this;
}

BeamBuilder& BeamBuilder::moment(Place x, double M, std::string_view name) {
  beam_.moments.push_back({x.x(), M, std::string(name)});
  return *this;
}

BeamBuilder& BeamBuilder::uniform(Place x1, Place x2, double w,
                                  std::string_view name) {
  return linear(x1, x2, w, w, name);
}

BeamBuilder& BeamBuilder::linear(Place x1, Place x2, double w1, double w2,
                                 std::string_view name) {
  beam_.distributed_loads.push_back(
      {x1.x(), x2.x(), w1, w2, std::string(name)});
  return *this;
}

BeamBuilder& BeamBuilder::section(double E, double I) {
  beam_.E = E;
  beam_.I = I;
  return *this;
}

BeamBuilder& BeamBuilder::open_overhang() {
  beam_.open_overhang = true;
  return *this;
}

BeamBuilder& BeamBuilder::point(std::string_view input, Place x) {
  beam_.points.push_back({std::string(input), x.x()});
  return *this;
}

}  // namespace beamcalc
