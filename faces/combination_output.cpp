/*
 * Writes a run of load combinations as text, JSON and CSV, and the envelope along the beam in the
 * same three forms. The reports give each combination from its own solution first, then the
 * envelope, each of whose extremes names its combination and the spans loaded. All three take
 * those spans from loaded_spans, and the three writers along the beam take their rows from
 * envelope_rows. Values stay in the model's units until they are written. Combinations and
 * solutions are matched by index, as are envelope reactions and supports, so their orders must
 * agree.
 */
#include "faces/combination_output.h"

#include <cmath>
#include <optional>
#include <string>

#include "faces/along.h"
#include "faces/beam_text.h"
#include "faces/console.h"
#include "faces/formats.h"
#include "faces/support_parts.h"

namespace beamcalc {

namespace {

using enum Quantity;

// "1", "1 and 3", "1, 2 and 4".
std::string numbers_text(const std::vector<std::size_t>& numbers) {
  std::string text;
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    // The first number is tested for before the last, so a single number, which is both, gets no
    // "and".
    text += (i == 0                    ? ""
             : i + 1 == numbers.size() ? " and "
                                       : ", ") +
            std::to_string(numbers[i]);
  }
  return text;
}

// The spans of each patterned type of the combination that the extreme
// loads, by their numbers from 1; the types in order.
std::vector<std::pair<LoadType, std::vector<std::size_t>>> loaded_spans(
    const CombinationRun& run, const EnvelopeExtreme& e) {
  std::vector<std::pair<LoadType, std::vector<std::size_t>>> spans;
  const Combination& c = run.combinations[e.combination];
  for (LoadType type : run.cases.types()) {
    // A type with a factor of zero does not act in this combination, so it is left out even when
    // it is patterned.
    if (!run.cases.is_patterned(type) || c.factor(type) == 0.0) continue;
    std::vector<std::size_t> numbers;
    // e.loaded holds indices into the load cases, not span numbers.
    for (std::size_t k : e.loaded) {
      const LoadCases::Case& one = run.cases.cases()[k];
      // The span counts from 0 and is optional. A case of a patterned type must have one, as it is
      // read here without a check.
      if (one.type == type) numbers.push_back(*one.span + 1);
    }
    // Added even when no number was found: a patterned type that loads no span is worth reporting,
    // and loaded_text says "on no span".
    spans.emplace_back(type, std::move(numbers));
  }
  return spans;
}

// Counts the load cases of the type, so that loaded_text can tell when all of them are in place. A
// load on only some spans may give fewer than the beam has spans.
std::size_t span_cases(const CombinationRun& run, LoadType type) {
  std::size_t n = 0;
  for (const LoadCases::Case& c : run.cases.cases()) n += c.type == type;
  return n;
}

// Recasts an extreme of the envelope as the type that extreme_place takes, with the last member
// left empty.
Extreme as_extreme(const EnvelopeExtreme& e) {
  return {e.value, e.x, e.side, {}};
}

// The largest magnitude of either sign, which serves as the scale for printing: a maximum of 12
// and a minimum of -30 give 30.
double largest_of(const EnvelopeRange& r) {
  return std::max(std::fabs(r.max.value), std::fabs(r.min.value));
}

// Empty when no type is patterned, which combinations_text takes as its cue to leave out the line
// of spans.
std::string patterned_text(const CombinationRun& run) {
  std::string types;
  for (LoadType type : run.cases.types()) {
    if (!run.cases.is_patterned(type)) continue;
    types += (types.empty() ? "" : ", ") + std::string(load_type_name(type));
  }
  return types;
}

}  // namespace

// Writes rows of what, x, side, value and unit behind `lead`. The lead goes in as it stands, so
// the caller must quote its fields and end it with a comma.
std::string figures_csv_rows(const Solution& s, OutputUnits units,
                             const std::string& lead) {
  std::string text;
  const auto row = [&](std::string_view what, double x, std::string_view side,
                       Quantity quantity, double value) {
    text += lead + csv_field(what) + "," +
            shortest_decimal(units(position, x)) + "," + std::string(side) +
            "," + shortest_decimal(units(quantity, value)) + "," +
            csv_field(units.unit(quantity)) + "\n";
  };
  // The index is also used for the supports of the beam, so the reactions must come in the order
  // of the supports.
  for (std::size_t i = 0; i < s.reactions().size(); ++i) {
    const Reaction& r = s.reactions()[i];
    row("reaction", r.x, "", force, r.force);
    // With a separate moment on the left the support gets two rows, told apart by their side;
    // otherwise it gets one row with the side empty.
    if (const std::optional<double> left = moment_left_of(s, r)) {
      row("moment at the support", r.x, "left", moment, *left);
      row("moment at the support", r.x, "right", moment, r.moment);
    } else {
      row("moment at the support", r.x, "", moment, r.moment);
    }
    // A spring's movement, and the couple of a rotation held by a spring
    // or turned, as the text says them under the reaction.
    const SupportParts parts = parts_of(s.beam().supports[i]);
    const Section at = s.at(r.x);
    // A solution may have no deflections, and then this row is left out, not written empty.
    if (parts.k && at.deflection) {
      row("deflection at the support", r.x, "", deflection, *at.deflection);
    }
    if (parts.kr && at.slope) {
      row("rotation at the support", r.x, "", rotation, *at.slope);
    }
    // A support with a rotational spring thus gets its rotation and its couple, one that is turned
    // by a given angle only the couple.
    if (parts.kr || parts.turn) {
      row("couple at the support", r.x, "", moment, r.couple);
    }
  }
  for (const NamedPoint& point : s.beam().points) {
    const Section at = s.at(point.x);
    // Where a value jumps at the point, the rows from just left of it come first, marked "left";
    // those at the point itself follow with an empty side.
    if (const std::optional<Section> left = left_of_jump(s, point.x)) {
      row("shear at " + point.input, point.x, "left", force, left->shear);
      row("moment at " + point.input, point.x, "left", moment, left->moment);
      // The slope on the left is read without a check, so slope_jumps may be true only where the
      // solution has slopes.
      if (slope_jumps(s, point.x)) {
        row("slope at " + point.input, point.x, "left", slope, *left->slope);
      }
    }
    row("shear at " + point.input, point.x, "", force, at.shear);
    row("moment at " + point.input, point.x, "", moment, at.moment);
    if (at.slope) row("slope at " + point.input, point.x, "", slope, *at.slope);
    if (at.deflection) {
      row("deflection at " + point.input, point.x, "", deflection,
          *at.deflection);
    }
  }
  const auto extremes = [&](const char* what, Quantity quantity,
                            const Range& range) {
    row(std::string("largest ") + what, range.max.x, side_name(range.max.side),
        quantity, range.max.value);
    row(std::string("smallest ") + what, range.min.x, side_name(range.min.side),
        quantity, range.min.value);
  };
  extremes("shear", force, s.shear_range());
  extremes("moment", moment, s.moment_range());
  if (s.deflection_range()) {
    extremes("deflection", deflection, *s.deflection_range());
  }
  if (const std::optional<DeflectionRatio>& ratio = s.deflection_ratio()) {
    // The ratio has neither side nor unit. Both fields stay empty, and the doubled and the final
    // comma keep the row at as many fields as the others.
    text += lead + "deflection ratio," +
            shortest_decimal(units(position, ratio->x)) + ",," +
            shortest_decimal(ratio->ratio) + ",\n";
  }
  return text;
}

std::string loaded_text(const CombinationRun& run, const EnvelopeExtreme& e) {
  std::string text;
  for (const auto& [type, numbers] : loaded_spans(run, e)) {
    text += (text.empty() ? "" : ", ") + std::string(load_type_name(type));
    // For a type with three span cases, none loaded reads "on no span", the first and third "on
    // spans 1 and 3", and all three "on every span". The test for more than one makes a type with
    // a single case name its span, as in "on span 2".
    if (numbers.empty()) {
      text += " on no span";
    } else if (numbers.size() == span_cases(run, type) && numbers.size() > 1) {
      text += " on every span";
    } else {
      text += (numbers.size() == 1 ? " on span " : " on spans ") +
              numbers_text(numbers);
    }
  }
  return text;
}

std::string combinations_text(const CombinationRun& run, OutputUnits units) {
  std::string text;
  for (std::size_t c = 0; c < run.combinations.size(); ++c) {
    text += "       Under " + run.combinations[c].name + ":\n" +
            solution_lines(run.solutions[c], units, true, false);
  }
  const std::string patterned = patterned_text(run);
  const std::size_t n = run.combinations.size();
  text += "       Envelope of " +
          (n == 1 ? std::string("the combination")
                  : "the " + std::to_string(n) + " combinations") +
          (patterned.empty() ? "" : ", " + patterned + " placed span by span") +
          ":\n";
  // The extremes below name spans by number, so this line says where each one lies. Without a
  // patterned type no line names a span.
  if (!patterned.empty()) {
    text += "       Spans:";
    const std::vector<PatternSpan>& spans = run.cases.spans();
    for (std::size_t j = 0; j < spans.size(); ++j) {
      text += (j == 0 ? " " : ", ") + std::to_string(j + 1) + " from " +
              value_text(position, spans[j].from, units) + " to " +
              value_text(position, spans[j].to, units);
    }
    text += "\n";
  }
  const Envelope& e = run.envelope;
  // Names the combination that gives an extreme and, where types are patterned, the spans they
  // load.
  const auto under = [&](const EnvelopeExtreme& x) {
    const std::string loaded = loaded_text(run, x);
    return "under " + run.combinations[x.combination].name +
           (loaded.empty() ? "" : ", " + loaded);
  };
  // Shears and reactions share one scale, the largest force among them: a largest shear of 20 and
  // a largest reaction of 32 give 32 for both.
  double force_scale = largest_of(e.shear);
  for (const EnvelopeRange& r : e.reactions) {
    force_scale = std::max(force_scale, largest_of(r));
  }
  const double moment_scale = largest_of(e.moment);
  // The 0 is not used: the deflection lines are written only when the envelope has deflections.
  const double deflection_scale = e.deflection ? largest_of(*e.deflection) : 0;
  text += "       Reactions, upward:\n";
  const std::vector<Support>& supports = run.cases.beam().supports;
  for (std::size_t i = 0; i < e.reactions.size(); ++i) {
    const EnvelopeRange& r = e.reactions[i];
    const std::string at =
        "         at " + value_text(position, supports[i].x, units) +
        (supports[i].name.empty() ? "" : " (" + supports[i].name + ")") + ": ";
    // The second line is indented by the length of the first one's lead, and "largest" has one
    // more blank after it, so the two values stand under each other.
    text += at + "largest  " +
            value_text(force, r.max.value, units, force_scale) + " " +
            under(r.max) + "\n" + std::string(at.size(), ' ') + "smallest " +
            value_text(force, r.min.value, units, force_scale) + " " +
            under(r.min) + "\n";
  }
  // Writes the largest and then the smallest value, each with its place, its combination and the
  // other forces acting there. The names passed in are padded to one length, 12 characters, to
  // keep the lines in column.
  const auto range = [&](const char* name, Quantity quantity,
                         const EnvelopeRange& r, double scale) {
    std::string lines;
    for (const EnvelopeExtreme* x : {&r.max, &r.min}) {
      // Comparing addresses tells the first round from the second, so only the largest carries the
      // name.
      lines += (x == &r.max ? "       " + std::string(name) + "largest  "
                            : std::string("                   smallest ")) +
               value_text(quantity, x->value, units, scale) + " " +
               extreme_place(as_extreme(*x), units) + "\n" +
               "                     " + under(*x) + "\n" +
               "                     with ";
      // The quantity itself is not repeated: a shear is given with the moment, a moment with the
      // shear, and a deflection with both, joined by "and".
      if (quantity != force) {
        lines +=
            "shear " + value_text(force, x->acting.shear, units, force_scale);
      }
      if (quantity != moment) {
        lines += std::string(quantity == deflection ? " and " : "") +
                 "moment " +
                 value_text(moment, x->acting.moment, units, moment_scale);
      }
      lines += " there\n";
    }
    return lines;
  };
  text += range("Shear:      ", force, e.shear, force_scale);
  text += range("Moment:     ", moment, e.moment, moment_scale);
  if (e.deflection) {
    text += range("Deflection: ", deflection, *e.deflection, deflection_scale);
  }
  return text;
}

Json combinations_json(const CombinationRun& run, UnitSystem system) {
  // Made from the same system that beam_json is given, so the figures of the combinations and of
  // the envelope come out in the same units.
  const OutputUnits units{system};
  Json combinations = Json::array();
  for (std::size_t c = 0; c < run.combinations.size(); ++c) {
    const Combination& combination = run.combinations[c];
    Json factors = Json::object();
    for (LoadType type : run.cases.types()) {
      // A factor of zero is left out, so a reader must take a missing type as not acting in the
      // combination.
      if (combination.factor(type) != 0.0) {
        factors[std::string(load_type_name(type))] =
            json_number(combination.factor(type));
      }
    }
    combinations.push_back({{"name", combination.name},
                            {"factors", std::move(factors)},
                            {"beam", beam_json(run.solutions[c], system)}});
  }
  const auto extreme = [&](const EnvelopeExtreme& x, Quantity quantity) {
    Json loaded = Json::object();
    for (const auto& [type, numbers] : loaded_spans(run, x)) {
      // The numbers become an array that counts spans from 1. An empty array means that the type
      // loads no span; a type missing from the object is either not patterned or has no factor in
      // the combination.
      loaded[std::string(load_type_name(type))] = numbers;
    }
    // Slope and deflection may be missing from the solution; null keeps the keys of every extreme
    // the same.
    const auto optional = [&](Quantity q, const std::optional<double>& v) {
      return v ? json_number(units(q, *v)) : Json(nullptr);
    };
    return Json{{"value", json_number(units(quantity, x.value))},
                {"x", json_number(units(position, x.x))},
                {"side", side_json(x.side)},
                {"combination", run.combinations[x.combination].name},
                {"loaded", std::move(loaded)},
                {"shear", json_number(units(force, x.acting.shear))},
                {"moment", json_number(units(moment, x.acting.moment))},
                {"slope", optional(slope, x.acting.slope)},
                {"deflection", optional(deflection, x.acting.deflection)}};
  };
  const auto range = [&](const EnvelopeRange& r, Quantity quantity) {
    return Json{{"max", extreme(r.max, quantity)},
                {"min", extreme(r.min, quantity)}};
  };
  const Envelope& e = run.envelope;
  Json patterned = Json::array();
  for (LoadType type : run.cases.types()) {
    if (run.cases.is_patterned(type)) {
      patterned.push_back(std::string(load_type_name(type)));
    }
  }
  Json spans = Json::array();
  for (std::size_t j = 0; j < run.cases.spans().size(); ++j) {
    // Counted from 1 to agree with the numbers in the "loaded" arrays.
    spans.push_back(
        {{"number", j + 1},
         {"from", json_number(units(position, run.cases.spans()[j].from))},
         {"to", json_number(units(position, run.cases.spans()[j].to))}});
  }
  Json reactions = Json::array();
  const std::vector<Support>& supports = run.cases.beam().supports;
  for (std::size_t i = 0; i < e.reactions.size(); ++i) {
    // The two extremes are built together and then moved out, so that they stand beside the
    // support's place and name in one object and not a level deeper.
    Json r = range(e.reactions[i], force);
    reactions.push_back(
        {{"x", json_number(units(position, supports[i].x))},
         {"name",
          supports[i].name.empty() ? Json(nullptr) : Json(supports[i].name)},
         {"max", std::move(r["max"])},
         {"min", std::move(r["min"])}});
  }
  return {{"combinations", std::move(combinations)},
          {"envelope",
           {{"patterned", std::move(patterned)},
            {"spans", std::move(spans)},
            {"reactions", std::move(reactions)},
            {"shear", range(e.shear, force)},
            {"moment", range(e.moment, moment)},
            {"deflection", e.deflection ? range(*e.deflection, deflection)
                                        : Json(nullptr)}}}};
}

std::string combinations_csv(const CombinationRun& run, OutputUnits units) {
  // The place has one unit throughout, so it stands in the heading; the unit of the value changes
  // from row to row and needs a column.
  std::string text = "combination,figure,x[" +
                     std::string(units.unit(position)) +
                     "],side,value,unit,loaded\n";
  for (std::size_t c = 0; c < run.combinations.size(); ++c) {
    const std::string lead = csv_field(run.combinations[c].name) + ",";
    std::string rows = figures_csv_rows(run.solutions[c], units, lead);
    // Each row gains an empty loaded field: every load is in place.
    std::string with;
    std::size_t start = 0;
    while (start < rows.size()) {
      // Relies on every row ending in a line end, as figures_csv_rows writes them, so the search
      // always succeeds. The line end is taken off and put back after the added comma.
      const std::size_t end = rows.find('\n', start);
      with += rows.substr(start, end - start) + ",\n";
      start = end + 1;
    }
    text += with;
  }
  const auto row = [&](const std::string& figure, const EnvelopeExtreme& x,
                       Quantity quantity) {
    std::string loaded;
    for (const auto& [type, numbers] : loaded_spans(run, x)) {
      // Types are parted by blanks and spans by plus signs, so the list itself brings no comma
      // into the field. Spans 1 and 3 give the type's name and ":1+3"; a type that loads no span
      // ends at the colon.
      loaded +=
          (loaded.empty() ? "" : " ") + std::string(load_type_name(type)) + ":";
      for (std::size_t i = 0; i < numbers.size(); ++i) {
        loaded += (i == 0 ? "" : "+") + std::to_string(numbers[i]);
      }
    }
    text += csv_field(run.combinations[x.combination].name) + "," +
            csv_field(figure) + "," + shortest_decimal(units(position, x.x)) +
            "," + side_name(x.side) + "," +
            shortest_decimal(units(quantity, x.value)) + "," +
            csv_field(units.unit(quantity)) + "," + csv_field(loaded) + "\n";
  };
  const Envelope& e = run.envelope;
  // The rows of all supports have the same figure name; the x column tells them apart.
  for (const EnvelopeRange& r : e.reactions) {
    row("envelope largest reaction", r.max, force);
    row("envelope smallest reaction", r.min, force);
  }
  row("envelope largest shear", e.shear.max, force);
  row("envelope smallest shear", e.shear.min, force);
  row("envelope largest moment", e.moment.max, moment);
  row("envelope smallest moment", e.moment.min, moment);
  if (e.deflection) {
    row("envelope largest deflection", e.deflection->max, deflection);
    row("envelope smallest deflection", e.deflection->min, deflection);
  }
  return text;
}

namespace {

// The rows of the envelope along the beam, at the points of the beam's
// table, each handed to `row` with the envelope there.
void envelope_rows(
    const CombinationRun& run, const Solution& s, int steps,
    const std::function<void(const AlongRow&, const EnvelopeAt&)>& row) {
  // The solution supplies only the places and sides of the rows, while the values come from
  // envelope_at. Its last argument is true just for rows marked left, so that the two rows at a
  // jump get the values of their own side.
  along_rows(s, steps, [&](const AlongRow& r) {
    row(r, envelope_at(run.cases, run.combinations, r.x, r.side == Side::left));
  });
}

}  // namespace

void write_envelope_along_text(const CombinationRun& run, const Solution& s,
                               int steps, OutputUnits units, std::FILE* out) {
  // Wide enough for the widest heading, "deflection max inches".
  const auto column = [](std::string text) {
    // Pads on the left, which aligns the column to the right. A longer text is not cut and pushes
    // the rest of its line along.
    if (text.size() < 20) text.insert(0, 20 - text.size(), ' ');
    return text;
  };
  const auto heading = [&](const char* name, Quantity quantity) {
    return column(std::string(name) + " " + std::string(units.unit(quantity)));
  };
  // Decides on the deflection columns for the heading and the rows alike, so the two agree. When
  // it is true, envelope_at must give deflections, since the rows read them without a check.
  const bool deflects = s.has_deflections();
  write_bytes(
      out, column("x " + std::string(units.unit(position))) +
               heading("shear max", force) + heading("shear min", force) +
               heading("moment max", moment) + heading("moment min", moment) +
               (deflects ? heading("deflection max", deflection) +
                               heading("deflection min", deflection)
                         : "") +
               "\n");
  const Envelope& e = run.envelope;
  // One scale for each quantity, taken from the whole envelope and not from the row, so that all
  // values of a column are printed against the same magnitude.
  const double fs = largest_of(e.shear);
  const double ms = largest_of(e.moment);
  const double ds = e.deflection ? largest_of(*e.deflection) : 0.0;
  const auto value = [&](Quantity quantity, double v, double scale) {
    return column(
        text_of(units(quantity, v), std::fabs(units(quantity, scale))));
  };
  std::string text;
  envelope_rows(run, s, steps, [&](const AlongRow& r, const EnvelopeAt& at) {
    std::string x = text_of(units(position, r.x));
    // A row taken on one side of a place says so after x, since the number alone would not tell it
    // from the row of the other side.
    if (r.side != Side::none) x += std::string(" ") + side_name(r.side);
    text += column(x) + value(force, at.shear_max, fs) +
            value(force, at.shear_min, fs) + value(moment, at.moment_max, ms) +
            value(moment, at.moment_min, ms);
    if (deflects) {
      text += value(deflection, *at.deflection_max, ds) +
              value(deflection, *at.deflection_min, ds);
    }
    text += "\n";
    // Rows are written in blocks of at least 16384 characters, which bounds the memory used
    // however many steps are asked for.
    if (text.size() >= 1 << 14) {
      write_bytes(out, text);
      text.clear();
    }
  });
  // Writes the rows gathered since the last full block; without it the end of the table would be
  // lost.
  write_bytes(out, text);
}

void write_envelope_along_csv(const CombinationRun& run, const Solution& s,
                              int steps, OutputUnits units, std::FILE* out) {
  const auto name = [&](const char* column, Quantity quantity) {
    return std::string(column) + "[" + std::string(units.unit(quantity)) + "]";
  };
  write_bytes(out, name("x", position) + "," + name("max_shear", force) + "," +
                       name("min_shear", force) + "," +
                       name("max_moment", moment) + "," +
                       name("min_moment", moment) + "," +
                       name("max_deflection", deflection) + "," +
                       name("min_deflection", deflection) + ",side\n");
  std::string text;
  // The heading names the deflection columns for any beam, unlike in the text table, so a missing
  // deflection leaves an empty field to keep the columns in step.
  const auto optional = [&](const std::optional<double>& v) {
    return v ? shortest_decimal(units(deflection, *v)) : std::string();
  };
  envelope_rows(run, s, steps, [&](const AlongRow& r, const EnvelopeAt& at) {
    text += shortest_decimal(units(position, r.x)) + "," +
            shortest_decimal(units(force, at.shear_max)) + "," +
            shortest_decimal(units(force, at.shear_min)) + "," +
            shortest_decimal(units(moment, at.moment_max)) + "," +
            shortest_decimal(units(moment, at.moment_min)) + "," +
            optional(at.deflection_max) + "," + optional(at.deflection_min) +
            "," + side_name(r.side) + "\n";
    if (text.size() >= 1 << 14) {
      write_bytes(out, text);
      text.clear();
    }
  });
  // The remainder below one block, which for a short table is all of its rows.
  write_bytes(out, text);
}

void write_envelope_along_json(const CombinationRun& run, const Solution& s,
                               int steps, int depth, OutputUnits units,
                               std::FILE* out) {
  // Two blanks for each level of depth, put before a row because the row is serialized apart from
  // the document around it.
  const std::string indent(static_cast<std::size_t>(depth) * 2, ' ');
  const auto optional = [&](const std::optional<double>& v) {
    return v ? json_number(units(deflection, *v)) : Json(nullptr);
  };
  std::string text;
  // A flag is needed because text is emptied after each block, so an empty text does not mean that
  // no row has been written.
  bool first = true;
  envelope_rows(run, s, steps, [&](const AlongRow& r, const EnvelopeAt& at) {
    const Json row = {{"x", json_number(units(position, r.x))},
                      {"side", side_json(r.side)},
                      {"shear",
                       {{"max", json_number(units(force, at.shear_max))},
                        {"min", json_number(units(force, at.shear_min))}}},
                      {"moment",
                       {{"max", json_number(units(moment, at.moment_max))},
                        {"min", json_number(units(moment, at.moment_min))}}},
                      {"deflection",
                       {{"max", optional(at.deflection_max)},
                        {"min", optional(at.deflection_min)}}}};
    // The comma goes before each row but the first, as the walk does not tell which row is the
    // last. Only the rows are written here, so the brackets around them are left to the caller.
    text += (first ? "\n" : ",\n") + indent + json_text(row, depth);
    first = false;
    if (text.size() >= 1 << 14) {
      write_bytes(out, text);
      text.clear();
    }
  });
  write_bytes(out, text);
}

}  // namespace beamcalc
