/*
 * Gives the diagrams one view of either a single solution or an envelope of combinations, and
 * finds the first value that could not be drawn. Whichever constructor runs sets either the
 * solution or the load cases, and every later lookup of a band chooses its source by that. The
 * check builds such a view of a solution and tests the inputs first, then each diagram's extremes,
 * then the points along it.
 */
#include "faces/drawing.h"

namespace beamcalc {

using namespace drawing;

namespace {

Range as_range(const EnvelopeRange& r) {
  return {{r.max.value, r.max.x, r.max.side, {}},
          {r.min.value, r.min.x, r.min.side, {}}};
}

}  // namespace

namespace drawing {

Drawn::Drawn(const Solution& s)
    : beam_(&s.beam()),
      breaks_(s.breaks()),
      shear_(s.shear_range()),
      moment_(s.moment_range()),
      deflection_(s.deflection_range()),
      solution_(&s) {}

// The solution pointer stays null here, which sends band to the envelope.
Drawn::Drawn(const LoadCases& cases, std::span<const Combination> combinations,
             const Envelope& envelope, std::span<const Solution> solutions)
    : beam_(&cases.beam()),
      shear_(as_range(envelope.shear)),
      moment_(as_range(envelope.moment)),
      cases_(&cases),
      combinations_(combinations),
      solutions_(solutions) {
  // Left empty when the envelope has no deflection; diagrams_of then leaves that diagram out.
  if (envelope.deflection) deflection_ = as_range(*envelope.deflection);
  // Each case's breaks: a span's share of a load breaks only where its
  // loads do, and the envelope wherever any of them does.
  for (const LoadCases::Case& c : cases.cases()) {
    breaks_.insert(breaks_.end(), c.solution.breaks().begin(),
                   c.solution.breaks().end());
  }
  if (cases.settlement()) {
    breaks_.insert(breaks_.end(), cases.settlement()->breaks().begin(),
                   cases.settlement()->breaks().end());
  }
  // Sorting comes first because unique drops only neighbouring equals: 0, 10, 20 and 0, 5, 20
  // become 0, 5, 10, 20.
  std::sort(breaks_.begin(), breaks_.end());
  breaks_.erase(std::unique(breaks_.begin(), breaks_.end()), breaks_.end());
}

const Range& Drawn::range(Curve quantity) const {
  switch (quantity) {
    case Curve::shear:
      return shear_;
    case Curve::moment:
      return moment_;
    case Curve::deflection:
      // Callers must have seen has_deflections() return true, since an empty optional is
      // dereferenced otherwise.
      return *deflection_;
  }
  return shear_;
}

Band Drawn::band(Curve quantity, double x, bool left) const {
  if (solution_) {
    const double v = left ? value_left_of(*solution_, quantity, x)
                          : value_at(*solution_, quantity, x);
    // One solution has one value at x, so the band has no height.
    return {v, v};
  }
  const EnvelopeAt at = envelope_at(*cases_, combinations_, x, left);
  switch (quantity) {
    case Curve::shear:
      return {at.shear_min, at.shear_max};
    case Curve::moment:
      return {at.moment_min, at.moment_max};
    case Curve::deflection:
      return {at.deflection_min.value_or(0.0), at.deflection_max.value_or(0.0)};
  }
  return {0.0, 0.0};
}

}  // namespace drawing

std::string undrawable_value(const Solution& solution) {
  const Drawn s(solution);
  const Beam& beam = s.beam();
  const auto finite = [](std::initializer_list<double> values) {
    return std::all_of(values.begin(), values.end(),
                       [](double v) { return std::isfinite(v); });
  };
  // The length is tested before anything else because the columns and outline points below are
  // computed from it.
  if (!finite({beam.length})) return "the length is not finite";
  for (const Support& support : beam.supports) {
    if (!finite({support.x})) return "a support's place is not finite";
  }
  for (const PointLoad& p : beam.point_loads) {
    if (!finite({p.x, p.force})) return "the load " + p.name + " is not finite";
  }
  for (const AppliedMoment& m : beam.moments) {
    if (!finite({m.x, m.moment})) {
      return "the moment " + m.name + " is not finite";
    }
  }
  for (const DistributedLoad& d : beam.distributed_loads) {
    if (!finite({d.x1, d.x2, d.w1, d.w2})) {
      return "the load " + d.name + " is not finite";
    }
  }
  for (const Diagram& d : diagrams_of(s)) {
    const Range& range = range_of(s, d.quantity);
    // This also keeps an extreme's x that is not a number out of outline_points, whose sort needs
    // values that can be ordered.
    if (!finite({range.max.value, range.max.x, range.min.value, range.min.x})) {
      return std::string("the ") +
             (finite({range.max.value, range.max.x}) ? "smallest "
                                                     : "largest ") +
             d.name + " is not finite";
    }
    // Where the picture and the text draw it, both sides of each break.
    std::vector<double> xs = outline_points(s, d);
    for (int c = 0; c < kColumns; ++c) {
      xs.push_back(x_of_column(c, beam.length));
    }
    for (const double x : xs) {
      const bool is_break =
          std::binary_search(s.breaks().begin(), s.breaks().end(), x);
      // The left side is tried only past x = 0, where there is still beam to the left. The breaks
      // are among the outline points unchanged, so the exact match of the binary search finds
      // them.
      if (!finite({value_at(solution, d.quantity, x)}) ||
          (is_break && x > 0.0 &&
           !finite({value_left_of(solution, d.quantity, x)}))) {
        return std::string("the ") + d.name + " at " + number(x) +
               " ft is not finite";
      }
    }
  }
  return "";
}

}  // namespace beamcalc
