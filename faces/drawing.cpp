#include "faces/drawing.h"

namespace beamcalc {

using namespace drawing;

std::string undrawable_value(const Solution& s) {
  const Beam& beam = s.beam();
  const auto finite = [](std::initializer_list<double> values) {
    return std::all_of(values.begin(), values.end(),
                       [](double v) { return std::isfinite(v); });
  };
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
      if (!finite({value_at(s, d.quantity, x)}) ||
          (is_break && x > 0.0 && !finite({value_left_of(s, d.quantity, x)}))) {
        return std::string("the ") + d.name + " at " + number(x) +
               " ft is not finite";
      }
    }
  }
  return "";
}

}  // namespace beamcalc
