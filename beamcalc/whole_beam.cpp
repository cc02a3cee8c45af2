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
  if (std::fabs(value) <= scale * 1e-12) value = 0.0;
  if (value == 0.0) return "0";
  char digits[32];
  auto [end, error] = std::to_chars(digits, digits + sizeof digits, value,
                                    std::chars_format::general, 7);
  std::string text(digits, end);
  for (char& c : text) {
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
  return largest(*s.deflection_range()) / 12.0 / s.beam().length;
}

const char* kind_name(SupportKind kind) {
  switch (kind) {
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
  return "L/" + text_of(std::floor(ratio));
}

std::string range_line(const char* name, const Range& range, const char* unit,
                       double scale) {
  return std::string(name) + "largest  " + text_of(range.max.value, scale) +
         " " + unit + " " + extreme_place(range.max) +
         "\n                   smallest " + text_of(range.min.value, scale) +
         " " + unit + " " + extreme_place(range.min) + "\n";
}

Json side_json(Side side) {
  switch (side) {
    case Side::left:
      return "left";
    case Side::right:
      return "right";
    case Side::none:
      break;
  }
  return nullptr;
}

Json range_json(const std::optional<Range>& range) {
  if (!range) return nullptr;
  const auto extreme = [](const Extreme& e) {
    Json also = Json::array();
    for (double x : e.also) also.push_back(json_number(x));
    return Json{{"value", json_number(e.value)},
                {"x", json_number(e.x)},
                {"side", side_json(e.side)},
                {"also", also}};
  };
  return {{"max", extreme(range->max)}, {"min", extreme(range->min)}};
}

Json optional_json(const std::optional<double>& value) {
  if (!value) return nullptr;
  return json_number(*value);
}

const char* ratio_kind_name(RatioKind kind) {
  switch (kind) {
    case RatioKind::span:
      return "span";
    case RatioKind::overhang:
      return "overhang";
    case RatioKind::guided:
      return "span to a guided end";
    case RatioKind::open_overhang:
      return "overhang of any length";
  }
  return "";
}

// Why a beam with deflections has no deflection ratio.
std::string no_ratio(const Solution& s) {
  return largest(*s.deflection_range()) == 0.0
             ? "the beam does not deflect"
             : "the deflection is too small for a ratio";
}

}  // namespace

const Extreme& larger_in_size(const Range& range) {
  return std::fabs(range.min.value) > std::fabs(range.max.value) ? range.min
                                                                 : range.max;
}

std::string extreme_place(const Extreme& e) {
  const auto ft = [](double x) { return text_of(x) + " ft"; };
  if (e.side != Side::none) {
    std::string text =
        (e.side == Side::left ? "just left of " : "just right of ") + ft(e.x);
    for (std::size_t i = 0; i < e.also.size(); ++i) {
      text += (i == 0                   ? ", also at "
               : i + 1 == e.also.size() ? " and "
                                        : ", ") +
              ft(e.also[i]);
    }
    return text;
  }
  std::string text = "at " + ft(e.x);
  for (std::size_t i = 0; i < e.also.size(); ++i) {
    text += (i + 1 == e.also.size() ? " and " : ", ") + ft(e.also[i]);
  }
  return text;
}

std::string ratio_length(const Solution& s, const DeflectionRatio& ratio) {
  const double length = ratio.to - ratio.from;
  switch (ratio.kind) {
    case RatioKind::span:
      return "the " + text_of(length) + " ft span";
    case RatioKind::guided:
      return "twice the " + text_of(length) + " ft span to the guided end";
    case RatioKind::overhang:
      // A free end held by a fixed support is a cantilever.
      for (const Support& support : s.beam().supports) {
        if ((support.x == ratio.from || support.x == ratio.to) &&
            support.kind == SupportKind::fixed) {
          return "twice the " + text_of(length) + " ft cantilever";
        }
      }
      return "twice the " + text_of(length) + " ft overhang";
    case RatioKind::open_overhang:
      return "twice the overhang, of any length";
  }
  return "";
}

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
  // Read in double, as the figures it is held to are.
  const std::optional<double> value = parse_decimal(number);
  if (!value || !(*value > 0.0) || number.find_first_of(" \t\r") == 0 ||
      (!number.empty() && number.back() == ' ')) {
    return std::nullopt;
  }
  limit.value = *value;
  return limit;
}

namespace {

// The figure a verdict prints, with as many digits as it takes for the
// figure read back to meet the limit just as the value does: a deflection
// rounded to 10 significant digits, or more; a ratio rounded down to
// tenths, or finer. `meets` tells a figure that meets the limit.
std::string held_figure(double value, bool ratio, bool pass,
                        bool (*meets)(double, double), double limit) {
  char digits[64];
  for (int places = ratio ? 1 : 10; places <= (ratio ? 6 : 17); ++places) {
    std::string text;
    if (ratio) {
      const double scale = std::pow(10.0, places);
      const double down = std::floor(value * scale) / scale;
      if (!std::isfinite(down)) return text_of(std::floor(value));
      text = text_of(down);
      if (places > 1) {
        const auto [end, error] =
            std::to_chars(digits, digits + sizeof digits, down,
                          std::chars_format::fixed, places);
        text = std::string(digits, end);
        while (text.back() == '0') text.pop_back();
        if (text.back() == '.') text.pop_back();
      }
    } else {
      const auto [end, error] =
          std::to_chars(digits, digits + sizeof digits, value,
                        std::chars_format::general, places);
      text = std::string(digits, end);
    }
    double back = 0.0;
    std::from_chars(text.data(), text.data() + text.size(), back);
    if (meets(back, limit) == pass) return text;
  }
  // The shortest decimal of the value is the value itself.
  return shortest_decimal(value);
}

}  // namespace

LimitCheck check_limit(const Solution& solution, const DeflectionLimit& limit) {
  const std::optional<DeflectionRatio>& ratio = solution.deflection_ratio();
  if (limit.is_ratio) {
    // A beam that does not deflect, or too little for a ratio, meets every
    // ratio.
    if (!ratio) return {true, "pass (" + no_ratio(solution) + ")"};
    const auto meets = [](double r, double n) { return r >= n; };
    const bool pass = meets(ratio->ratio, limit.value);
    return {pass,
            std::string(pass ? "pass" : "fail") + " (L/" +
                held_figure(ratio->ratio, true, pass, meets, limit.value) +
                " over " + ratio_length(solution, *ratio) + ")"};
  }
  const double deflection = largest(*solution.deflection_range());
  const auto meets = [](double d, double most) { return d <= most; };
  const bool pass = meets(deflection, limit.value);
  return {pass, std::string(pass ? "pass" : "fail") + " (largest deflection " +
                    held_figure(deflection, false, pass, meets, limit.value) +
                    " inches)"};
}

std::string beam_block(const Solved& solved) {
  std::string text = "\n" + std::string(beam_block_heading) + "\n";
  if (!solved.solution) {
    return text + "       none: " + solved.error + "\n";
  }
  const Solution& s = *solved.solution;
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
    if (at.deflection) {
      text += ",\n         slope " + text_of(*at.slope, slope_scale(s)) +
              " rad, deflection " + text_of(*at.deflection, deflection_scale) +
              " inches";
    }
    text += "\n";
    // The values are those just right of the point; where a load or a
    // support stands on it, the other side is said too.
    if (const std::optional<Section> left = left_of_jump(s, point.x)) {
      text += "         (just left of it: shear " +
              text_of(left->shear, shear_scale) + " kips, moment " +
              text_of(left->moment, moment_scale) + " ft-kips)\n";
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
              " (over " + ratio_length(s, *ratio) +
              (ratio->kind == RatioKind::open_overhang ? ", from the slope at "
                                                       : ", largest at ") +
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
  // An object from the start, as the command line's document is: a null
  // turned into one by its first member cannot be destroyed when the
  // allocation of it fails.
  Json json = Json::object();
  json["length"] = json_number(beam.length);
  Json& supports = json["supports"] = Json::array();
  for (const Support& support : beam.supports) {
    supports.push_back(
        {{"x", json_number(support.x)}, {"kind", kind_name(support.kind)}});
  }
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
    Json left = nullptr;
    if (const std::optional<Section> jump = left_of_jump(s, point.x)) {
      left = {{"shear", json_number(jump->shear)},
              {"moment", json_number(jump->moment)}};
    }
    at.push_back({{"input", point.input},
                  {"x", json_number(point.x)},
                  {"shear", json_number(section.shear)},
                  {"moment", json_number(section.moment)},
                  {"slope", optional_json(section.slope)},
                  {"deflection", optional_json(section.deflection)},
                  {"left", left}});
  }
  json["extremes"] = {{"shear", range_json(s.shear_range())},
                      {"moment", range_json(s.moment_range())},
                      {"deflection", range_json(s.deflection_range())}};
  json["residual"] = {{"force", json_number(s.force_residual())},
                      {"moment", json_number(s.moment_residual())}};
  if (const std::optional<DeflectionRatio>& ratio = s.deflection_ratio()) {
    json["deflection_ratio"] = {
        {"ratio", json_number(ratio->ratio)},
        {"length", ratio->kind == RatioKind::open_overhang
                       ? Json(nullptr)
                       : json_number(ratio->length)},
        {"x", json_number(ratio->x)},
        {"over", ratio_kind_name(ratio->kind)},
        {"from", json_number(ratio->from)},
        {"to", json_number(ratio->to)}};
  } else {
    json["deflection_ratio"] = nullptr;
  }
  return json;
}

std::optional<Section> left_of_jump(const Solution& s, double x) {
  const Section right = s.at(x);
  const Section left = s.left_of(x);
  if (std::fabs(left.shear - right.shear) > largest(s.shear_range()) * 1e-9 ||
      std::fabs(left.moment - right.moment) >
          largest(s.moment_range()) * 1e-9) {
    return left;
  }
  return std::nullopt;
}

void along_rows(const Solution& s, int steps,
                const std::function<void(const AlongRow&)>& row) {
  const double length = s.beam().length;
  const double near = length * 1e-12;  // an even point this near a break is it
  const std::vector<double>& breaks = s.breaks();
  double last = -1.0;  // the x of the last row
  const auto emit = [&](double x, bool is_break) {
    if (last >= 0.0 && x - last <= near) return;
    last = x;
    if (is_break) {
      if (const std::optional<Section> left = left_of_jump(s, x)) {
        row({x, Side::left, *left});
        row({x, Side::right, s.at(x)});
        return;
      }
    }
    row({x, Side::none, s.at(x)});
  };
  // The even points and the breaks, both in order, merged.
  std::size_t next = 0;
  for (int i = 0; i <= steps; ++i) {
    const double even = i == steps ? length : length * i / steps;
    bool taken = false;
    while (next < breaks.size() && breaks[next] <= even + near) {
      taken = taken || std::fabs(breaks[next] - even) <= near;
      emit(breaks[next++], true);
    }
    if (!taken) emit(even, false);
  }
  while (next < breaks.size()) emit(breaks[next++], true);
}

namespace {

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

}  // namespace

void write_along_text(const Solution& s, int steps, std::FILE* out) {
  const auto column = [](std::string text) {
    if (text.size() < 15) text.insert(0, 15 - text.size(), ' ');
    return text;
  };
  write_bytes(out, column("x ft") + column("shear kips") +
                       column("moment ft-kips") + column("slope rad") +
                       column("deflection in") + "\n");
  const double shear_scale = largest(s.shear_range());
  const double moment_scale = largest(s.moment_range());
  const double deflection_scale =
      s.has_deflections() ? largest(*s.deflection_range()) : 0.0;
  const double slopes = slope_scale(s);
  std::string text;
  along_rows(s, steps, [&](const AlongRow& r) {
    const Section& at = r.values;
    std::string x = text_of(r.x);
    if (r.side != Side::none) x += std::string(" ") + side_name(r.side);
    text += column(x) + column(text_of(at.shear, shear_scale)) +
            column(text_of(at.moment, moment_scale)) +
            column(at.slope ? text_of(*at.slope, slopes) : "-") +
            column(at.deflection ? text_of(*at.deflection, deflection_scale)
                                 : "-") +
            "\n";
    if (text.size() >= 1 << 14) {
      write_bytes(out, text);
      text.clear();
    }
  });
  write_bytes(out, text);
}

void write_along_csv(const Solution& s, int steps, std::FILE* out) {
  write_bytes(out, "x,shear,moment,slope,deflection,side\n");
  std::string text;
  along_rows(s, steps, [&](const AlongRow& r) {
    const Section& at = r.values;
    text += shortest_decimal(r.x) + "," + shortest_decimal(at.shear) + "," +
            shortest_decimal(at.moment) + "," +
            (at.slope ? shortest_decimal(*at.slope) : "") + "," +
            (at.deflection ? shortest_decimal(*at.deflection) : "") + "," +
            side_name(r.side) + "\n";
    if (text.size() >= 1 << 14) {
      write_bytes(out, text);
      text.clear();
    }
  });
  write_bytes(out, text);
}

void write_along_json(const Solution& s, int steps, int depth, std::FILE* out) {
  const std::string indent(static_cast<std::size_t>(depth) * 2, ' ');
  std::string text;
  bool first = true;
  along_rows(s, steps, [&](const AlongRow& r) {
    const Section& at = r.values;
    const Json row = {{"x", json_number(r.x)},
                      {"side", r.side == Side::none ? Json(nullptr)
                                                    : Json(side_name(r.side))},
                      {"shear", json_number(at.shear)},
                      {"moment", json_number(at.moment)},
                      {"slope", optional_json(at.slope)},
                      {"deflection", optional_json(at.deflection)}};
    text += first ? "\n" : ",\n";
    first = false;
    text += indent + json_text(row, depth);
    if (text.size() >= 1 << 14) {
      write_bytes(out, text);
      text.clear();
    }
  });
  write_bytes(out, text);
}

}  // namespace beamcalc
