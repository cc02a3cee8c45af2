// What the text diagrams and the SVG picture both draw of a solved beam:
// the shear, moment and deflection diagrams, their titles and units, the
// values drawn and the extremes labelled, the ticks of the x axis, and the
// check that every value drawn is a number. Shear and moment are drawn
// positive upward; the deflection as the beam bends, downward (positive)
// below the zero line.
#pragma once

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <span>
#include <string>
#include <vector>

#include "faces/beam_text.h"
#include "faces/output_units.h"
#include "model/beam.h"
#include "model/envelope.h"

namespace beamcalc {

// Why the diagrams of `s` cannot be drawn: the first value that the text
// or the picture would draw and that is not finite ("the moment at 5 ft
// is not finite"); empty when every one is. The general solution refuses
// a beam whose values overflow, and the faces that draw hold whatever a
// Solution holds to the same before they draw it.
std::string undrawable_value(const Solution& s);

namespace drawing {

enum class Curve { shear, moment, deflection };

struct Diagram {
  Curve quantity;
  const char* name;
  const char* title;  // its first word, before the unit
  const char* note;   // after the unit, in the title's parentheses
  Quantity unit;      // the quantity its values are, for their unit
  double up;  // 1 when positive values are drawn upward, -1 when downward
  const char* fill;  // the picture's colours
  const char* stroke;
};

// The lowest and the highest value drawn at a place: one value for a
// solution, the envelope's smallest and largest for combinations.
struct Band {
  double low;
  double high;
};

// What the diagrams draw: a beam, the places where its values jump, and
// for each curve its range and its band at every x. It reads a solution,
// or the envelope of combinations, which are kept by reference and must
// outlive it.
class Drawn {
 public:
  explicit Drawn(const Solution& s);
  // `solutions` are the combinations' own, every load in place, which the
  // picture draws inside the band.
  Drawn(const LoadCases& cases, std::span<const Combination> combinations,
        const Envelope& envelope, std::span<const Solution> solutions = {});

  const Beam& beam() const { return *beam_; }
  const std::vector<double>& breaks() const { return breaks_; }
  bool has_deflections() const { return deflection_.has_value(); }
  bool is_envelope() const { return cases_ != nullptr; }
  std::span<const Solution> combination_solutions() const { return solutions_; }
  const Range& range(Curve quantity) const;
  // Just right of x, and just left of it.
  Band at(Curve quantity, double x) const { return band(quantity, x, false); }
  Band left_of(Curve quantity, double x) const {
    return band(quantity, x, true);
  }

 private:
  Band band(Curve quantity, double x, bool left) const;

  const Beam* beam_;
  std::vector<double> breaks_;
  Range shear_, moment_;
  std::optional<Range> deflection_;
  const Solution* solution_ = nullptr;
  const LoadCases* cases_ = nullptr;
  std::span<const Combination> combinations_;
  std::span<const Solution> solutions_;
};

constexpr Diagram kShear{Curve::shear,    "shear", "Shear",   "",
                         Quantity::force, 1.0,     "#d6e6f5", "#1f5f9f"};
constexpr Diagram kMoment{
    Curve::moment,    "moment", "Moment",  ", sagging positive",
    Quantity::moment, 1.0,      "#fbe0c8", "#b0540a"};
constexpr Diagram kDeflection{Curve::deflection,
                              "deflection",
                              "Deflection",
                              ", drawn as the beam bends",
                              Quantity::deflection,
                              -1.0,
                              "#d9eed9",
                              "#2b7a2b"};

// "Moment (ft-kips, sagging positive)", or "Moment envelope (...)".
inline std::string title_of(const Diagram& d, OutputUnits units,
                            bool envelope = false) {
  return std::string(d.title) + (envelope ? " envelope" : "") + " (" +
         std::string(units.word(d.unit)) + d.note + ")";
}

inline std::vector<Diagram> diagrams_of(const Drawn& s) {
  std::vector<Diagram> diagrams{kShear, kMoment};
  if (s.has_deflections()) diagrams.push_back(kDeflection);
  return diagrams;
}

inline double value_at(const Solution& s, Curve quantity, double x) {
  const Section at = s.at(x);
  switch (quantity) {
    case Curve::shear:
      return at.shear;
    case Curve::moment:
      return at.moment;
    case Curve::deflection:
      return *at.deflection;
  }
  return 0.0;
}

// The value just left of x (s.at gives the one just right).
inline double value_left_of(const Solution& s, Curve quantity, double x) {
  return value_at(s, quantity, x - s.beam().length * 1e-9);
}

inline const Range& range_of(const Drawn& s, Curve quantity) {
  return s.range(quantity);
}

inline double magnitude(const Range& range) {
  return std::max(std::fabs(range.max.value), std::fabs(range.min.value));
}

// The loads' total in kips, next to which a shear of rounding size is zero;
// the largest double at most, where loads near it would pass it.
inline double load_total(const Beam& beam) {
  constexpr double largest = std::numeric_limits<double>::max();
  double total = 0.0;
  const auto add = [&](double load) {
    total = std::min(total + std::min(std::fabs(load), largest), largest);
  };
  for (const PointLoad& p : beam.point_loads) add(p.force);
  for (const AppliedMoment& m : beam.moments) add(m.moment / beam.length);
  for (const DistributedLoad& d : beam.distributed_loads) {
    add(std::max(std::fabs(d.w1), std::fabs(d.w2)) * (d.x2 - d.x1));
  }
  return std::isnan(total) ? largest : total;
}

// A diagram of rounding-size values only; a beam whose moment is zero
// everywhere does not bend. Values all below 1e-300 are zero too: no scale
// that draws them is a number.
inline bool is_zero(const Drawn& s, Curve quantity) {
  if (magnitude(range_of(s, quantity)) < 1e-300) return true;
  const double loads = load_total(s.beam()) * 1e-12;
  if (quantity == Curve::shear) {
    return magnitude(s.range(Curve::shear)) <= loads;
  }
  // Divided, not multiplied: the product may pass the largest double.
  return magnitude(s.range(Curve::moment)) / s.beam().length <= loads;
}

// At most `digits` significant digits, as the beam block writes its
// results; a value within rounding of zero next to `scale` is written 0,
// and one that is not finite as the results write it, "undefined".
inline std::string number(double value, int digits = 7, double scale = 0.0) {
  if (!std::isfinite(value)) return "undefined";
  if (std::fabs(value) <= scale * 1e-12) value = 0.0;
  if (value == 0.0) return "0";
  char text[32];
  const auto result = std::to_chars(text, text + sizeof text, value,
                                    std::chars_format::general, digits);
  std::string written(text, result.ptr);
  std::replace(written.begin(), written.end(), 'e', 'E');
  return written;
}

// "max 100 ft-kips at 10 ft"
inline std::string extreme_label(const char* which, const Extreme& e,
                                 const Diagram& d, double scale,
                                 OutputUnits units) {
  return std::string(which) + " " +
         number(units(d.unit, e.value), 7, std::fabs(units(d.unit, scale))) +
         " " + std::string(units.word(d.unit)) + " " + extreme_place(e, units);
}

inline bool is_constant(const Range& range) {
  return std::fabs(range.max.value - range.min.value) <=
         magnitude(range) * 1e-9;
}

// Both extremes joined by `separator`, or the one value of a diagram that
// is constant along the beam.
inline std::string extremes_text(const Drawn& s, const Diagram& d,
                                 const std::string& separator,
                                 OutputUnits units) {
  const Range& range = range_of(s, d.quantity);
  const double scale = magnitude(range);
  if (is_constant(range)) {
    return number(units(d.unit, range.max.value), 7,
                  std::fabs(units(d.unit, scale))) +
           " " + std::string(units.word(d.unit)) + " everywhere";
  }
  return extreme_label("max", range.max, d, scale, units) + separator +
         extreme_label("min", range.min, d, scale, units);
}

// The highest and the lowest value as drawn, zero among them.
struct Extent {
  double high;
  double low;
};

inline Extent drawn_extent(const Drawn& s, const Diagram& d) {
  if (is_zero(s, d.quantity)) return {0.0, 0.0};
  const Range& range = range_of(s, d.quantity);
  const double scale = magnitude(range) * 1e-9;
  double a = d.up * range.max.value, b = d.up * range.min.value;
  if (std::fabs(a) <= scale) a = 0.0;
  if (std::fabs(b) <= scale) b = 0.0;
  return {std::max({0.0, a, b}), std::min({0.0, a, b})};
}

// The x of the ticks along the beam, in the output's unit of length: about
// six at a round step, and the beam's end when it is not near one.
inline std::vector<double> tick_points(double length) {
  const double rough = length / 6.0;
  const double decade = std::pow(10.0, std::floor(std::log10(rough)));
  double step = 10.0 * decade;
  for (double factor : {5.0, 2.0, 1.0}) {
    if (factor * decade >= rough) step = factor * decade;
  }
  // A length at the edges of the doubles has no such step (a decade of
  // zero, or a step past the largest double): its ends are the ticks.
  if (!(step > 0.0) || !std::isfinite(step)) return {0.0, length};
  std::vector<double> xs;
  for (int i = 0; i <= 12 && i * step - length <= length * 1e-9; ++i) {
    xs.push_back(i * step);
  }
  if (length - xs.back() > 0.4 * step) xs.push_back(length);
  return xs;
}

// The columns of the text diagrams, 0 to L.
constexpr int kColumns = 66;

inline double x_of_column(int column, double length) {
  return length * column / (kColumns - 1);
}

// The diagram's outline from the zero line at one end to the other: at 400
// even steps, at the extremes, and on both sides of each break, so that a
// jump is drawn upright.
inline std::vector<double> outline_points(const Drawn& s, const Diagram& d) {
  const double length = s.beam().length;
  const Range& range = range_of(s, d.quantity);
  std::vector<double> xs = s.breaks();
  for (int i = 0; i <= 400; ++i) xs.push_back(length * i / 400.0);
  xs.push_back(range.max.x);
  xs.push_back(range.min.x);
  std::sort(xs.begin(), xs.end());
  xs.erase(std::unique(xs.begin(), xs.end()), xs.end());
  return xs;
}

}  // namespace drawing

}  // namespace beamcalc
