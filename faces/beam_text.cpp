/*
 * Turns a solved beam into indented plain text: the reactions with what each support does, the
 * values at the named points, the ranges of shear, moment and deflection, and the deflection
 * ratio. Values pass through Say, which converts them and adds the unit, and end in text_of, which
 * prints a number as zero when it is negligible beside the largest of its quantity. That scale,
 * taken from the solution's ranges, is also what the tests for a jump between the two sides of a
 * place measure against. Those tests and side_json also serve the JSON output.
 */
#include "faces/beam_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>

#include "faces/support_parts.h"

namespace beamcalc {

namespace {

// The size of the beam's slopes, for telling rounding from a slope: the
// largest deflection (inches, so over 12) over the length.
double slope_scale(const Solution& s) {
  // Without deflections there is no range to dereference, and a scale of zero treats no slope as
  // rounding. As an example, 0.6 in on a 20 ft beam gives 0.6 / 12 / 20 = 0.0025 rad.
  if (!s.has_deflections()) return 0.0;
  return largest_size(*s.deflection_range()) / 12.0 / s.beam().length;
}

// The ratio as building codes write it: the span over the deflection,
// rounded down so that a beam never reads better than it is.
std::string ratio_text(double ratio) {
  // A ratio of 359.9 reads L/359, so it does not seem to meet a limit of L/360.
  return "L/" + text_of(std::floor(ratio));
}

// A value of the quantity, in the output's unit, with its unit.
class Say {
 public:
  // Holds the output's units, so that callers name only the quantity; the model's value goes in.
  explicit Say(OutputUnits units) : units_(units) {}

  std::string number(Quantity quantity, double value,
                     double scale = 0.0) const {
    // The scale is converted like the value, so the two are compared in the same unit; its
    // absolute value keeps the threshold from being negative.
    return text_of(units_(quantity, value), std::fabs(units_(quantity, scale)));
  }
  std::string operator()(Quantity quantity, double value,
                         double scale = 0.0) const {
    return number(quantity, value, scale) + " " +
           std::string(units_.word(quantity));
  }
  std::string range(const char* name, Quantity quantity, const Range& range,
                    double scale) const {
    // "Largest" and "smallest" go by sign, not by size: a moment from -40 to 10 has 10 as its
    // largest. The spaces before "smallest" match the 19 characters of the names passed in, so a
    // name of another length would break the alignment.
    return std::string(name) + "largest  " +
           (*this)(quantity, range.max.value, scale) + " " +
           extreme_place(range.max, units_) + "\n                   smallest " +
           (*this)(quantity, range.min.value, scale) + " " +
           extreme_place(range.min, units_) + "\n";
  }

 private:
  OutputUnits units_;
};

// True when a support at an end of what the ratio is taken over moves, on
// a spring or by a settlement: the ratio is measured from the chord of the
// span's ends (an overhang's from its support), so leaves that out.
bool ratio_ends_move(const Solution& s, const DeflectionRatio& ratio) {
  // Positions are compared exactly, which relies on from and to being the supports' own x. The
  // free end of an overhang normally matches no support and so does not count.
  return std::any_of(
      s.beam().supports.begin(), s.beam().supports.end(),
      [&](const Support& support) {
        return (support.x == ratio.from || support.x == ratio.to) &&
               (support.deflection.hold == Hold::spring ||
                support.deflection.imposed != 0.0);
      });
}

// The lines under a reaction's that say how a support holds the beam
// where it is not one of the classic kinds: each spring with the movement
// it takes (its force is the reaction's), the movements imposed, and the
// couple of a rotation held so.
std::string support_movements(const Solution& s, const Support& support,
                              const Reaction& r, const Say& say) {
  using enum Quantity;
  // A classic support adds no lines, so its reaction stands alone.
  if (!has_spring_or_movement(support)) return "";
  const SupportParts parts = parts_of(support);
  const Section at = s.at(support.x);
  const double deflection_scale =
      s.has_deflections() ? largest_size(*s.deflection_range()) : 0.0;
  const std::string indent = "           ";
  std::string text;
  // The deflection is missing when the beam's stiffness is not known; the spring's line is then
  // left out altogether.
  if (parts.k && at.deflection) {
    text += indent + "spring " + say(stiffness, *parts.k) + ": deflection " +
            say(deflection, *at.deflection, deflection_scale) + "\n";
  }
  // Printed without a scale, since a settlement is given and not computed: however small, it is
  // not rounding.
  if (parts.settle) {
    text += indent + "settlement " + say(deflection, *parts.settle) + "\n";
  }
  if (parts.kr && at.slope) {
    text += indent + "rotational spring " +
            say(rotational_stiffness, *parts.kr) + ": rotation " +
            say(rotation, *at.slope, slope_scale(s)) + "\n";
  }
  if (parts.turn) {
    text += indent + "imposed rotation " + say(rotation, *parts.turn) + "\n";
  }
  // Either a rotational spring or an imposed rotation puts a couple on the beam. It is computed,
  // so it is measured against the largest moment.
  if (parts.kr || parts.turn) {
    text += indent + "couple " +
            say(moment, r.couple, largest_size(s.moment_range())) + "\n";
  }
  return text;
}

}  // namespace

// A value within 1e-12 of the scale prints as 0; with a scale of 0 only zero itself does, and
// negative zero loses its sign. Other values get seven significant digits: 1234567.8 reads
// 1234568, and 12345678 reads 1.234568E+07.
std::string text_of(double value, double scale) {
  if (std::fabs(value) <= scale * 1e-12) value = 0.0;
  if (value == 0.0) return "0";
  char digits[32];
  // to_chars ignores the locale, so the decimal point is a point everywhere. Seven digits with
  // sign, point and exponent fit well within the 32 characters, and no terminating null is
  // written, hence the string built from two pointers.
  auto [end, error] = std::to_chars(digits, digits + sizeof digits, value,
                                    std::chars_format::general, 7);
  std::string text(digits, end);
  for (char& c : text) {
    if (c == 'e') c = 'E';
  }
  return text;
}

// Returns a reference into the range, so the range must outlive it. For a maximum of 3 and a
// minimum of -5 it is the minimum; on a tie it is the maximum.
const Extreme& larger_in_size(const Range& range) {
  return std::fabs(range.min.value) > std::fabs(range.max.value) ? range.min
                                                                 : range.max;
}

// The yardstick for rounding throughout: 5 for a range from -5 to 3.
double largest_size(const Range& range) {
  return std::fabs(larger_in_size(range).value);
}

const char* side_name(Side side) {
  switch (side) {
    case Side::left:
      return "left";
    case Side::right:
      return "right";
    case Side::none:
      break;
  }
  return "";
}

// Null where the extreme belongs to no side, in place of the empty string that side_name gives.
Json side_json(Side side) {
  return side == Side::none ? Json(nullptr) : Json(side_name(side));
}

std::string extreme_place(const Extreme& e, OutputUnits units) {
  const Say say(units);
  const auto at = [&](double x) { return say(Quantity::position, x); };
  // The other places as written, each once: two roots a rounding apart
  // read as one place.
  std::vector<std::string> others;
  // Each place is compared only with the one before it, so places that read alike are merged only
  // when they stand next to each other in e.also. The comparison is of the printed text, which
  // makes the printed precision the measure.
  std::string last = at(e.x);
  for (double x : e.also) {
    std::string place = at(x);
    if (place != last) others.push_back(place);
    last = std::move(place);
  }
  // The side belongs to the first place only, so the others follow after "also at": "just left of
  // 10 ft, also at 12 ft and 15 ft".
  if (e.side != Side::none) {
    std::string text =
        (e.side == Side::left ? "just left of " : "just right of ") + at(e.x);
    for (std::size_t i = 0; i < others.size(); ++i) {
      text += (i == 0                   ? ", also at "
               : i + 1 == others.size() ? " and "
                                        : ", ") +
              others[i];
    }
    return text;
  }
  // Without a side all places stand alike in one list, as in "at 5 ft, 10 ft and 15 ft"; a single
  // other place is joined by "and" alone.
  std::string text = "at " + at(e.x);
  for (std::size_t i = 0; i < others.size(); ++i) {
    text += (i + 1 == others.size() ? " and " : ", ") + others[i];
  }
  return text;
}

// Gives the real distance between from and to, and says "twice" where the ratio's L is double that
// distance. A 10 ft overhang thus reads as twice 10 ft, not as 20 ft.
std::string ratio_length(const Solution& s, const DeflectionRatio& ratio,
                         OutputUnits units) {
  const std::string length =
      Say(units)(Quantity::length, ratio.to - ratio.from);
  switch (ratio.kind) {
    case RatioKind::span:
      return "the " + length + " span";
    case RatioKind::guided:
      return "twice the " + length + " span to the guided end";
    case RatioKind::overhang:
      // A free end held by a fixed support is a cantilever.
      for (const Support& support : s.beam().supports) {
        if ((support.x == ratio.from || support.x == ratio.to) &&
            support.kind() == SupportKind::fixed) {
          return "twice the " + length + " cantilever";
        }
      }
      return "twice the " + length + " overhang";
    case RatioKind::open_overhang:
      return "twice the overhang, of any length";
  }
  return "";
}

// Needs a solution with deflections, since the range is dereferenced untested; the caller asks
// only after checking that.
std::string no_ratio(const Solution& s) {
  return largest_size(*s.deflection_range()) == 0.0
             ? "the beam does not deflect"
             : "the deflection is too small for a ratio";
}

// The slope of a beam can break only at a hinge, so any other x is answered without computing
// sections. The hinge is found by exact comparison of positions.
bool slope_jumps(const Solution& s, double x) {
  const std::vector<Hinge>& hinges = s.beam().hinges;
  if (std::none_of(hinges.begin(), hinges.end(),
                   [&](const Hinge& h) { return h.x == x; })) {
    return false;
  }
  const Section right = s.at(x);
  const Section left = s.left_of(x);
  // Slopes may be missing, and then no jump is claimed. Otherwise a difference must exceed 1e-9 of
  // the slope scale, or 2.5e-12 rad for a scale of 0.0025.
  return left.slope && right.slope &&
         std::fabs(*left.slope - *right.slope) > slope_scale(s) * 1e-9;
}

std::optional<double> moment_left_of(const Solution& s, const Reaction& r) {
  // At either end the beam lies on one side only, so there are no two moments to tell apart.
  if (!(r.x > 0.0 && r.x < s.beam().length)) return std::nullopt;
  const double left = s.left_of(r.x).moment;
  // With a largest moment of 100 ft-kips, a difference up to 1e-7 is taken as rounding. A real one
  // comes from a couple at the support.
  if (std::fabs(left - r.moment) <= largest_size(s.moment_range()) * 1e-9) {
    return std::nullopt;
  }
  return left;
}

// The section left of x when shear, moment or slope differs across it, otherwise nothing. The
// comparisons are strict, so a beam with no shear at all, whose threshold is zero, shows no jump.
std::optional<Section> left_of_jump(const Solution& s, double x) {
  const Section right = s.at(x);
  const Section left = s.left_of(x);
  if (std::fabs(left.shear - right.shear) >
          largest_size(s.shear_range()) * 1e-9 ||
      std::fabs(left.moment - right.moment) >
          largest_size(s.moment_range()) * 1e-9 ||
      slope_jumps(s, x)) {
    return left;
  }
  return std::nullopt;
}

std::string beam_block(const Solved& solved, OutputUnits units,
                       std::string_view not_holding) {
  using enum Quantity;
  const Say say(units);
  std::string text = "\n" + std::string(beam_block_heading) + "\n";
  if (!not_holding.empty()) {
    text += "       Not for these inputs: " + std::string(not_holding) + "\n";
  }
  // Solved carries either a solution or the reason there is none; the reason takes the place of
  // the lines, under the same heading.
  if (!solved.solution) {
    return text + "       none: " + solved.error + "\n";
  }
  return text + solution_lines(*solved.solution, units);
}

const char signs_lines[] =
    "       Signs: loads down, reactions up; shear is the sum of the forces "
    "left\n"
    "       of x, upward; moment sagging; deflection downward.\n";

// Gives other callers the formatting of Say, which is private to the code here.
std::string value_text(Quantity quantity, double value, OutputUnits units,
                       double scale) {
  return Say(units)(quantity, value, scale);
}

// The scales are taken once, from the whole beam, so a shear that should vanish but comes out as
// 1e-13 beside a largest of 10 prints as 0.
std::string solution_lines(const Solution& s, OutputUnits units, bool named,
                           bool signs) {
  using enum Quantity;
  const Say say(units);
  std::string text;
  const double shear_scale = largest_size(s.shear_range());
  const double moment_scale = largest_size(s.moment_range());
  const double deflection_scale =
      s.has_deflections() ? largest_size(*s.deflection_range()) : 0.0;
  text += "       Reactions, upward, and the moment in the beam there:\n";
  for (std::size_t i = 0; i < s.reactions().size(); ++i) {
    const Reaction& r = s.reactions()[i];
    // Reactions and supports are paired by index, which requires the solution to list one reaction
    // for each support in the beam's order.
    const std::string& name = s.beam().supports[i].name;
    text += "         at " + say(position, r.x) +
            (named && !name.empty() ? " (" + name + ")" : "") + ": " +
            say(force, r.force, shear_scale) + ", ";
    if (const std::optional<double> left = moment_left_of(s, r)) {
      text += say(moment, *left, moment_scale) + " just left and " +
              say(moment, r.moment, moment_scale) + " just right\n";
    } else {
      text += say(moment, r.moment, moment_scale) + "\n";
    }
    text += support_movements(s, s.beam().supports[i], r, say);
  }
  for (const NamedPoint& point : s.beam().points) {
    const Section at = s.at(point.x);
    text += "       At " + point.input + " (" + say(position, point.x) +
            "): shear " + say(force, at.shear, shear_scale) + ", moment " +
            say(moment, at.moment, moment_scale);
    // The slope is dereferenced on the strength of the deflection alone: the two must be present
    // or missing together.
    if (at.deflection) {
      text += ",\n         slope " + say(slope, *at.slope, slope_scale(s)) +
              ", deflection " +
              say(deflection, *at.deflection, deflection_scale);
    }
    text += "\n";
    // The values are those just right of the point; where a load or a
    // support stands on it, the other side is said too.
    if (const std::optional<Section> left = left_of_jump(s, point.x)) {
      // The slope is added only at a hinge where it breaks. slope_jumps is true only when both
      // slopes exist, so the dereference holds.
      text += "         (just left of it: shear " +
              say(force, left->shear, shear_scale) + ", moment " +
              say(moment, left->moment, moment_scale) +
              (slope_jumps(s, point.x)
                   ? ", slope " + say(slope, *left->slope, slope_scale(s))
                   : "") +
              ")\n";
    }
  }
  text += say.range("       Shear:      ", force, s.shear_range(), shear_scale);
  text +=
      say.range("       Moment:     ", moment, s.moment_range(), moment_scale);
  // Without deflections both the range and the ratio are left out, with no line to say so.
  if (s.has_deflections()) {
    text += say.range("       Deflection: ", deflection, *s.deflection_range(),
                      deflection_scale);
    if (const std::optional<DeflectionRatio>& ratio = s.deflection_ratio()) {
      // For an overhang of any length the ratio comes from the slope at the place named, not from
      // a largest deflection, so the words before the place differ.
      text += "       Deflection ratio: " + ratio_text(ratio->ratio) +
              " (over " + ratio_length(s, *ratio, units) +
              (ratio->kind == RatioKind::open_overhang ? ", from the slope at "
                                                       : ", largest at ") +
              say(position, ratio->x) + ")\n";
      if (ratio_ends_move(s, *ratio)) {
        text +=
            "         (measured from its moving supports: their own movement "
            "is left out)\n";
      }
    } else {
      text += "       Deflection ratio: none (" + no_ratio(s) + ")\n";
    }
  }
  // The signs come last and only on request, so that text made of several solutions can state them
  // once.
  if (signs) text += signs_lines;
  return text;
}

}  // namespace beamcalc
