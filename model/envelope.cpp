/*
 * Solves a beam's loads as separate cases and finds the extremes of their factored sums by adding
 * polynomials. LoadCases::solve comes first and yields the solved cases, which the envelope
 * functions then only read. For a combination, sum_of splits these into terms that are in place
 * throughout and shares of patterned spans that may be on or off, and sweep walks the beam break
 * by break to pick the shares that raise or lower the value. envelope_of and envelope_ratio go
 * through sweep, while envelope_at adds up sections at one x. Sums hold pointers into the
 * LoadCases, so that object must outlive them and stay unchanged while they are in use.
 */
#include "model/envelope.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <functional>
#include <iterator>

#include "model/polynomial.h"

namespace beamcalc {

namespace {

constexpr double inches_per_foot = 12.0;

// The spans that a patterned load is placed on or off: between the
// supports that hold the deflection, and the overhangs past them.
std::vector<PatternSpan> pattern_spans(const Beam& beam) {
  // Only supports that hold the deflection divide the beam. Supports at 0, 10 and 25 on a beam of
  // length 30 give the spans 0 to 10, 10 to 25 and 25 to 30.
  std::vector<double> holders;
  for (const Support& s : beam.supports) {
    if (s.deflection.hold != Hold::free) holders.push_back(s.x);
  }
  std::sort(holders.begin(), holders.end());
  // Two supports at the same x would otherwise count as two dividers.
  holders.erase(std::unique(holders.begin(), holders.end()), holders.end());
  std::vector<PatternSpan> spans;
  double from = 0.0;
  for (double x : holders) {
    // A holder at 0 makes no span, since there is no overhang to its left.
    if (x > from) spans.push_back({from, x});
    from = x;
  }
  // The part past the last holder is an overhang. With no holders the whole beam becomes one span,
  // so the list has at least one entry.
  if (beam.length > from || spans.empty()) spans.push_back({from, beam.length});
  return spans;
}

// The share of `loads` that lies on the span: a load at a support is the
// next span's, and the last span takes its right end too.
Loading share_of(const Beam& beam, LoadType type, const PatternSpan& span,
                 bool last) {
  // The half-open test gives a load on a shared boundary to one span only. With spans 0 to 10 and
  // 10 to 25, a load at 10 fails x < 10 in the first and passes x >= 10 in the second, so it is
  // not counted twice when both are loaded.
  const auto on = [&](double x) {
    return x >= span.from && (x < span.to || (last && x <= span.to));
  };
  Loading loading;
  for (const PointLoad& p : beam.point_loads) {
    if (p.type == type && on(p.x)) loading.point_loads.push_back(p);
  }
  for (const AppliedMoment& m : beam.moments) {
    if (m.type == type && on(m.x)) loading.moments.push_back(m);
  }
  for (const DistributedLoad& d : beam.distributed_loads) {
    if (d.type != type) continue;
    // The load is clipped to the span. One rising from 0 at x = 0 to 2 at x = 20, cut to the span
    // 10 to 20, becomes a part from w = 1 to w = 2.
    const double a = std::max(d.x1, span.from);
    const double b = std::min(d.x2, span.to);
    if (b <= a) {
      // A load of no length puts nothing on the beam; it is kept where it
      // stands, for its break.
      if (d.x1 == d.x2 && on(d.x1)) loading.distributed_loads.push_back(d);
      continue;
    }
    // The load's w at a and b, on the line from (x1, w1) to (x2, w2).
    const auto w_at = [&](double x) {
      // The ends return the given values unchanged, so that an unclipped load keeps its exact w1
      // and w2 without rounding. The division below cannot be by zero, because b > a requires x2 >
      // x1.
      if (x == d.x1) return d.w1;
      if (x == d.x2) return d.w2;
      return d.w1 + (d.w2 - d.w1) * ((x - d.x1) / (d.x2 - d.x1));
    };
    // The copy keeps the load's other fields, and only its extent and end values are replaced.
    DistributedLoad part = d;
    part.x1 = a;
    part.x2 = b;
    part.w1 = w_at(a);
    part.w2 = w_at(b);
    loading.distributed_loads.push_back(part);
  }
  return loading;
}

bool empty(const Loading& loading) {
  return loading.point_loads.empty() && loading.moments.empty() &&
         loading.distributed_loads.empty();
}

// A solution times a factor: a term of a sum.
struct Term {
  double factor;
  // Not owned: it points into the LoadCases that the sum was made from.
  const Solution* solution;
  // Its place among the cases, the movements alone after them: where an
  // interval's polynomials keep its.
  std::size_t slot;
};

// A patterned span's share of a combination, which is in place or not.
struct Share {
  std::size_t case_index;
  // The first term is the case's own solution with the combination's factor, which is not zero.
  // The code that scales a share reads its factor from terms.front(), so this order must hold.
  std::vector<Term> terms;
};

// A combination as sums of solutions: what is always in place, and the
// shares of the patterned spans.
struct Sum {
  std::vector<Term> fixed;
  std::vector<Share> shares;
};

// Splits the combination by whether a case belongs to a patterned span. Shares are added in the
// order of the cases, so their case indices increase, and the lists of loaded spans built from
// them come out sorted.
Sum sum_of(const LoadCases& cases, const Combination& combination) {
  Sum sum;
  const Solution* settlement =
      cases.settlement() ? &*cases.settlement() : nullptr;
  // Each case is solved with the imposed movements, which the sum takes
  // as the combination does: a case's own share is itself less the
  // movements alone.
  double movements = combination.movements;
  // With movements 1 and unpatterned factors 1.2 and 1.6, the cases bring in the movements 2.8
  // times. The remainder 1 - 2.8 = -1.8 is then applied to the settlement solution, which brings
  // the total back to 1.
  for (std::size_t k = 0; k < cases.cases().size(); ++k) {
    const LoadCases::Case& c = cases.cases()[k];
    const double f = combination.factor(c.type);
    if (f == 0.0) continue;
    if (c.span) {
      Share share{k, {{f, &c.solution, k}}};
      // The share takes its own movements out, so that switching it on or off changes the loads
      // alone. That is why the running remainder is not reduced for a patterned case.
      if (settlement != nullptr) {
        share.terms.push_back({-f, settlement, cases.cases().size()});
      }
      sum.shares.push_back(std::move(share));
    } else {
      sum.fixed.push_back({f, &c.solution, k});
      movements -= f;
    }
  }
  if (settlement != nullptr && movements != 0.0) {
    sum.fixed.push_back({movements, settlement, cases.cases().size()});
  }
  return sum;
}

// The values of a sum of terms at x, just left of it where `left`; a
// value within the rounding of its terms is 0, as a solution's are.
Section section_of(std::span<const Term> terms, double x, bool left) {
  // With no terms the slope and deflection stay unset, and a caller that needs them must fill them
  // in.
  Section sum{0.0, 0.0, {}, {}};
  Scales scales{};
  for (const Term& term : terms) {
    const Scales& own = term.solution->scales();
    const double f = std::fabs(term.factor);
    // Scales add by the size of the factors, not their sign. Two large terms that cancel still
    // have a large scale, so the rounding left by their difference is recognised as zero.
    scales.force += f * own.force;
    scales.moment += f * own.moment;
    scales.slope += f * own.slope;
    scales.deflection += f * own.deflection;
    scales.relative = std::max(scales.relative, own.relative);
  }
  const auto clean = [&](double& value, double scale) {
    if (std::fabs(value) <= scales.relative * scale) value = 0.0;
  };
  for (const Term& term : terms) {
    const Section s = left ? term.solution->left_of(x) : term.solution->at(x);
    sum.shear += term.factor * s.shear;
    sum.moment += term.factor * s.moment;
    // A section with a deflection is taken to have a slope as well. The optional sums start from 0
    // at the first such term.
    if (s.deflection) {
      sum.slope = sum.slope.value_or(0.0) + term.factor * *s.slope;
      sum.deflection =
          sum.deflection.value_or(0.0) + term.factor * *s.deflection;
    }
  }
  clean(sum.shear, scales.force);
  clean(sum.moment, scales.moment);
  if (sum.deflection) {
    clean(*sum.slope, scales.slope);
    clean(*sum.deflection, scales.deflection);
  }
  return sum;
}

void add(Polynomial& to, const Polynomial& p, double factor) {
  for (std::size_t i = 0; i < to.c.size(); ++i) to.c[i] += factor * p.c[i];
}

// A solution's polynomial of one quantity on the interval that starts at p
// (one of its breaks or between two), in t = x - p.
using PolynomialOf =
    std::function<Polynomial(const Solution& solution, double p)>;

Polynomial stretch_polynomial(const Solution& s, double p,
                              Polynomial Stretch::*quantity) {
  const std::vector<Stretch>& stretches = s.stretches();
  // The search finds the first stretch that starts after p, and the one before it holds p. A p
  // exactly on a break therefore gets the stretch to its right, and a p before the first start
  // falls back to the first stretch.
  const auto after = std::upper_bound(
      stretches.begin(), stretches.end(), p,
      [](double x, const Stretch& stretch) { return x < stretch.from; });
  const Stretch& stretch =
      after == stretches.begin() ? stretches.front() : *std::prev(after);
  const Polynomial& poly = stretch.*quantity;
  // The stretch's polynomial counts from its own start. The shift makes t = 0 fall at p, so that
  // polynomials of solutions with different breaks can be added term by term.
  return p == stretch.from ? poly : poly.shifted(p - stretch.from);
}

// The best value found so far, largest or smallest.
struct Best {
  // Until something is found, value is a placeholder, so a first candidate is accepted even when
  // it is a negative maximum.
  bool found = false;
  double value = 0.0;
  double x = 0.0;
  Side side = Side::none;
  // The indices of the cases whose patterned shares are in place for this value.
  std::vector<std::size_t> loaded;
};

void offer(Best& best, bool largest, double value, double x, Side side,
           const std::vector<std::size_t>& loaded) {
  // A candidate must win by more than rounding. With a best of 5, a new maximum of 5 + 1e-13 is
  // within the tolerance of about 5e-12 and is ignored. As candidates arrive from left to right,
  // the leftmost of equal values is kept.
  const double tolerance =
      1e-12 * std::max(std::fabs(value), std::fabs(best.value));
  if (best.found && (largest ? value <= best.value + tolerance
                             : value >= best.value - tolerance)) {
    return;
  }
  best = {true, value, x, side, loaded};
}

// The polynomials of one interval, each worked out once however many
// sums take it: of each solution by its slot, and of each patterned
// span's share by its case.
class IntervalPolynomials {
 public:
  // The callback is kept by reference and must outlive this object. The slots must cover the cases
  // and one more for the settlement solution. The vectors are not resized afterwards, so
  // references handed out stay valid, with their contents good until the next start().
  IntervalPolynomials(const PolynomialOf& polynomial_of, std::size_t slots)
      : polynomial_of_(polynomial_of),
        solutions_(slots),
        shares_(slots),
        solution_known_(slots),
        share_known_(slots) {}

  void start(double p) {
    p_ = p;
    // Clearing the flags is enough to drop the old interval, because a polynomial whose flag is 0
    // is worked out again before it is returned.
    std::fill(solution_known_.begin(), solution_known_.end(), 0);
    std::fill(share_known_.begin(), share_known_.end(), 0);
    known_shares_.clear();
  }
  const Polynomial& of(const Term& term) {
    if (!solution_known_[term.slot]) {
      solutions_[term.slot] = polynomial_of_(*term.solution, p_);
      solution_known_[term.slot] = 1;
    }
    return solutions_[term.slot];
  }
  // A share at the factor 1: its terms over the share's own factor.
  const Polynomial& of(const Share& share) {
    const std::size_t k = share.case_index;
    if (!share_known_[k]) {
      // Dividing by the share's factor leaves a polynomial that no longer depends on the
      // combination. With a factor of 1.6 the terms 1.6 and -1.6 become 1 and -1, so sums with
      // other factors can reuse the result and just multiply it.
      Polynomial poly;
      const double f = share.terms.front().factor;
      for (const Term& term : share.terms) {
        add(poly, of(term), term.factor / f);
      }
      shares_[k] = poly;
      share_known_[k] = 1;
      known_shares_.push_back(k);
    }
    return shares_[k];
  }
  // The shares worked out since start(), at the factor 1.
  template <typename Visit>
  void each_share(Visit visit) const {
    for (std::size_t k : known_shares_) visit(shares_[k]);
  }

 private:
  const PolynomialOf& polynomial_of_;
  double p_ = 0.0;
  std::vector<Polynomial> solutions_;
  std::vector<Polynomial> shares_;
  std::vector<unsigned char> solution_known_;
  std::vector<unsigned char> share_known_;
  std::vector<std::size_t> known_shares_;
};

// The largest and smallest of each sum from `from` to `to`, over every
// placing of its shares, on the intervals between `breaks`: into max[c]
// and min[c] for sums[c].
void sweep(const std::vector<double>& breaks, double from, double to,
           std::span<const Sum> sums, const PolynomialOf& polynomial_of,
           std::span<Best> max, std::span<Best> min, std::size_t slots) {
  IntervalPolynomials polys(polynomial_of, slots);
  std::vector<double> cuts;
  std::vector<std::size_t> up;
  std::vector<std::size_t> down;
  // Starts at the first break strictly right of `from`, so a sweep over part of the beam begins in
  // the middle of the list and ends at `to`, even when `to` is not a break.
  auto start = std::upper_bound(breaks.begin(), breaks.end(), from);
  double p = from;
  while (p < to) {
    const double q = start == breaks.end() ? to : std::min(*start, to);
    if (start != breaks.end()) ++start;
    if (!(q > p)) continue;
    const double h = q - p;
    polys.start(p);
    // A share changes sign where it does at any factor: the cuts are
    // those of every sum.
    for (const Sum& sum : sums) {
      // This call is made to fill the cache: each_share visits only the shares already worked out,
      // so the shares of all the sums must be requested before the cuts are collected.
      for (const Share& share : sum.shares) polys.of(share);
    }
    cuts.assign({0.0, h});
    polys.each_share([&](const Polynomial& poly) {
      for (double t : roots_inside(poly, 0.0, h)) cuts.push_back(t);
    });
    std::sort(cuts.begin(), cuts.end());
    cuts.erase(std::unique(cuts.begin(), cuts.end()), cuts.end());
    for (std::size_t c = 0; c < sums.size(); ++c) {
      const Sum& sum = sums[c];
      Polynomial fixed;
      for (const Term& term : sum.fixed) {
        add(fixed, polys.of(term), term.factor);
      }
      for (std::size_t i = 0; i + 1 < cuts.size(); ++i) {
        const double t0 = cuts[i];
        const double t1 = cuts[i + 1];
        // No share changes sign between neighbouring cuts, so its sign at the middle holds for the
        // whole piece. The middle is used because a share may be zero at the cuts themselves.
        const double mid = 0.5 * (t0 + t1);
        Polynomial highest = fixed;
        Polynomial lowest = fixed;
        up.clear();
        down.clear();
        for (const Share& share : sum.shares) {
          const Polynomial& unit = polys.of(share);
          const double f = share.terms.front().factor;
          // The sign is taken with the factor included, since a negative factor turns a raising
          // share into a lowering one. A share that is zero here goes into neither list.
          const double v = f * unit(mid);
          if (v > 0.0) {
            add(highest, unit, f);
            up.push_back(share.case_index);
          } else if (v < 0.0) {
            add(lowest, unit, f);
            down.push_back(share.case_index);
          }
        }
        const auto consider = [&](const Polynomial& poly, Best& best,
                                  bool largest,
                                  const std::vector<std::size_t>& loaded) {
          // On an interval's first piece this is the value just right of a break, while the
          // interval before offered the one just left of it. Both sides of a jump are thus
          // compared.
          offer(best, largest, poly(t0), p + t0,
                t0 == 0.0 ? Side::right : Side::none, loaded);
          for (double t : roots_inside(poly.derivative(), t0, t1)) {
            offer(best, largest, poly(t), p + t, Side::none, loaded);
          }
          // At the interval's end x is q itself, because p + (q - p) can miss the break by
          // rounding, and a section looked up there later would then fall on the wrong side.
          offer(best, largest, poly(t1), t1 == h ? q : p + t1,
                t1 == h ? Side::left : Side::none, loaded);
        };
        consider(highest, max[c], true, up);
        consider(lowest, min[c], false, down);
      }
    }
    p = q;
  }
}

// Every break of every case, in order.
std::vector<double> all_breaks(const LoadCases& cases) {
  // The union is needed because cases with different loads break at different places. Between
  // neighbouring entries every solution is a single polynomial, which sweep relies on.
  std::vector<double> breaks;
  for (const LoadCases::Case& c : cases.cases()) {
    const std::vector<double>& b = c.solution.breaks();
    breaks.insert(breaks.end(), b.begin(), b.end());
  }
  if (cases.settlement()) {
    const std::vector<double>& b = cases.settlement()->breaks();
    breaks.insert(breaks.end(), b.begin(), b.end());
  }
  std::sort(breaks.begin(), breaks.end());
  breaks.erase(std::unique(breaks.begin(), breaks.end()), breaks.end());
  return breaks;
}

// The terms of a sum with the shares in `loaded` in place.
std::vector<Term> terms_of(const Sum& sum,
                           const std::vector<std::size_t>& loaded) {
  std::vector<Term> terms = sum.fixed;
  for (const Share& share : sum.shares) {
    // The binary search needs `loaded` in ascending order.
    if (std::binary_search(loaded.begin(), loaded.end(), share.case_index)) {
      terms.insert(terms.end(), share.terms.begin(), share.terms.end());
    }
  }
  return terms;
}

double quantity_of(const Section& s, Polynomial Stretch::*quantity) {
  // Anything other than shear or moment is read as deflection, which counts as 0 where the section
  // has none.
  if (quantity == &Stretch::shear) return s.shear;
  if (quantity == &Stretch::moment) return s.moment;
  return s.deflection.value_or(0.0);
}

// The extreme of the best of the combinations (the first of equal ones),
// with what acts there; the side of a jump only where the value jumps.
EnvelopeExtreme extreme_of(const std::vector<Best>& bests, bool largest,
                           const std::vector<Sum>& sums,
                           Polynomial Stretch::*quantity, double scale,
                           double length) {
  // There must be at least one combination, as the first is taken without a test. A later one
  // replaces it only by more than rounding.
  std::size_t chosen = 0;
  for (std::size_t c = 1; c < bests.size(); ++c) {
    const double v = bests[c].value;
    const double b = bests[chosen].value;
    const double tolerance = 1e-12 * std::max(std::fabs(v), std::fabs(b));
    if (largest ? v > b + tolerance : v < b - tolerance) chosen = c;
  }
  const Best& best = bests[chosen];
  EnvelopeExtreme e;
  e.value = best.value;
  e.x = best.x;
  e.combination = chosen;
  e.loaded = best.loaded;
  std::sort(e.loaded.begin(), e.loaded.end());
  const std::vector<Term> terms = terms_of(sums[chosen], e.loaded);
  const bool left = best.side == Side::left;
  if (best.side != Side::none && e.x > 0.0 && e.x < length) {
    // The same loading is evaluated on the other side of x. If shear drops from 5 to -3 under a
    // point load, the two differ and the side is reported; a moment that is continuous there gets
    // no side. The ends of the beam have no other side to compare.
    const double other = quantity_of(section_of(terms, e.x, !left), quantity);
    if (std::fabs(other - e.value) > 1e-9 * scale) e.side = best.side;
  }
  // What acts with it is on its side, or just right of x as everywhere;
  // its value the sum of its terms' there, as the combination's own.
  e.acting = section_of(terms, e.x, e.side == Side::left);
  e.value = quantity_of(e.acting, quantity);
  return e;
}

}  // namespace

std::variant<LoadCases, std::string> LoadCases::solve(
    const Beam& beam, std::span<const LoadType> patterned) {
  LoadCases cases;
  cases.beam_ = beam;
  cases.spans_ = pattern_spans(beam);
  cases.patterned_.assign(patterned.begin(), patterned.end());
  std::vector<bool> present(load_type_count, false);
  // Returns an error text for a load without a type, and otherwise records the type as present and
  // returns an empty string.
  const auto note = [&](LoadType type, const std::string& what) {
    if (type == LoadType::none) {
      return what + " has no load type";
    }
    present[index_of(type)] = true;
    return std::string();
  };
  // Names the load in the error by its own name or, lacking one, by its position, as in "the load
  // at 12.5 ft".
  const auto place = [](const std::string& name, const char* what, double x) {
    char digits[32];
    const auto [end, error] = std::to_chars(digits, digits + sizeof digits, x,
                                            std::chars_format::general, 7);
    return name.empty()
               ? std::string(what) + " at " + std::string(digits, end) + " ft"
               : std::string(what) + " " + name;
  };
  for (const PointLoad& p : beam.point_loads) {
    if (std::string e = note(p.type, place(p.name, "the load", p.x));
        !e.empty()) {
      return e;
    }
  }
  for (const AppliedMoment& m : beam.moments) {
    if (std::string e = note(m.type, place(m.name, "the moment", m.x));
        !e.empty()) {
      return e;
    }
  }
  for (const DistributedLoad& d : beam.distributed_loads) {
    if (std::string e = note(d.type, place(d.name, "the load", d.x1));
        !e.empty()) {
      return e;
    }
  }
  // Walking the indices lists each type once and in the order of LoadType, however the loads are
  // ordered in the beam.
  for (std::size_t i = 1; i < load_type_count; ++i) {
    if (present[i]) cases.types_.push_back(static_cast<LoadType>(i));
  }
  Prepared prepared = Structure::prepare(beam);
  if (!prepared.structure) return prepared.error;
  const Structure& structure = *prepared.structure;
  // Each call uses the one prepared structure and gives back either the solution or the reason it
  // failed, which ends the whole solve.
  const auto solve_one =
      [&](Loading loading) -> std::variant<Solution, std::string> {
    loading.points = beam.points;
    Solved solved = structure.solve(std::move(loading));
    if (!solved.solution) return solved.error;
    return std::move(*solved.solution);
  };
  for (LoadType type : cases.types_) {
    if (cases.is_patterned(type)) {
      for (std::size_t j = 0; j < cases.spans_.size(); ++j) {
        Loading share =
            share_of(beam, type, cases.spans_[j], j + 1 == cases.spans_.size());
        // A span without loads of this type gets no case, so a case's position in the list is not
        // its span number; Case::span holds that.
        if (empty(share)) continue;
        auto solved = solve_one(std::move(share));
        if (std::string* e = std::get_if<std::string>(&solved)) return *e;
        cases.cases_.push_back(
            {type, j, std::move(std::get<Solution>(solved))});
      }
    } else {
      // An unpatterned type is treated as loading one span as long as the beam, with its right end
      // included so that a load there is kept.
      const PatternSpan whole{0.0, beam.length};
      auto solved = solve_one(share_of(beam, type, whole, true));
      if (std::string* e = std::get_if<std::string>(&solved)) return *e;
      cases.cases_.push_back(
          {type, std::nullopt, std::move(std::get<Solution>(solved))});
    }
  }
  const bool moves = std::any_of(
      beam.supports.begin(), beam.supports.end(), [](const Support& s) {
        return s.deflection.imposed != 0.0 || s.rotation.imposed != 0.0;
      });
  // Solved for the movements alone. It is also solved when there are no loads, so that a LoadCases
  // always has at least one solution, as combined() needs.
  if (moves || cases.cases_.empty()) {
    auto solved = solve_one({});
    if (std::string* e = std::get_if<std::string>(&solved)) return *e;
    cases.settlement_.emplace(std::move(std::get<Solution>(solved)));
  }
  return cases;
}

bool LoadCases::is_patterned(LoadType type) const {
  return std::find(patterned_.begin(), patterned_.end(), type) !=
         patterned_.end();
}

Solved LoadCases::combined(const Combination& combination) const {
  std::vector<Solution::Part> parts;
  double movements = combination.movements;
  for (const Case& c : cases_) {
    const double f = combination.factor(c.type);
    if (f == 0.0) continue;
    parts.push_back({f, &c.solution});
    // Subtracted once per case, not per type: a patterned type solved as three cases carries the
    // movements three times at its factor, and the settlement part has to make up for all of them.
    movements -= f;
  }
  if (settlement_) {
    parts.push_back({movements, &*settlement_});
  } else if (parts.empty()) {
    // With every factor zero there would be nothing to add up, so the first case is taken times 0.
    // It exists here, because solve() sets the settlement whenever there are no cases.
    parts.push_back({0.0, &cases_.front().solution});
  }
  return Solution::combined(parts);
}

Envelope envelope_of(const LoadCases& cases,
                     std::span<const Combination> combinations) {
  std::vector<Sum> sums;
  for (const Combination& c : combinations) sums.push_back(sum_of(cases, c));
  const std::vector<double> breaks = all_breaks(cases);
  const Beam& beam = cases.beam();
  const double L = beam.length;
  Envelope envelope;
  const auto range_of = [&](Polynomial Stretch::*quantity) {
    std::vector<Best> max(sums.size());
    std::vector<Best> min(sums.size());
    const PolynomialOf polynomial_of = [quantity](const Solution& s, double p) {
      return stretch_polynomial(s, p, quantity);
    };
    sweep(breaks, 0.0, L, sums, polynomial_of, max, min,
          cases.cases().size() + 1);
    // The largest size among the extremes of all the combinations, against which extreme_of judges
    // whether a jump is real.
    double scale = 0.0;
    for (std::size_t c = 0; c < sums.size(); ++c) {
      scale =
          std::max({scale, std::fabs(max[c].value), std::fabs(min[c].value)});
    }
    return EnvelopeRange{extreme_of(max, true, sums, quantity, scale, L),
                         extreme_of(min, false, sums, quantity, scale, L)};
  };
  envelope.shear = range_of(&Stretch::shear);
  envelope.moment = range_of(&Stretch::moment);
  // Deflection is worked out only when the beam has both E and I.
  if (beam.E && beam.I) envelope.deflection = range_of(&Stretch::deflection);
  for (std::size_t i = 0; i < beam.supports.size(); ++i) {
    EnvelopeRange range;
    for (std::size_t c = 0; c < sums.size(); ++c) {
      double fixed = 0.0;
      for (const Term& t : sums[c].fixed) {
        fixed += t.factor * t.solution->reactions()[i].force;
      }
      double high = fixed;
      double low = fixed;
      std::vector<std::size_t> up;
      std::vector<std::size_t> down;
      // A support's reaction is one number per share, so no cuts are needed and its sign alone
      // decides. A fixed part of 10 with shares 4, -3 and 1 gives a high of 15 and a low of 7.
      for (const Share& share : sums[c].shares) {
        double v = 0.0;
        for (const Term& t : share.terms) {
          v += t.factor * t.solution->reactions()[i].force;
        }
        if (v > 0.0) {
          high += v;
          up.push_back(share.case_index);
        } else if (v < 0.0) {
          low += v;
          down.push_back(share.case_index);
        }
      }
      const double x = beam.supports[i].x;
      const auto take = [&](EnvelopeExtreme& e, double v, bool largest,
                            const std::vector<std::size_t>& loaded) {
        const double tolerance =
            1e-12 * std::max(std::fabs(v), std::fabs(e.value));
        // The first combination is taken as it is, because the initial 0 is not a real value:
        // reactions that are all positive would otherwise keep a false minimum of 0.
        if (c == 0 ||
            (largest ? v > e.value + tolerance : v < e.value - tolerance)) {
          e.value = v;
          e.x = x;
          e.combination = c;
          e.loaded = loaded;
          e.acting = section_of(terms_of(sums[c], loaded), x, false);
        }
      };
      take(range.max, high, true, up);
      take(range.min, low, false, down);
    }
    envelope.reactions.push_back(std::move(range));
  }
  return envelope;
}

EnvelopeAt envelope_at(const LoadCases& cases,
                       std::span<const Combination> combinations, double x,
                       bool left) {
  EnvelopeAt at{};
  bool first = true;
  for (const Combination& combination : combinations) {
    const Sum sum = sum_of(cases, combination);
    Section fixed = section_of(sum.fixed, x, left);
    // When all the loads are patterned, the fixed part may have no terms and so no deflection. It
    // is set to 0 here because the shares below add to it.
    if (cases.beam().E && cases.beam().I) {
      fixed.slope = fixed.slope.value_or(0.0);
      fixed.deflection = fixed.deflection.value_or(0.0);
    }
    // Shear, moment and deflection each pick their own shares, so the values gathered in one
    // section may belong to different placings. The slope is not accumulated.
    Section high = fixed;
    Section low = fixed;
    for (const Share& share : sum.shares) {
      const Section s = section_of(share.terms, x, left);
      (s.shear > 0.0 ? high : low).shear += s.shear;
      (s.moment > 0.0 ? high : low).moment += s.moment;
      if (s.deflection) {
        Section& side = *s.deflection > 0.0 ? high : low;
        side.deflection = *side.deflection + *s.deflection;
      }
    }
    // The first combination sets all the values, so a maximum that is negative everywhere is not
    // hidden by the initial zero.
    if (first || high.shear > at.shear_max) at.shear_max = high.shear;
    if (first || low.shear < at.shear_min) at.shear_min = low.shear;
    if (first || high.moment > at.moment_max) at.moment_max = high.moment;
    if (first || low.moment < at.moment_min) at.moment_min = low.moment;
    if (high.deflection) {
      if (first || *high.deflection > *at.deflection_max) {
        at.deflection_max = high.deflection;
      }
      if (first || *low.deflection < *at.deflection_min) {
        at.deflection_min = low.deflection;
      }
    }
    first = false;
  }
  return at;
}

std::optional<DeflectionRatio> envelope_ratio(const LoadCases& cases,
                                              const Combination& combination) {
  const Sum sum = sum_of(cases, combination);
  // With no patterned share to place there is only one loading, so the combined solution rates
  // itself.
  if (sum.shares.empty()) {
    Solved solved = cases.combined(combination);
    if (!solved.solution) return std::nullopt;
    return solved.solution->deflection_ratio();
  }
  const Beam& beam = cases.beam();
  const double L = beam.length;
  if (!(beam.E && beam.I)) return std::nullopt;
  std::vector<double> holders;
  bool guided_start = false;
  bool guided_end = false;
  for (const Support& s : beam.supports) {
    // An end support that leaves the deflection free but holds the rotation rigidly marks the
    // overhang at that end as guided.
    if (s.deflection.hold != Hold::free) {
      holders.push_back(s.x);
    } else if (s.rotation.hold == Hold::rigid) {
      guided_start = guided_start || s.x == 0.0;
      guided_end = guided_end || s.x == L;
    }
  }
  if (holders.empty()) return std::nullopt;
  std::sort(holders.begin(), holders.end());
  const std::vector<double> breaks = all_breaks(cases);
  // The deflection scale of the factored cases, used below to tell a real deflection from
  // rounding.
  double scale = 0.0;
  for (const LoadCases::Case& c : cases.cases()) {
    scale = std::max(scale, std::fabs(combination.factor(c.type)) *
                                c.solution.scales().deflection);
  }
  std::optional<DeflectionRatio> worst;
  // The deflection of the span from `from` to `to` measured from the line
  // through the deflections at a and b (a flat line at a when a == b).
  const auto consider = [&](double from, double to, double reference,
                            RatioKind kind, double a, double b) {
    // Measuring from the line is linear in the solution, so it can be done to each solution apart
    // and sweep can still add the results with their factors.
    const PolynomialOf relative = [&](const Solution& s, double p) {
      Polynomial poly = stretch_polynomial(s, p, &Stretch::deflection);
      const double da = *s.at(a).deflection;
      const double rate = b == a ? 0.0 : (*s.at(b).deflection - da) / (b - a);
      // With deflections 0.1 at a = 0 and 0.3 at b = 20 the rate is 0.01. On an interval starting
      // at p = 5, the constant term loses 0.1 + 0.01 * 5 = 0.15 and the linear term loses 0.01.
      poly.c[0] -= da + rate * (p - a);
      poly.c[1] -= rate;
      return poly;
    };
    Best max;
    Best min;
    sweep(breaks, from, to, std::span(&sum, 1), relative, std::span(&max, 1),
          std::span(&min, 1), cases.cases().size() + 1);
    // The maximum is kept when both are equal in size within rounding.
    const Best& largest =
        std::fabs(min.value) > std::fabs(max.value) * (1.0 + 1e-12) ? min : max;
    const double size = std::fabs(largest.value);
    // A size within rounding of zero gives no ratio, which also avoids dividing by zero. The
    // negated test turns away a NaN as well.
    if (!(size > 1e-12 * scale)) return;
    // The reference length is converted to inches: 20 ft with a deflection of 0.5 gives 20 * 12 /
    // 0.5 = 480. A smaller ratio is worse.
    const double ratio = reference * inches_per_foot / size;
    if (!std::isfinite(ratio)) return;
    // Of ratios equal within rounding the first keeps its place.
    if (!worst || ratio < worst->ratio * (1.0 - 1e-12)) {
      worst = DeflectionRatio{ratio, reference, largest.x, kind, from, to};
    }
  };
  const double first = holders.front();
  const double last = holders.back();
  if (first > 0.0) {
    // An overhang is rated on twice its length, so one of 5 ft counts as 10 ft. Passing the
    // support as both a and b measures from a flat line at the support's own deflection.
    consider(0.0, first, 2.0 * first,
             guided_start ? RatioKind::guided : RatioKind::overhang, first,
             first);
  }
  for (std::size_t i = 0; i + 1 < holders.size(); ++i) {
    // The holders are sorted here but duplicates are left in, so two at the same x must be skipped
    // as a span of no length.
    if (holders[i + 1] > holders[i]) {
      consider(holders[i], holders[i + 1], holders[i + 1] - holders[i],
               RatioKind::span, holders[i], holders[i + 1]);
    }
  }
  if (last < L) {
    consider(last, L, 2.0 * (L - last),
             guided_end ? RatioKind::guided : RatioKind::overhang, last, last);
  }
  return worst;
}

}  // namespace beamcalc
