/*
 * Solves one beam given as words, as a file of words or as JSON, or a stream of beams as JSON
 * Lines, and writes the results as text, JSON, CSV or a picture. For one beam, respond reads a
 * Beam, has combinations_of solve its typed load cases while the Beam is still whole, then moves
 * it into solved and hands the Solution and the optional CombinationRun to write_results. A batch
 * takes the same steps line by line and reuses result_json. Failures travel as exceptions:
 * run_and_report turns them into one message and an exit status, except in a batch, where an
 * unusable line becomes its own error record and the reading goes on.
 */
#include "faces/beam_command.h"

#include <cerrno>
#include <cmath>
#include <cstring>
#include <new>
#include <string>
#include <vector>

#include "faces/along.h"
#include "faces/beam_json.h"
#include "faces/beam_text.h"
#include "faces/beam_words.h"
#include "faces/combination_output.h"
#include "faces/console.h"
#include "faces/diagram.h"
#include "faces/drawing.h"
#include "faces/formats.h"
#include "faces/limits.h"
#include "faces/memory_reserve.h"
#include "faces/messages.h"
#include "faces/options.h"
#include "faces/support_parts.h"
#include "faces/svg.h"
#include "faces/whole_file.h"

namespace beamcalc {

namespace {

// Given to complain and to the memory reserve as the name of the program that speaks; the JSON
// outputs carry "girder beam" instead.
constexpr char program[] = "girder";

// A beam that is not one, or that its supports cannot hold: status 1.
struct NotABeam {
  // Shown to the user as it stands, either by run_and_report or as the "error" of a batch line, so
  // it has to read as a full message without further context.
  std::string reason;
};

void write(std::FILE* out, std::string_view text) { write_bytes(out, text); }

std::string help_text() {
  return "Usage: girder beam [OPTION]... WORD...\n"
         "  or:  girder beam [OPTION]... --file=FILE\n"
         "  or:  girder beam [OPTION]... --json=FILE\n"
         "  or:  girder beam --batch[=FILE] [OPTION]...\n"
         "Solves any straight beam of constant EI, its supports and loads given as words:\n"
         "its reactions, the values at the points asked for, the largest and smallest\n"
         "shear, moment and deflection, and the deflection ratio; with load combinations,\n"
         "each combination and their exact envelope.\n"
         "\n"
         "Words (each value with its unit, or bare in ft, kips, kips/ft, ft-kips, psi\n"
         "or in^4):\n"
         "  L=LENGTH             the beam's length, from x = 0 at its left end\n"
         "  pin@X  roller@X      a support that holds the deflection\n"
         "  fixed@X              one that holds the deflection and the rotation\n"
         "  guided@X             one that holds the rotation, free to deflect\n"
         "  hinge@X              an internal hinge: no moment there, the slope may jump\n"
         "  P=FORCE@X            a point load, downward positive\n"
         "  M=MOMENT@X           an applied moment, clockwise positive: M=10@0 sags a\n"
         "                       span's left end, M=10@L hogs its right end\n"
         "  w=LOAD@X1..X2        a uniform load, downward positive\n"
         "  w=LOAD1..LOAD2@X1..X2  a load varying linearly from X1 to X2\n"
         "  E=MODULUS I=SECOND_MOMENT  the section, for slopes and deflections\n"
         "  X=POSITION           a point to report, as many as wanted\n"
         "A support's place may be followed by how it holds the beam, one or more of:\n"
         "  :k=STIFFNESS         a spring holds the deflection (pin, roller or fixed),\n"
         "                       pushing back k times the deflection; bare in kips/in\n"
         "  :kr=STIFFNESS        a spring holds the rotation (fixed or guided), a\n"
         "                       semi-rigid end; a moment per radian, bare in ft-kips/rad\n"
         "  :settle=DEFLECTION   the support settles, downward positive; bare in inches\n"
         "  :turn=ROTATION       a fixed or guided support turns, clockwise positive: the\n"
         "                       beam leaves it going down to the right; bare in radians\n"
         "as in pin@20ft:k=50kip/in, fixed@0:kr=20000kip-ft/rad, pin@30:settle=0.625in or\n"
         "fixed@0:turn=0.002rad; E and I are then needed.\n"
         "A support or load may be named after its kind and a dot (pin.A@0,\n"
         "P.crane=12kip@20ft), and the outputs use the name; in a range an end without\n"
         "a unit takes the other end's (w=1..2kN/m@0..6m). A load may end in its type\n"
         "after a colon, for the combinations: D dead, L live, Lr roof live, S snow,\n"
         "R rain, W wind in the direction typed (w=0.75klf@0..30ft:D, P=5kip@24:L).\n"
         "\n"
         "Options:\n"
         "  --file=FILE      read the words from FILE (- for standard input), several\n"
         "                   a line, '#' starting a comment\n"
         "  --json=FILE      read the beam as the JSON object that every program writes\n"
         "                   as \"beam\" (or a whole JSON output holding one)\n"
         "  --format=FORMAT  text (the default), json or csv\n"
         "  --units=UNITS    write every value in us (the default) or si units\n"
         "  --combos=CODE    the code's combinations of the beam's load types: lrfd\n"
         "                   (strength) or asd (allowable stress)\n"
         "  --combo=TERMS    a combination of your own, such as 1.2D+1.6L; repeatable\n"
         "  --pattern=TYPE   place that type's load span by span, wherever it does the\n"
         "                   most harm; repeatable\n"
         "  --along=N        instead of the results, tabulate the beam (with\n"
         "                   combinations, their envelope) at N+1 evenly spaced points\n"
         "                   and every support and load point\n"
         "  --limit=LIMIT    check the deflection against L/N or a deflection with its\n"
         "                   unit such as 1in or 25mm, under every load as typed or,\n"
         "                   after the loads and a colon, under those unfactored\n"
         "                   (L:L/360, D+L:L/240); repeatable\n"
         "  --diagram        draw the diagrams with text; --ascii in plain ASCII\n"
         "  --svg=FILE       write the beam and its diagrams as an SVG picture (- for\n"
         "                   standard output, instead of the results); with\n"
         "                   combinations, both draw their envelope\n"
         "  --batch[=FILE]   read JSON Lines, one beam object a line, and write one\n"
         "                   result a line\n"
         "  --help           display this help and exit\n"
         "  --version        output version information and exit\n"
         "\n"
         "Exit status: 0 when the results are written; 1 when the beam is not one or its\n"
         "supports cannot hold it, a limit is not met, a line of the batch fails, an\n"
         "output cannot be written or memory runs out; 2 for a usage error (a word or\n"
         "option that is not understood).\n"
         "\n"
         "Examples:\n"
         "  girder beam L=30ft pin@0 pin@12ft pin@30ft w=0.9klf@0..12ft\n"
         "              w=3.3klf@12ft..30ft E=29000ksi I=984in4\n"
         "  girder beam L=30ft pin@0 pin@12ft pin@30ft w=0.75klf@0..30ft:D\n"
         "              w=1.5klf@0..30ft:L E=29000ksi I=984in4 --combos=lrfd --pattern=L\n";
}

// The whole of a file, or of `in` for "-", of at most most_beam_bytes.
std::string read_text(const std::string& path, std::FILE* in) {
  // Only a file opened here is closed here: "-" borrows the caller's stream, and each exit below
  // compares file with in before closing.
  std::FILE* file = path == "-" ? in : std::fopen(path.c_str(), "rb");
  const std::string name = path == "-" ? "standard input" : path;
  if (file == nullptr) {
    throw UsageError{"cannot read " + name + ": " + std::strerror(errno)};
  }
  std::string text;
  char buffer[1 << 16];
  std::size_t got = 0;
  while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0) {
    text.append(buffer, got);
    // Checked after each chunk rather than at the end, so an endless input is refused once it
    // passes the limit by at most one buffer of 65536 bytes, instead of filling the memory.
    if (text.size() > most_beam_bytes) {
      if (file != in) std::fclose(file);
      // The shift by 20 turns bytes into whole units of 1048576 bytes: a limit of 3145728 would be
      // told as 3 MB.
      throw UsageError{name + " is longer than a beam may be (" +
                       std::to_string(most_beam_bytes >> 20) + " MB)"};
    }
  }
  // A short read ends the loop both at the end of the file and on an error, and only ferror tells
  // them apart. Without this test a half-read beam would go on to be parsed.
  const bool failed = std::ferror(file) != 0;
  // Kept before fclose, which may itself change errno and so spoil the reason given below.
  const int error = errno;
  if (file != in) std::fclose(file);
  if (failed) {
    throw UsageError{"cannot read " + name + ": " + std::strerror(error)};
  }
  return text;
}

// The beam of a JSON text: a beam object, or a program's whole output
// with one under "beam". `where` names the text in messages.
Beam beam_of_json_text(std::string_view text, const std::string& where) {
  Json json;
  try {
    // Only the library's own exceptions are turned into a usage error; std::bad_alloc is not one
    // of them and passes through to run_beam_command.
    json = Json::parse(text);
  } catch (const Json::exception& e) {
    throw UsageError{where + " is not JSON: " + std::string(e.what())};
  }
  // A "length" at the top level marks the object as a beam itself, even if it also has a "beam"
  // member; only without it is the object taken for a program's output to look inside.
  const bool document =
      json.is_object() && json.contains("beam") && !json.contains("length");
  try {
    if (document && json["beam"].is_null()) {
      throw BeamJsonError{"/beam", "the document holds no beam (null)"};
    }
    return beam_from_json(document ? json["beam"] : json);
  } catch (const BeamJsonError& error) {
    throw UsageError{where + " at " + (document ? "/beam" : "") + error.where +
                     ": " + error.message};
  }
}

// Whether the run reads the loads' types: for combinations, or a limit
// under some of them.
bool needs_types(const Arguments& arguments) {
  // This one test decides three things that must agree: whether words or JSON must type their
  // loads, whether combinations_of builds the load cases, and so whether check_one may rely on
  // them for a limit with named loads.
  return arguments.combos || !arguments.combinations.empty() ||
         std::any_of(
             arguments.limits.begin(), arguments.limits.end(),
             [](const DeflectionLimit& l) { return !l.loading.empty(); });
}

// A place for a message: "12 ft".
std::string feet(double x) { return text_of(x) + " ft"; }

// Every load of the beam has its type, or a UsageError says which has
// none; `where` names the text it was read from.
void require_types(const Beam& beam, const std::string& where) {
  // Throws, so the first untyped load found ends the search: point loads are looked at first, then
  // moments, then distributed loads. Places are told in feet whatever output units were chosen.
  const auto refuse = [&](const std::string& load) {
    throw UsageError{where + ": " + load +
                     " has no load type; with combinations or a limit under "
                     "some loads, each load has its type (\"type\": \"D\", "
                     "L, Lr, S, R or W)"};
  };
  for (const PointLoad& p : beam.point_loads) {
    if (p.type == LoadType::none) refuse("the point load at " + feet(p.x));
  }
  for (const AppliedMoment& m : beam.moments) {
    if (m.type == LoadType::none) refuse("the moment at " + feet(m.x));
  }
  for (const DistributedLoad& d : beam.distributed_loads) {
    if (d.type == LoadType::none) {
      refuse("the distributed load from " + feet(d.x1) + " to " + feet(d.x2));
    }
  }
}

Beam beam_of(const Arguments& arguments, std::FILE* in) {
  Beam beam;
  // The three sources are tried in the order JSON, file of words, words on the command line; the
  // first one present is read and the others are not looked at.
  if (arguments.json) {
    const std::string& path = *arguments.json;
    const std::string where = path == "-" ? "standard input" : path;
    beam = beam_of_json_text(read_text(path, in), where);
    // A JSON beam is checked for types after it is built, while for words the same demand is
    // passed into beam_of_words, which can then name the word at fault.
    if (needs_types(arguments)) require_types(beam, where);
  } else {
    const std::vector<std::string> words =
        arguments.file ? words_of_text(read_text(*arguments.file, in))
                       : arguments.assignments;
    // An empty list also comes from a file that yields no words, so that case gets the same hint
    // as a bare command.
    if (words.empty()) {
      throw UsageError{
          "give the beam's words, such as: girder beam L=20 pin@0 pin@20 "
          "w=2@0..20 (girder beam --help tells them)"};
    }
    try {
      beam = beam_of_words(words, needs_types(arguments));
    } catch (const BeamWordError& error) {
      throw UsageError{"'" + error.word + "': " + error.message};
    }
  }
  // A length that was never given shows as NaN, which compares false with everything, so it is
  // caught here by name before any arithmetic uses it. It counts as a beam that is not one, status
  // 1, and not as a usage error.
  if (std::isnan(beam.length)) {
    throw NotABeam{"the beam has no length: give L=LENGTH"};
  }
  return beam;
}

// Takes the beam by rvalue because the solution keeps it, readable again through Solution::beam().
// Callers must be done with their own Beam by then, which is why combinations_of runs first.
Solution solved(Beam&& beam) {
  Solved solved = Solution::solve(std::move(beam));
  if (!solved.solution) throw NotABeam{solved.error};
  return std::move(*solved.solution);
}

// The limit checked under the loads it names, or every load as typed.
LimitCheck check_one(const DeflectionLimit& limit, const Solution& s,
                     const std::optional<CombinationRun>& run,
                     OutputUnits units) {
  // True when at least one load type is placed span by span. It implies that run has a value,
  // which the code after the early return relies on.
  const bool patterns =
      run &&
      std::any_of(run->cases.types().begin(), run->cases.types().end(),
                  [&](LoadType type) { return run->cases.is_patterned(type); });
  // The plain solution already holds every load as typed and the imposed movements, so it can be
  // checked directly. Past this line run is set: either a type is patterned, or the limit names
  // loads and needs_types has made combinations_of build the cases.
  if (limit.loading.empty() && !patterns) return check_limit(s, limit, units);
  // Under the loads named, those alone; without a name, every load as
  // typed and the imposed movements, the patterned types placed span by
  // span to do the most harm.
  Combination c;
  if (limit.loading.empty()) {
    c.name = "every load";
    for (LoadType type : run->cases.types()) {
      // A factor of 1 on each type present makes the combination equal to the loads as typed,
      // while still letting the envelope move the patterned ones.
      c.factors[index_of(type)] = 1.0;
    }
  } else {
    // The loading must be text that parse_combination accepts: std::get throws
    // std::bad_variant_access if the result holds the other alternative.
    c = std::get<Combination>(parse_combination(limit.loading));
    // Settlements and turned supports are left out, so that the deflection checked comes from the
    // named loads alone.
    c.movements = 0.0;
  }
  const LoadCases& cases = run->cases;
  bool present = false;
  bool patterned = false;
  for (LoadType type : cases.types()) {
    // A type with factor 0 plays no part, so it neither counts as present nor calls for an
    // envelope. For a limit under L on a beam with D and a patterned S, both types are skipped and
    // present stays false.
    if (c.factor(type) == 0.0) continue;
    present = true;
    patterned = patterned || cases.is_patterned(type);
  }
  // Without this a limit under loads the beam does not have would be checked against a beam
  // without load and pass. One matching type is enough: D+L on a beam with only D goes on.
  if (!present) {
    throw NotABeam{"the limit " + limit.text + " is under " + c.name +
                   ", and no load of the beam is of its types"};
  }
  LimitCheck check;
  if (patterned) {
    // The envelope works on a range of combinations, so the single one is passed as a span of
    // length one.
    const Envelope e = envelope_of(cases, std::span(&c, 1));
    // Picks the deflection of the largest size but keeps its sign: a minimum of -0.5 and a maximum
    // of 0.3 give -0.5. Equal sizes give the maximum. The envelope's deflection is dereferenced
    // unchecked, because the callers have refused limits on a beam without deflections.
    const double largest =
        std::fabs(e.deflection->min.value) > std::fabs(e.deflection->max.value)
            ? e.deflection->min.value
            : e.deflection->max.value;
    check = check_limit(s, limit, envelope_ratio(cases, c), largest, units);
  } else {
    // With nothing patterned there is one arrangement of the loads, so an ordinary solution of the
    // combination serves and its own ratio is used.
    const Solved under = cases.combined(c);
    if (!under.solution) throw NotABeam{under.error};
    check = check_limit(*under.solution, limit, units);
  }
  // "pass (...)" becomes "pass under L (...)".
  const std::size_t blank = check.verdict.find(' ');
  // A verdict without a blank gets the words at its end, since std::string::insert would throw if
  // npos were passed as the position.
  check.verdict.insert(
      blank == std::string::npos ? check.verdict.size() : blank,
      " under " + c.name);
  return check;
}

// The limits checked, as lines or JSON; false when one fails.
bool check_limits(const Arguments& arguments, const Solution& s,
                  const std::optional<CombinationRun>& run, std::string* lines,
                  Json* json) {
  // The batch depends on this test, since it comes here through result_json without the one in
  // respond.
  if (!arguments.limits.empty() && !s.has_deflections()) {
    throw NotABeam{"--limit needs a deflection, and the beam has no E and I"};
  }
  bool all_pass = true;
  for (const DeflectionLimit& limit : arguments.limits) {
    const LimitCheck check = check_one(limit, s, run, arguments.units);
    // The loop goes on after a failed limit so that each one is reported; a single failure keeps
    // the total false.
    all_pass = all_pass && check.pass;
    if (lines != nullptr) {
      *lines += "       Limit " + limit.text + ": " + check.verdict + "\n";
    }
    if (json != nullptr) {
      json->push_back({{"limit", limit.text},
                       {"pass", check.pass},
                       {"verdict", check.verdict}});
    }
  }
  return all_pass;
}

// The beam's loads by type and its combinations, with their envelope;
// nothing when the run reads no types.
std::optional<CombinationRun> combinations_of(const Arguments& arguments,
                                              const Beam& beam) {
  if (!needs_types(arguments)) return std::nullopt;
  // Holds either the solved cases or the text of why they could not be solved; the string must be
  // ruled out before std::get takes the cases below.
  auto cases = LoadCases::solve(beam, arguments.patterns);
  if (std::string* error = std::get_if<std::string>(&cases)) {
    throw NotABeam{*error};
  }
  // The cases are moved in first because the code's combinations are then chosen from
  // run.cases.types(). A run made only for a limit under some loads keeps its other members empty.
  CombinationRun run{std::get<LoadCases>(std::move(cases)), {}, {}, {}};
  if (arguments.combos) {
    run.combinations = code_combinations(*arguments.combos, run.cases.types());
  }
  // The user's own combinations follow the code's, and this order is the one the captions name
  // them in.
  run.combinations.insert(run.combinations.end(),
                          arguments.combinations.begin(),
                          arguments.combinations.end());
  for (const Combination& c : run.combinations) {
    Solved solved = run.cases.combined(c);
    if (!solved.solution) throw NotABeam{solved.error};
    // Solutions are pushed in step with the combinations, so the same index means the same
    // combination in both lists. One that cannot be solved ends the run instead of leaving a gap.
    run.solutions.push_back(std::move(*solved.solution));
  }
  if (!run.combinations.empty()) {
    run.envelope = envelope_of(run.cases, run.combinations);
  }
  return run;
}

// The JSON of a solved beam: the beam, its combinations and envelope, and
// the limits; `all_pass` is false when a limit fails.
Json result_json(const Arguments& arguments, const Solution& s,
                 const std::optional<CombinationRun>& run, bool& all_pass) {
  Json document = Json::object();
  document["program"] = "girder beam";
  document["beam"] = beam_json(s, arguments.units.system);
  // A run can exist without combinations, when only a limit asked for types; the two members are
  // then left out rather than written empty.
  if (run && !run->combinations.empty()) {
    Json more = combinations_json(*run, arguments.units.system);
    document["combinations"] = std::move(more["combinations"]);
    document["envelope"] = std::move(more["envelope"]);
  }
  if (!arguments.limits.empty()) {
    // all_pass is written only when there are limits, so callers must start it as true. The array
    // is placed in the document first and filled through its address, and nothing else is added to
    // the document meanwhile.
    all_pass = check_limits(arguments, s, run, nullptr,
                            &(document["limits"] = Json::array()));
  }
  return document;
}

// The picture's caption: the beam's supports and loads, each by its name
// or, without one, by what it is and where.
// Items joined by commas, in lines of about `width` characters.
std::vector<std::string> wrapped(const std::vector<std::string>& items,
                                 std::size_t width) {
  // Starts with one empty line so that back() is valid from the first item; an empty list of items
  // therefore gives one empty line, not none.
  std::vector<std::string> lines(1);
  for (const std::string& item : items) {
    // The width counts neither the joining comma and blank nor a closing comma. With 90, a line of
    // 78 and an item of 12 make exactly 90, so they join and give 92 characters; a line of 79
    // would break. An item longer than the width stands whole on a line of its own.
    if (!lines.back().empty() && lines.back().size() + item.size() > width) {
      lines.back() += ",";
      lines.emplace_back();
    }
    lines.back() += (lines.back().empty() ? "" : ", ") + item;
  }
  return lines;
}

// Collects supports, hinges, point loads, moments and distributed loads in that order, converts
// their figures to the output units and wraps the list at about 90 characters. A named item shows
// its name in place of the description.
std::vector<std::string> caption_of(const Beam& beam, OutputUnits units) {
  using enum Quantity;
  const auto at = [&](double x) {
    return shortest_decimal(units(position, x)) + " " +
           std::string(units.unit(position));
  };
  const auto value = [&](Quantity quantity, double v) {
    return shortest_decimal(units(quantity, v)) + " " +
           std::string(units.unit(quantity));
  };
  std::vector<std::string> names;
  for (const Support& s : beam.supports) {
    // What holds the beam, its springs and imposed movements with it.
    const SupportParts parts = parts_of(s);
    // The description is built up part by part, but it is used only when the support has no name;
    // a named support's springs and movements do not appear in the caption.
    std::string what = support_kind_name(parts.kind);
    if (parts.k) what += " on a spring of " + value(stiffness, *parts.k);
    if (parts.kr) {
      what += " with a rotational spring of " +
              value(rotational_stiffness, *parts.kr);
    }
    if (parts.settle) what += " settling " + value(deflection, *parts.settle);
    if (parts.turn) what += " turned " + value(rotation, *parts.turn);
    names.push_back(s.name.empty() ? what + " at " + at(s.x) : s.name);
  }
  for (const Hinge& h : beam.hinges) {
    names.push_back(h.name.empty() ? "hinge at " + at(h.x) : h.name);
  }
  // A load's type after it, where it has one.
  const auto typed = [](std::string name, LoadType type) {
    if (type == LoadType::none) return name;
    return name + " (" + std::string(load_type_name(type)) + ")";
  };
  for (const PointLoad& p : beam.point_loads) {
    names.push_back(typed(p.name.empty()
                              ? "P " + value(force, p.force) + " at " + at(p.x)
                              : p.name,
                          p.type));
  }
  for (const AppliedMoment& m : beam.moments) {
    names.push_back(
        typed(m.name.empty() ? "M " + value(moment, m.moment) + " at " + at(m.x)
                             : m.name,
              m.type));
  }
  for (const DistributedLoad& d : beam.distributed_loads) {
    std::string w = value(force_per_length, d.w1);
    // Equal ends are a uniform load and show one value. Different ends show both with the unit
    // written once, after the second, as in 1..2 followed by the unit.
    if (d.w2 != d.w1)
      w = shortest_decimal(units(force_per_length, d.w1)) + ".." +
          value(force_per_length, d.w2);
    names.push_back(typed(
        d.name.empty() ? "w " + w + " from " + at(d.x1) + " to " + at(d.x2)
                       : d.name,
        d.type));
  }
  return wrapped(names, 90);
}

// Why the diagrams cannot be drawn, of the beam or of any combination.
std::string undrawable(const Solution& s,
                       const std::optional<CombinationRun>& run) {
  // The combinations are looked at before the plain beam, because the envelope's picture is drawn
  // from their solutions too; the first reason found is returned, and an empty string means that
  // the drawing can go ahead.
  if (run) {
    for (const Solution& combination : run->solutions) {
      if (std::string why = undrawable_value(combination); !why.empty()) {
        return why;
      }
    }
  }
  return undrawable_value(s);
}

// Brings together the cases, the combinations, their envelope and each combination's solution, for
// the picture and the text diagrams alike. It is called only when the run has combinations, and so
// an envelope.
drawing::Drawn drawn_envelope(const CombinationRun& run) {
  return drawing::Drawn(run.cases, run.combinations, run.envelope,
                        run.solutions);
}

// "envelope of 1.4D, 1.2D + 1.6L, L placed span by span" after `lead`,
// in lines of about `width` characters.
std::vector<std::string> envelope_caption(const CombinationRun& run,
                                          const std::string& lead,
                                          std::size_t width) {
  std::vector<std::string> items;
  for (const Combination& c : run.combinations) {
    // The lead is joined to the first item instead of being put before the wrapped text, so that
    // its length counts towards the width of the first line.
    items.push_back((items.empty() ? lead : "") + c.name);
  }
  for (LoadType type : run.cases.types()) {
    if (run.cases.is_patterned(type)) {
      items.push_back(std::string(load_type_name(type)) +
                      " placed span by span");
    }
  }
  return wrapped(items, width);
}

// Writes the picture first if one is asked for, then either the table along the beam or the
// results. It returns 1 only for a limit not met; a beam that cannot be drawn leaves by NotABeam.
int write_results(const Arguments& arguments, const Solution& s,
                  const std::optional<CombinationRun>& run, std::FILE* out) {
  // Testing run alone would not do: a limit under named loads also makes a run, and then the plain
  // beam's results are wanted, not an envelope of nothing.
  const bool combined = run && !run->combinations.empty();
  const OutputUnits units = arguments.units;
  if (arguments.svg) {
    // Asked before anything is drawn or written, since a picture saved over the file that receives
    // the results would mix the two.
    if (*arguments.svg != "-") check_picture_is_not_output(*arguments.svg, out);
    if (const std::string why = undrawable(s, run); !why.empty()) {
      throw NotABeam{why};
    }
    std::vector<std::string> caption = caption_of(s.beam(), units);
    if (combined) {
      for (std::string& line : envelope_caption(*run, "envelope of ", 90)) {
        caption.push_back(std::move(line));
      }
      caption.push_back(
          "the thin lines: each combination with every load in place");
    }
    const std::string svg =
        combined
            ? svg_picture(drawn_envelope(*run), "girder beam", caption, units)
            : svg_picture(s, "girder beam", caption, units);
    // The picture takes the place of the results here, because both would go to the same stream.
    if (*arguments.svg == "-") {
      write(out, svg);
      return 0;
    }
    write_whole_file(*arguments.svg, svg);
  }
  if (arguments.along) {
    const int steps = *arguments.along;
    switch (arguments.format) {
      case Format::text:
        if (combined) {
          write_envelope_along_text(*run, s, steps, units, out);
        } else {
          write_along_text(s, steps, units, out);
        }
        break;
      case Format::csv:
        if (combined) {
          write_envelope_along_csv(*run, s, steps, units, out);
        } else {
          write_along_csv(s, steps, units, out);
        }
        break;
      case Format::json: {
        Json head = Json::object();
        head["program"] = "girder beam";
        // Only the "units" member of the beam's JSON is wanted, so the table carries its units
        // without repeating the whole beam.
        head["units"] = beam_json(s, units.system)["units"];
        std::string text = json_text(head);
        // Takes off the closing brace and the line break before it, so that the object stays open
        // and the rows can be written as one more member without first building the table in
        // memory. The text written after the rows closes the array and the object. This holds only
        // while json_text ends in a line break and a brace.
        text.pop_back();
        text.pop_back();
        write(out, text + (combined ? ",\n  \"envelope_along\": ["
                                    : ",\n  \"along\": ["));
        if (combined) {
          write_envelope_along_json(*run, s, steps, 2, units, out);
        } else {
          write_along_json(s, steps, 2, units, out);
        }
        write(out, "\n  ]\n}\n");
        break;
      }
    }
    return 0;
  }
  bool all_pass = true;
  switch (arguments.format) {
    case Format::text: {
      std::string text =
          std::string(beam_block_heading) + "\n" +
          (combined ? combinations_text(*run, units) + signs_lines
                    : solution_lines(s, units, true));
      // The limits are appended to the text before any of it is written, so a limit that cannot be
      // checked throws with no results put out.
      all_pass = check_limits(arguments, s, run, &text, nullptr);
      if (arguments.diagram) {
        if (const std::string why = undrawable(s, run); !why.empty()) {
          // The figures are still good when only the diagrams cannot be drawn, so they are written
          // first; the reason then follows as an error and the status is 1.
          write(out, text);
          throw NotABeam{why};
        }
        text += "\n";
        if (combined) {
          for (const std::string& line :
               envelope_caption(*run, "Envelope of ", 76)) {
            text += line + "\n";
          }
          text += text_diagrams(drawn_envelope(*run), arguments.ascii, units);
        } else {
          text += text_diagrams(s, arguments.ascii, units);
        }
      }
      write(out, text);
      break;
    }
    case Format::json: {
      const Json document = result_json(arguments, s, run, all_pass);
      write(out, json_text(document) + "\n");
      break;
    }
    case Format::csv: {
      std::string text =
          combined ? combinations_csv(*run, units)
                   : "figure,x[" + std::string(units.unit(Quantity::position)) +
                         "],side,value,unit\n" + figures_csv_rows(s, units);
      for (const DeflectionLimit& limit : arguments.limits) {
        const LimitCheck check = check_one(limit, s, run, units);
        all_pass = all_pass && check.pass;
        // Fills the columns of the table above: for the plain beam, figure is the limit, x and
        // side stay empty, value is 1 or 0 and unit holds the verdict. With combinations, a comma
        // at each end adds an empty first and last field.
        text += std::string(combined ? "," : "") + "limit " +
                csv_field(limit.text) + ",,," + (check.pass ? "1" : "0") + "," +
                csv_field(check.verdict) + (combined ? ",\n" : "\n");
      }
      write(out, text);
      break;
    }
  }
  return all_pass ? 0 : 1;
}

// A batch of JSON Lines: a beam object (or a program's output holding
// one) a line, and a line of results for each, in order, with "line" its
// line in the input; a line that cannot be used has "error" instead, which
// also goes to `errors`.
int write_batch(const Arguments& arguments, std::FILE* in, std::FILE* out,
                std::FILE* errors) {
  const std::string& path = *arguments.batch;
  std::FILE* file = path == "-" ? in : std::fopen(path.c_str(), "rb");
  const std::string name = path == "-" ? "standard input" : path;
  if (file == nullptr) {
    throw UsageError{"cannot read " + name + ": " + std::strerror(errno)};
  }
  // Closes the file on each way out, exceptions included, but leaves the caller's stream open. It
  // is made after the null test, so it never holds a null file.
  struct Closer {
    std::FILE* file;
    std::FILE* in;
    ~Closer() {
      if (file != in) std::fclose(file);
    }
  } closer{file, in};
  // Comes before the first read, because results written into the file being read would come back
  // as further lines of input.
  check_input_is_not_output(file, name, out);
  bool all_pass = true;
  std::size_t number = 0;
  std::string line;
  bool too_long = false;
  // Handles the line gathered so far. It is called at each line break and once more for a last
  // line without one, and it catches a line's usage and beam errors so that the next line still
  // gets its turn.
  const auto one = [&]() {
    ++number;
    if (line.find_first_not_of(" \t\r") == std::string::npos) return;
    Json result = Json::object();
    result["line"] = number;
    std::string reason;
    // What was kept of such a line is cut off at the limit, so it is refused without being parsed.
    if (too_long) {
      reason = "the line is longer than a beam may be (" +
               std::to_string(most_beam_bytes >> 20) + " MB)";
    } else {
      try {
        Beam beam = beam_of_json_text(line, "the line");
        if (needs_types(arguments)) require_types(beam, "the line");
        // Has to come before solved, which moves the beam away.
        const std::optional<CombinationRun> run =
            combinations_of(arguments, beam);
        const Solution s = solved(std::move(beam));
        bool pass = true;
        Json document = result_json(arguments, s, run, pass);
        // The name of the program is dropped, as it would be the same on each line; the other
        // members are moved in behind "line".
        document.erase("program");
        for (auto& [key, value] : document.items()) {
          result[key] = std::move(value);
        }
        all_pass = all_pass && pass;
      } catch (const UsageError& error) {
        reason = error.message;
      } catch (const NotABeam& error) {
        reason = error.reason;
      }
    }
    if (!reason.empty()) {
      // Replaces the whole object, so a failed line carries only its number and its reason.
      result = {{"line", number}, {"error", reason}};
      all_pass = false;
    }
    std::string text = result.dump();
    write(out, text + "\n");
    if (!reason.empty()) {
      // Pushes the record out before the message, so that the two appear in order when output and
      // errors go to the same place.
      std::fflush(out);
      complain(errors, program,
               "line " + std::to_string(number) + ": " + reason);
    }
  };
  int c;
  while ((c = std::fgetc(file)) != EOF) {
    if (c == '\n') {
      one();
      line.clear();
      // Reading goes on to the line break even for a line that is too long, and both the text and
      // the mark are cleared there, so the next line starts afresh.
      too_long = false;
    } else if (line.size() < most_beam_bytes) {
      // The size test above stops the growth at most_beam_bytes, which bounds the memory however
      // long a line is.
      line += static_cast<char>(c);
    } else {
      too_long = true;
    }
  }
  // Tested before the last line is handled, so that a line cut short by a read error is not taken
  // for a whole one. The lines before it have already been answered.
  if (std::ferror(file)) {
    throw UsageError{"cannot read " + name + ": " + std::strerror(errno)};
  }
  // A file that ends in a line break leaves nothing here, so no extra line is counted.
  if (!line.empty()) one();
  return all_pass ? 0 : 1;
}

int respond(int argc, char** argv, std::FILE* in, std::FILE* out,
            std::FILE* errors) {
  const Arguments arguments = parse_arguments(argc, argv, Command::beam);
  if (arguments.help) {
    write(out, help_text());
    return 0;
  }
  if (arguments.version) {
    write(out, version_text("girder beam"));
    return 0;
  }
  // A batch leaves here, before beam_of, which would ask for the words of a single beam.
  if (arguments.batch) return write_batch(arguments, in, out, errors);
  Beam beam = beam_of(arguments, in);
  const std::optional<CombinationRun> run = combinations_of(arguments, beam);
  const Solution s = solved(std::move(beam));
  // Repeats the test in check_limits because the CSV rows call check_one directly, which needs the
  // deflections. Here it also stops the run before a picture or a result is written.
  if (!arguments.limits.empty() && !s.has_deflections()) {
    throw NotABeam{"--limit needs a deflection, and the beam has no E and I"};
  }
  return write_results(arguments, s, run, out);
}

// Gives 2 for a usage error and 1 for the other failures caught. Messages are gathered first and
// written in one place after the handlers.
int run_and_report(int argc, char** argv, std::FILE* in, std::FILE* out,
                   std::FILE* errors) {
  std::string message;
  int status = 1;
  try {
    status = respond(argc, argv, in, out, errors);
    // Output is buffered, so a full disk or closed pipe may show only at the flush; without this
    // the run could report success for results that never arrived. ferror catches a failure from
    // an earlier write.
    if (std::fflush(out) != 0 || std::ferror(out)) throw OutputFailed{errno};
    return status;
  } catch (const UsageError& error) {
    message = error.message;
    status = 2;
  } catch (const NotABeam& error) {
    message = error.reason;
  } catch (const FileFailed& failure) {
    message = "cannot write " + failure.path + ": " + failure.reason;
  } catch (const OutputFailed& failure) {
    // A reader that closed the pipe early, as head does, is no news to the user: the message stays
    // empty and only the status of 1 tells it.
    if (failure.error != EPIPE) {
      message = std::string("cannot write the output: ") +
                std::strerror(failure.error);
    }
  }
  // Reached on failures only, as a successful run has returned above.
  stop_if_memory_ran_out();
  if (!message.empty()) {
    // Sends out what was already written, such as the figures of a beam whose diagrams cannot be
    // drawn, ahead of the message.
    std::fflush(out);
    complain(errors, program, message);
  }
  return status;
}

}  // namespace

int run_beam_command(int argc, char** argv, std::FILE* in, std::FILE* out,
                     std::FILE* errors) {
  try {
    // Made inside the try block, so unwinding destroys it before the handler below runs.
    const MemoryReserve reserve(program, out, errors);
    const int status = run_and_report(argc, argv, in, out, errors);
    // Asked once more after the run, as a successful one returns without passing the call in
    // run_and_report.
    stop_if_memory_ran_out();
    return status;
  } catch (const std::bad_alloc&) {
    std::fflush(out);
    complain_out_of_memory(errors, program);
    return 1;
  }
}

}  // namespace beamcalc
