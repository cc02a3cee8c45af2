/*
 * Writes a solved beam out as a text block, as JSON, and as values along its length in a text
 * table, CSV or JSON, and judges its deflection against a limit. Each writer reads the same
 * solution and changes nothing in it. The text forms round to 7 digits and show rounding residue
 * as 0, measured against the beam's largest value of that kind, while the JSON and CSV forms apply
 * no such cut. The three listings along the beam share one set of points, so their rows match.
 */
#include "beamcalc/whole_beam.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "beamcalc/console.h"

namespace beamcalc {

namespace {

// A double with at most 7 significant digits, as the case results are
// written; a value within rounding of zero, next to the beam's own values
// of its kind (`scale`), is written 0.
std::string text_of(double value, double scale = 0.0) {
  // With a largest moment of 37.5 ft-kips the cut is 3.75e-11, so a residue of 1e-14 prints as 0.
  // The default scale of 0 catches only zero itself, including negative zero, which would
  // otherwise print with a sign.
  if (std::fabs(value) <= scale * 1e-12) value = 0.0;
  if (value == 0.0) return "0";
  char digits[32];
  // Seven digits with sign, point and exponent take at most 14 characters, so the buffer cannot
  // run out and the error code is not consulted.
  auto [end, error] = std::to_chars(digits, digits + sizeof digits, value,
                                    std::chars_format::general, 7);
  std::string text(digits, end);
  for (char& c : text) {
    // The exponent is written with a capital: 123456789 becomes 1.234568E+08.
    if (c == 'e') c = 'E';
  }
  return text;
}

double largest(const Range& range) {
  return std::fabs(larger_in_size(range).value);
}

// The size of the beam's slopes, for telling rounding from a slope: the
// largest deflection (inches, so over 12) over the length.
double slope_scale(const Solution& s) {
  if (!s.has_deflections()) return 0.0;
  // Inches over 12 give feet, and feet over feet give radians: 0.5 inches on a 20 ft beam makes a
  // scale of about 0.0021.
  return largest(*s.deflection_range()) / 12.0 / s.beam().length;
}

// The classic kinds by name; a support with a spring is none of them.
const char* kind_name(const Support& support) {
  // This test must come first, because the switch dereferences the optional kind.
  if (!support.kind()) return "spring";
  switch (*support.kind()) {
    case SupportKind::pin:
      return "pin";
    case SupportKind::fixed:
      return "fixed";
    case SupportKind::guided:
      return "guided";
  }
  return "";
}

// The ratio as building codes write it: the span over the deflection,
// rounded down so that a beam never reads better than it is.
std::string ratio_text(double ratio) {
  // A ratio of 359.9 is written L/359.
  return "L/" + text_of(std::floor(ratio));
}

std::string range_line(const char* name, const Range& range, const char* unit,
                       double scale) {
  // The caller pads the name to 19 characters, the indent of the second line, so "largest" and
  // "smallest" stand under each other. Positions are written without a scale, so only an exact
  // zero becomes 0 there.
  return std::string(name) + "largest  " + text_of(range.max.value, scale) +
         " " + unit + " at " + text_of(range.max.x) +
         " ft\n                   smallest " + text_of(range.min.value, scale) +
         " " + unit + " at " + text_of(range.min.x) + " ft\n";
}

Json range_json(const std::optional<Range>& range) {
  // A beam without deflections has no deflection range, which becomes a JSON null rather than a
  // missing key.
  if (!range) return nullptr;
  const auto extreme = [](const Extreme& e) {
    return Json{{"value", json_number(e.value)}, {"x", json_number(e.x)}};
  };
  return {{"max", extreme(range->max)}, {"min", extreme(range->min)}};
}

Json optional_json(const std::optional<double>& value) {
  if (!value) return nullptr;
  return json_number(*value);
}

// Why a beam with deflections has no deflection ratio.
std::string no_ratio(const Solution& s) {
  // The range is dereferenced unchecked, so callers must know that the beam has deflections.
  return largest(*s.deflection_range()) == 0.0
             ? "the beam does not deflect"
             : "the deflection is too small for a ratio";
}

}  // namespace

const Extreme& larger_in_size(const Range& range) {
  // The sign is kept: for a maximum of 12 and a minimum of -30 the result is the minimum, -30. A
  // tie goes to the maximum. The reference points into the argument, which must outlive it.
  return std::fabs(range.min.value) > std::fabs(range.max.value) ? range.min
                                                                 : range.max;
}

// Accepts a ratio such as "L/360" or a length such as "0.5in"; text with neither mark gives
// nullopt.
std::optional<DeflectionLimit> parse_limit(std::string_view text) {
  DeflectionLimit limit{std::string(text), false, 0.0};
  std::string_view number = text;
  if (number.starts_with("L/")) {
    limit.is_ratio = true;
    number.remove_prefix(2);
  } else if (number.ends_with("in")) {
    number.remove_suffix(2);
  } else {
    return std::nullopt;
  }
  const std::optional<float> value = parse_number(number);
  // Writing the test as "not greater than zero" also rejects NaN. Blanks at the start of the
  // number, or a space before the unit as in "0.5 in", are refused here rather than left to
  // parse_number.
  if (!value || !(*value > 0.0f) || number.find_first_of(" \t\r") == 0 ||
      (!number.empty() && number.back() == ' ')) {
    return std::nullopt;
  }
  limit.value = static_cast<double>(*value);
  return limit;
}

// The solution must have deflections: both the inches branch and the explanation for a missing
// ratio dereference the deflection range.
LimitCheck check_limit(const Solution& solution, const DeflectionLimit& limit) {
  const std::optional<DeflectionRatio>& ratio = solution.deflection_ratio();
  if (limit.is_ratio) {
    // A beam that does not deflect, or too little for a ratio, meets every
    // ratio.
    if (!ratio) return {true, "pass (" + no_ratio(solution) + ")"};
    // A larger ratio means a stiffer beam, so the limit is a minimum here and a maximum in the
    // inches branch; meeting it exactly passes in both. Both tests use the unrounded value. A
    // ratio of 359.47 against L/359.5 fails and is shown as L/359.4.
    const bool pass = ratio->ratio >= limit.value;
    // Rounded down to a tenth, so that the figure tells itself from a limit
    // such as L/359.5 (a ratio too large for its tenths has none).
    const double tenths = std::floor(ratio->ratio * 10.0) / 10.0;
    return {
        pass,
        std::string(pass ? "pass" : "fail") + " (L/" +
            text_of(std::isfinite(tenths) ? tenths : std::floor(ratio->ratio)) +
            " over " + text_of(ratio->length) + " ft)"};
  }
  const double deflection = largest(*solution.deflection_range());
  const bool pass = deflection <= limit.value;
  // Enough digits to tell a deflection a hair over the limit from it.
  char digits[32];
  // A deflection of 0.50000001 inches against a limit of 0.5in fails, and at 7 digits it would be
  // shown as 0.5.
  const auto [end, error] =
      std::to_chars(digits, digits + sizeof digits, deflection,
                    std::chars_format::general, 10);
  return {pass, std::string(pass ? "pass" : "fail") + " (largest deflection " +
                    std::string(digits, end) + " inches)"};
}

std::string beam_block(const Solved& solved) {
  std::string text = "\n" + std::string(beam_block_heading) + "\n";
  // Without a solution, the block holds only the heading and the reason.
  if (!solved.solution) {
    return text + "       none: " + solved.error + "\n";
  }
  const Solution& s = *solved.solution;
  // Each scale is the largest size of its kind on the whole beam. It decides which printed values
  // count as zero and, further down, which differences count as jumps.
  const double shear_scale = largest(s.shear_range());
  const double moment_scale = largest(s.moment_range());
  const double deflection_scale =
      s.has_deflections() ? largest(*s.deflection_range()) : 0.0;
  text += "       Reactions, upward, and the moment in the beam there:\n";
  for (const Reaction& r : s.reactions()) {
    text += "         at " + text_of(r.x) +
            " ft: " + text_of(r.force, shear_scale) + " kips, " +
            text_of(r.moment, moment_scale) + " ft-kips\n";
  }
  for (const NamedPoint& point : s.beam().points) {
    const Section at = s.at(point.x);
    text += "       At " + point.input + " (" + text_of(point.x) +
            " ft): shear " + text_of(at.shear, shear_scale) + " kips, moment " +
            text_of(at.moment, moment_scale) + " ft-kips";
    // The slope is dereferenced on the strength of the deflection alone, so a section must carry
    // both or neither.
    if (at.deflection) {
      text += ",\n         slope " + text_of(*at.slope, slope_scale(s)) +
              " rad, deflection " + text_of(*at.deflection, deflection_scale) +
              " inches";
    }
    text += "\n";
    // The values are those just right of the point; where a load or a
    // support stands on it, the other side is said too.
    const Section left = s.left_of(point.x);
    // A jump must exceed a billionth of the largest shear, so rounding between the two sides adds
    // no extra line. With a largest shear of 5 kips, a 10 kip load that takes it from 5 to -5 is
    // far above the cut of 5e-9.
    const bool shear_jumps =
        std::fabs(left.shear - at.shear) > shear_scale * 1e-9;
    const bool moment_jumps =
        std::fabs(left.moment - at.moment) > moment_scale * 1e-9;
    // Both values are given even when only one jumps, so the left side can be read as a whole.
    if (shear_jumps || moment_jumps) {
      text += "         (just left of it: shear " +
              text_of(left.shear, shear_scale) + " kips, moment " +
              text_of(left.moment, moment_scale) + " ft-kips)\n";
    }
  }
  text +=
      range_line("       Shear:      ", s.shear_range(), "kips", shear_scale);
  text += range_line("       Moment:     ", s.moment_range(), "ft-kips",
                     moment_scale);
  if (s.has_deflections()) {
    text += range_line("       Deflection: ", *s.deflection_range(), "inches",
                       deflection_scale);
    if (const std::optional<DeflectionRatio>& ratio = s.deflection_ratio()) {
      text += "       Deflection ratio: " + ratio_text(ratio->ratio) +
              " (over " + text_of(ratio->length) + " ft, largest at " +
              text_of(ratio->x) + " ft)\n";
    } else {
      text += "       Deflection ratio: none (" + no_ratio(s) + ")\n";
    }
  }
  text +=
      "       Signs: loads down, reactions up; shear is the sum of the forces "
      "left\n"
      "       of x, upward; moment sagging; deflection downward.\n";
  return text;
}

Json beam_json(const Solution& s) {
  const Beam& beam = s.beam();
  Json json;
  json["length"] = json_number(beam.length);
  // This reference, like those to the later arrays, is filled before the next key is added to the
  // object, so it stays valid even if adding a key moves the members.
  Json& supports = json["supports"] = Json::array();
  for (const Support& support : beam.supports) {
    supports.push_back(
        {{"x", json_number(support.x)}, {"kind", kind_name(support)}});
  }
  // Point loads, moments and distributed loads share one array, grouped in that order; "kind"
  // tells a reader which other keys to expect.
  Json& loads = json["loads"] = Json::array();
  for (const PointLoad& p : beam.point_loads) {
    loads.push_back({{"kind", "point"},
                     {"x", json_number(p.x)},
                     {"force", json_number(p.force)}});
  }
  for (const AppliedMoment& m : beam.moments) {
    loads.push_back({{"kind", "moment"},
                     {"x", json_number(m.x)},
                     {"moment", json_number(m.moment)}});
  }
  for (const DistributedLoad& d : beam.distributed_loads) {
    loads.push_back({{"kind", "distributed"},
                     {"x1", json_number(d.x1)},
                     {"x2", json_number(d.x2)},
                     {"w1", json_number(d.w1)},
                     {"w2", json_number(d.w2)}});
  }
  json["E"] = optional_json(beam.E);
  json["I"] = optional_json(beam.I);
  Json& reactions = json["reactions"] = Json::array();
  for (const Reaction& r : s.reactions()) {
    reactions.push_back({{"x", json_number(r.x)},
                         {"force", json_number(r.force)},
                         {"moment", json_number(r.moment)}});
  }
  Json& at = json["at"] = Json::array();
  for (const NamedPoint& point : beam.points) {
    const Section section = s.at(point.x);
    at.push_back({{"input", point.input},
                  {"x", json_number(point.x)},
                  {"shear", json_number(section.shear)},
                  {"moment", json_number(section.moment)},
                  {"slope", optional_json(section.slope)},
                  {"deflection", optional_json(section.deflection)}});
  }
  json["extremes"] = {{"shear", range_json(s.shear_range())},
                      {"moment", range_json(s.moment_range())},
                      {"deflection", range_json(s.deflection_range())}};
  json["residual"] = {{"force", json_number(s.force_residual())},
                      {"moment", json_number(s.moment_residual())}};
  if (const std::optional<DeflectionRatio>& ratio = s.deflection_ratio()) {
    json["deflection_ratio"] = {{"ratio", json_number(ratio->ratio)},
                                {"length", json_number(ratio->length)},
                                {"x", json_number(ratio->x)}};
  } else {
    // The key is written even without a ratio, so readers find the same keys for every beam.
    json["deflection_ratio"] = nullptr;
  }
  return json;
}

// Merges the evenly spaced points with the solution's breaks, in ascending order. The number of
// steps must be at least 1, as it is a divisor. For 20 ft in 4 steps with breaks at 0, 8 and 20,
// the result is 0, 5, 8, 10, 15, 20.
std::vector<double> along_points(const Solution& s, int steps) {
  const double length = s.beam().length;
  std::vector<double> xs = s.breaks();
  for (int i = 0; i <= steps; ++i) xs.push_back(length * i / steps);
  std::sort(xs.begin(), xs.end());
  // An even point within rounding of a support or load point is that point.
  std::vector<double> points;
  for (double x : xs) {
    // The list is sorted, so comparing with the last point kept is enough. On a 20 ft beam, points
    // within 2e-11 ft count as one.
    if (!points.empty() && x - points.back() <= length * 1e-12) continue;
    points.push_back(x);
  }
  // The pass above keeps the lower of two close points, which may be the even one, a hair left of
  // the break. Moving it onto the break matters because the shear there can jump, and a point just
  // short of it would give the value from the wrong side.
  for (double& x : points) {
    for (double b : s.breaks()) {
      if (std::fabs(x - b) <= length * 1e-12) x = b;
    }
  }
  return points;
}

std::string along_text(const Solution& s, int steps) {
  const auto column = [](std::string text) {
    // Right-aligns in 15 characters and never cuts longer text. Numbers take at most 14, so
    // neighbouring columns stay apart.
    if (text.size() < 15) text.insert(0, 15 - text.size(), ' ');
    return text;
  };
  std::string text = column("x ft") + column("shear kips") +
                     column("moment ft-kips") + column("slope rad") +
                     column("deflection in") + "\n";
  const double shear_scale = largest(s.shear_range());
  const double moment_scale = largest(s.moment_range());
  const double deflection_scale =
      s.has_deflections() ? largest(*s.deflection_range()) : 0.0;
  const double slopes = slope_scale(s);
  for (double x : along_points(s, steps)) {
    const Section at = s.at(x);
    text += column(text_of(x)) + column(text_of(at.shear, shear_scale)) +
            column(text_of(at.moment, moment_scale)) +
            column(at.slope ? text_of(*at.slope, slopes) : "-") +
            column(at.deflection ? text_of(*at.deflection, deflection_scale)
                                 : "-") +
            "\n";
  }
  return text;
}

std::string along_csv(const Solution& s, int steps) {
  std::string text = "x,shear,moment,slope,deflection\n";
  for (double x : along_points(s, steps)) {
    const Section at = s.at(x);
    text += shortest_decimal(x) + "," + shortest_decimal(at.shear) + "," +
            shortest_decimal(at.moment) + "," +
            (at.slope ? shortest_decimal(*at.slope) : "") + "," +
            (at.deflection ? shortest_decimal(*at.deflection) : "") + "\n";
  }
  return text;
}

Json along_json(const Solution& s, int steps) {
  Json rows = Json::array();
  // Each row is an object with the same five keys, the slope and deflection being null where the
  // beam has none.
  for (double x : along_points(s, steps)) {
    const Section at = s.at(x);
    rows.push_back({{"x", json_number(x)},
                    {"shear", json_number(at.shear)},
                    {"moment", json_number(at.moment)},
                    {"slope", optional_json(at.slope)},
                    {"deflection", optional_json(at.deflection)}});
  }
  return rows;
}

}  // namespace beamcalc
