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

constexpr char program[] = "girder";

// A beam that is not one, or that its supports cannot hold: status 1.
struct NotABeam {
  std::string reason;
};

void write(std::FILE* out, std::string_view text) { write_bytes(out, text); }

std::string help_text() {
  return "Usage: girder beam [OPTION]... WORD...\n"
         "  or:  girder beam [OPTION]... --file=FILE\n"
         "  or:  girder beam [OPTION]... --json=FILE\n"
         "  or:  girder beam --batch[=FILE] [--limit=LIMIT]... "
         "[--units=UNITS]\n"
         "Solves any straight beam of constant EI, its supports and loads "
         "given as words:\n"
         "its reactions, the values at the points asked for, the largest and "
         "smallest\nshear, moment and deflection, and the deflection ratio.\n"
         "\n"
         "Words (each value with its unit, or bare in ft, kips, kips/ft, "
         "ft-kips, psi, in^4):\n"
         "  L=LENGTH             the beam's length, from x = 0 at its left "
         "end\n"
         "  pin@X  roller@X      a support that holds the deflection\n"
         "  fixed@X              one that holds the deflection and the "
         "rotation\n"
         "  guided@X             one that holds the rotation, free to "
         "deflect\n"
         "  hinge@X              an internal hinge: no moment there, the "
         "slope may jump\n"
         "  P=FORCE@X            a point load, downward positive\n"
         "  M=MOMENT@X           an applied moment, clockwise positive: M=10@0 "
         "sags a\n"
         "                       span's left end, M=10@L hogs its right end\n"
         "  w=LOAD@X1..X2        a uniform load, downward positive\n"
         "  w=LOAD1..LOAD2@X1..X2  a load varying linearly from X1 to X2\n"
         "  E=MODULUS I=SECOND_MOMENT  the section, for slopes and "
         "deflections\n"
         "  X=POSITION           a point to report, as many as wanted\n"
         "A support's place may be followed by how it holds the beam, "
         "one or more of:\n"
         "  :k=STIFFNESS         a spring holds the deflection (pin, roller "
         "or fixed),\n"
         "                       pushing back k times the deflection; bare "
         "in kips/in\n"
         "  :kr=STIFFNESS        a spring holds the rotation (fixed or "
         "guided), a\n"
         "                       semi-rigid end; a moment per radian, bare "
         "in ft-kips/rad\n"
         "  :settle=DEFLECTION   the support settles, downward positive; "
         "bare in inches\n"
         "  :turn=ROTATION       a fixed or guided support turns, clockwise "
         "positive: the\n"
         "                       beam leaves it going down to the right; "
         "bare in radians\n"
         "as in pin@20ft:k=50kip/in, fixed@0:kr=20000kip-ft/rad, "
         "pin@30:settle=0.625in or\n"
         "fixed@0:turn=0.002rad; E and I are then needed.\n"
         "A support or load may be named after its kind and a dot "
         "(pin.A@0,\nP.crane=12kip@20ft), and the outputs use the name; in a "
         "range an end without\na unit takes the other end's "
         "(w=1..2kN/m@0..6m).\n"
         "\n"
         "Options:\n"
         "  --file=FILE      read the words from FILE (- for standard "
         "input), several\n"
         "                   a line, '#' starting a comment\n"
         "  --json=FILE      read the beam as the JSON object that every "
         "program writes\n"
         "                   as \"beam\" (or a whole JSON output holding "
         "one)\n"
         "  --format=FORMAT  text (the default), json or csv\n"
         "  --units=UNITS    write every value in us (the default) or si "
         "units\n"
         "  --along=N        instead of the results, tabulate the beam at N+1 "
         "evenly\n"
         "                   spaced points and every support and load "
         "point\n"
         "  --limit=LIMIT    check the deflection against L/N or a deflection "
         "with its\n"
         "                   unit such as 1in or 25mm; repeatable\n"
         "  --diagram        draw the diagrams with text; --ascii in plain "
         "ASCII\n"
         "  --svg=FILE       write the beam and its diagrams as an SVG "
         "picture (- for\n"
         "                   standard output, instead of the results)\n"
         "  --batch[=FILE]   read JSON Lines, one beam object a line, and "
         "write one\n"
         "                   result a line\n"
         "  --help           display this help and exit\n"
         "  --version        output version information and exit\n"
         "\n"
         "Exit status: 0 when the results are written; 1 when the beam is not "
         "one or its\nsupports cannot hold it, a limit is not met, a line "
         "of the batch fails, an\noutput cannot be written or memory runs "
         "out; 2 for a usage error (a word or\noption that is not "
         "understood).\n"
         "\n"
         "Example:\n"
         "  girder beam L=30ft pin@0 pin@12ft pin@30ft w=0.9klf@0..12ft "
         "w=3.3klf@12ft..30ft\n"
         "              E=29000ksi I=984in4\n";
}

// The whole of a file, or of `in` for "-", of at most most_beam_bytes.
std::string read_text(const std::string& path, std::FILE* in) {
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
    if (text.size() > most_beam_bytes) {
      if (file != in) std::fclose(file);
      throw UsageError{name + " is longer than a beam may be (" +
                       std::to_string(most_beam_bytes >> 20) + " MB)"};
    }
  }
  const bool failed = std::ferror(file) != 0;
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
    json = Json::parse(text);
  } catch (const Json::exception& e) {
    throw UsageError{where + " is not JSON: " + std::string(e.what())};
  }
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

Beam beam_of(const Arguments& arguments, std::FILE* in) {
  Beam beam;
  if (arguments.json) {
    const std::string& path = *arguments.json;
    beam = beam_of_json_text(read_text(path, in),
                             path == "-" ? "standard input" : path);
  } else {
    const std::vector<std::string> words =
        arguments.file ? words_of_text(read_text(*arguments.file, in))
                       : arguments.assignments;
    if (words.empty()) {
      throw UsageError{
          "give the beam's words, such as: girder beam L=20 pin@0 pin@20 "
          "w=2@0..20 (girder beam --help tells them)"};
    }
    try {
      beam = beam_of_words(words);
    } catch (const BeamWordError& error) {
      throw UsageError{"'" + error.word + "': " + error.message};
    }
  }
  if (std::isnan(beam.length)) {
    throw NotABeam{"the beam has no length: give L=LENGTH"};
  }
  return beam;
}

Solution solved(Beam&& beam) {
  Solved solved = Solution::solve(std::move(beam));
  if (!solved.solution) throw NotABeam{solved.error};
  return std::move(*solved.solution);
}

// The limits checked, as lines or JSON; false when one fails.
bool check_limits(const Arguments& arguments, const Solution& s,
                  std::string* lines, Json* json) {
  bool all_pass = true;
  for (const DeflectionLimit& limit : arguments.limits) {
    const LimitCheck check = check_limit(s, limit, arguments.units);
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

// The figures of the solution as CSV rows: what, where, the side of a
// jump, the value and its unit.
std::string figures_csv(const Solution& s, OutputUnits units) {
  using enum Quantity;
  std::string text =
      "figure,x[" + std::string(units.unit(position)) + "],side,value,unit\n";
  const auto row = [&](std::string_view what, double x, std::string_view side,
                       Quantity quantity, double value) {
    text += csv_field(what) + "," + shortest_decimal(units(position, x)) + "," +
            std::string(side) + "," + shortest_decimal(units(quantity, value)) +
            "," + csv_field(units.unit(quantity)) + "\n";
  };
  for (std::size_t i = 0; i < s.reactions().size(); ++i) {
    const Reaction& r = s.reactions()[i];
    row("reaction", r.x, "", force, r.force);
    row("moment at the support", r.x, "", moment, r.moment);
    // A spring's movement, and the couple of a rotation held by a spring
    // or turned, as the text says them under the reaction.
    const SupportParts parts = parts_of(s.beam().supports[i]);
    const Section at = s.at(r.x);
    if (parts.k && at.deflection) {
      row("deflection at the support", r.x, "", deflection, *at.deflection);
    }
    if (parts.kr && at.slope) {
      row("rotation at the support", r.x, "", rotation, *at.slope);
    }
    if (parts.kr || parts.turn) {
      row("couple at the support", r.x, "", moment, r.couple);
    }
  }
  for (const NamedPoint& point : s.beam().points) {
    const Section at = s.at(point.x);
    if (const std::optional<Section> left = left_of_jump(s, point.x)) {
      row("shear at " + point.input, point.x, "left", force, left->shear);
      row("moment at " + point.input, point.x, "left", moment, left->moment);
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
    const auto side = [](Side s) {
      return s == Side::left ? "left" : s == Side::right ? "right" : "";
    };
    row(std::string("largest ") + what, range.max.x, side(range.max.side),
        quantity, range.max.value);
    row(std::string("smallest ") + what, range.min.x, side(range.min.side),
        quantity, range.min.value);
  };
  extremes("shear", force, s.shear_range());
  extremes("moment", moment, s.moment_range());
  if (s.deflection_range()) {
    extremes("deflection", deflection, *s.deflection_range());
  }
  if (const std::optional<DeflectionRatio>& ratio = s.deflection_ratio()) {
    text += "deflection ratio," + shortest_decimal(units(position, ratio->x)) +
            ",," + shortest_decimal(ratio->ratio) + ",\n";
  }
  return text;
}

// The picture's caption: the beam's supports and loads, each by its name
// or, without one, by what it is and where.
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
  for (const PointLoad& p : beam.point_loads) {
    names.push_back(p.name.empty()
                        ? "P " + value(force, p.force) + " at " + at(p.x)
                        : p.name);
  }
  for (const AppliedMoment& m : beam.moments) {
    names.push_back(m.name.empty()
                        ? "M " + value(moment, m.moment) + " at " + at(m.x)
                        : m.name);
  }
  for (const DistributedLoad& d : beam.distributed_loads) {
    std::string w = value(force_per_length, d.w1);
    if (d.w2 != d.w1)
      w = shortest_decimal(units(force_per_length, d.w1)) + ".." +
          value(force_per_length, d.w2);
    names.push_back(d.name.empty()
                        ? "w " + w + " from " + at(d.x1) + " to " + at(d.x2)
                        : d.name);
  }
  std::vector<std::string> lines(1);
  for (const std::string& name : names) {
    if (!lines.back().empty() && lines.back().size() + name.size() > 90) {
      lines.emplace_back();
    }
    lines.back() += (lines.back().empty() ? "" : ", ") + name;
  }
  return lines;
}

int write_results(const Arguments& arguments, const Solution& s,
                  std::FILE* out) {
  const OutputUnits units = arguments.units;
  if (arguments.svg) {
    if (*arguments.svg != "-") check_picture_is_not_output(*arguments.svg, out);
    if (const std::string why = undrawable_value(s); !why.empty()) {
      throw NotABeam{why};
    }
    const std::string svg =
        svg_picture(s, "girder beam", caption_of(s.beam(), units), units);
    if (*arguments.svg == "-") {
      write(out, svg);
      return 0;
    }
    write_whole_file(*arguments.svg, svg);
  }
  if (arguments.along) {
    switch (arguments.format) {
      case Format::text:
        write_along_text(s, *arguments.along, units, out);
        break;
      case Format::csv:
        write_along_csv(s, *arguments.along, units, out);
        break;
      case Format::json: {
        Json head = Json::object();
        head["program"] = "girder beam";
        head["units"] = beam_json(s, units.system)["units"];
        std::string text = json_text(head);
        text.pop_back();
        text.pop_back();
        write(out, text + ",\n  \"along\": [");
        write_along_json(s, *arguments.along, 2, units, out);
        write(out, "\n  ]\n}\n");
        break;
      }
    }
    return 0;
  }
  bool all_pass = true;
  switch (arguments.format) {
    case Format::text: {
      std::string text = std::string(beam_block_heading) + "\n" +
                         solution_lines(s, units, true);
      all_pass = check_limits(arguments, s, &text, nullptr);
      if (arguments.diagram) {
        if (const std::string why = undrawable_value(s); !why.empty()) {
          write(out, text);
          throw NotABeam{why};
        }
        text += "\n" + text_diagrams(s, arguments.ascii, units);
      }
      write(out, text);
      break;
    }
    case Format::json: {
      Json document = Json::object();
      document["program"] = "girder beam";
      document["beam"] = beam_json(s, units.system);
      if (!arguments.limits.empty()) {
        all_pass = check_limits(arguments, s, nullptr,
                                &(document["limits"] = Json::array()));
      }
      write(out, json_text(document) + "\n");
      break;
    }
    case Format::csv: {
      std::string text = figures_csv(s, units);
      for (const DeflectionLimit& limit : arguments.limits) {
        const LimitCheck check = check_limit(s, limit, units);
        all_pass = all_pass && check.pass;
        text += "limit " + csv_field(limit.text) + ",,," +
                (check.pass ? "1" : "0") + "," + csv_field(check.verdict) +
                "\n";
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
  struct Closer {
    std::FILE* file;
    std::FILE* in;
    ~Closer() {
      if (file != in) std::fclose(file);
    }
  } closer{file, in};
  check_input_is_not_output(file, name, out);
  bool all_pass = true;
  std::size_t number = 0;
  std::string line;
  bool too_long = false;
  const auto one = [&]() {
    ++number;
    if (line.find_first_not_of(" \t\r") == std::string::npos) return;
    Json result = Json::object();
    result["line"] = number;
    std::string reason;
    if (too_long) {
      reason = "the line is longer than a beam may be (" +
               std::to_string(most_beam_bytes >> 20) + " MB)";
    } else {
      try {
        const Solution s = solved(beam_of_json_text(line, "the line"));
        result["beam"] = beam_json(s, arguments.units.system);
        if (!arguments.limits.empty()) {
          const bool pass = check_limits(arguments, s, nullptr,
                                         &(result["limits"] = Json::array()));
          all_pass = all_pass && pass;
        }
      } catch (const UsageError& error) {
        reason = error.message;
      } catch (const NotABeam& error) {
        reason = error.reason;
      }
    }
    if (!reason.empty()) {
      result = {{"line", number}, {"error", reason}};
      all_pass = false;
    }
    std::string text = result.dump();
    write(out, text + "\n");
    if (!reason.empty()) {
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
      too_long = false;
    } else if (line.size() < most_beam_bytes) {
      line += static_cast<char>(c);
    } else {
      too_long = true;
    }
  }
  if (std::ferror(file)) {
    throw UsageError{"cannot read " + name + ": " + std::strerror(errno)};
  }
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
  if (arguments.batch) return write_batch(arguments, in, out, errors);
  const Solution s = solved(beam_of(arguments, in));
  if (!arguments.limits.empty() && !s.has_deflections()) {
    throw NotABeam{"--limit needs a deflection, and the beam has no E and I"};
  }
  return write_results(arguments, s, out);
}

int run_and_report(int argc, char** argv, std::FILE* in, std::FILE* out,
                   std::FILE* errors) {
  std::string message;
  int status = 1;
  try {
    status = respond(argc, argv, in, out, errors);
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
    if (failure.error != EPIPE) {
      message = std::string("cannot write the output: ") +
                std::strerror(failure.error);
    }
  }
  stop_if_memory_ran_out();
  if (!message.empty()) {
    std::fflush(out);
    complain(errors, program, message);
  }
  return status;
}

}  // namespace

int run_beam_command(int argc, char** argv, std::FILE* in, std::FILE* out,
                     std::FILE* errors) {
  try {
    const MemoryReserve reserve(program, out, errors);
    const int status = run_and_report(argc, argv, in, out, errors);
    stop_if_memory_ran_out();
    return status;
  } catch (const std::bad_alloc&) {
    std::fflush(out);
    complain_out_of_memory(errors, program);
    return 1;
  }
}

}  // namespace beamcalc
