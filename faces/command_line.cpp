/*
 * Turns the command line of one beam case into its results and an exit status. The arguments are
 * parsed first, then respond chooses between help, version, a batch and a single beam. For a
 * single beam the inputs are read as doubles, narrowed to floats for the case's formulas, checked
 * for refusal and solved, and a Run carries them to the writer of the chosen form. The writers
 * solve the general beam themselves from the doubles. Failures travel as exceptions to
 * run_and_report, which turns them into a message and a status, while exhausted memory is caught
 * one level further out.
 */
#include "faces/command_line.h"

#include <getopt.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <map>
#include <new>
#include <span>
#include <string_view>
#include <utility>
#include <variant>

#include "faces/along.h"
#include "faces/batch.h"
#include "faces/beam_json.h"
#include "faces/beam_text.h"
#include "faces/case_json.h"
#include "faces/diagram.h"
#include "faces/drawing.h"
#include "faces/formats.h"
#include "faces/limits.h"
#include "faces/memory_reserve.h"
#include "faces/messages.h"
#include "faces/options.h"
#include "faces/session.h"
#include "faces/svg.h"
#include "faces/whole_file.h"
#include "faces/worker_pool.h"
#include "model/case.h"

namespace beamcalc {

namespace {

// The case's inputs' symbols, joined with ", ".
std::string input_names(const CaseDefinition& definition) {
  std::string names;
  for (const Input& input : definition.inputs) {
    if (!names.empty()) names += ", ";
    names += input.symbol;
  }
  return names;
}

// The inputs as typed, each in its quantity's model unit.
using Typed = std::array<double, most_inputs>;

// The value of every input, from the NAME=VALUE arguments, each with its
// unit or bare in the case's unit.
Typed read_values(const std::vector<std::string>& assignments,
                  const CaseDefinition& definition) {
  // Built once, before any argument is read, so that the messages about a malformed, unknown or
  // missing input can all end with the list of names.
  const std::string known = "the inputs are " + input_names(definition);
  Typed values{};
  std::vector<bool> given(definition.inputs.size(), false);
  for (const std::string& assignment : assignments) {
    // The first '=' splits the argument, so a later one stays in the value and is left for
    // parse_value to judge. "=20" has its '=' at position 0, hence no name, and is refused here.
    const std::size_t equals = assignment.find('=');
    if (equals == std::string::npos || equals == 0) {
      throw UsageError{"'" + assignment + "' is not NAME=VALUE; " + known};
    }
    const std::string name = assignment.substr(0, equals);
    const std::string_view text =
        std::string_view(assignment).substr(equals + 1);
    const std::optional<std::size_t> index = input_index(definition, name);
    if (!index) throw UsageError{"unknown input '" + name + "'; " + known};
    // A repeated name is an error instead of the last one winning, so the order of the arguments
    // never changes the result.
    if (given[*index]) throw UsageError{"input " + name + " is given twice"};
    // A number is no longer than the dialogue keeps of a typed answer.
    if (const std::size_t length = trim(text).size();
        length > Console::kept_length) {
      // Only the first 40 characters are quoted, which keeps the message short however long the
      // argument is.
      throw UsageError{
          "input " + name + ": '" + std::string(trim(text).substr(0, 40)) +
          "...' is not a number: it has " + std::to_string(length) +
          " characters, a number at most " +
          std::to_string(Console::kept_length)};
    }
    // The quantity has to be known before the text is read: it decides which units fit and which
    // unit a bare number is in.
    const Quantity quantity = definition.inputs[*index].quantity;
    const std::variant<double, UnitError> value = parse_value(text, quantity);
    if (const UnitError* error = std::get_if<UnitError>(&value)) {
      if (error->kind == UnitError::Kind::not_a_number) {
        throw UsageError{
            "input " + name + ": '" + std::string(text) +
            "' is not a number (a plain decimal such as 20, -2.5 or 29e6, "
            "bare in " +
            std::string(model_unit(quantity).spelling) +
            " or with its unit: " + std::string(main_units(quantity)) + ")"};
      }
      throw UsageError{"input " + name + ": " +
                       explain(*error, quantity, name)};
    }
    // The case's formulas take every input in single precision: one past
    // its largest, or lost to zero in it, would be read as another value.
    const double number = std::get<double>(value);
    // 1e39 is past the largest float, about 3.4e38, and is refused. 1e-50 would become 0 as a
    // float and is refused too. A typed 0 passes, because the second test asks first that the
    // double is not zero.
    if (std::fabs(number) >
            static_cast<double>(std::numeric_limits<float>::max()) ||
        (number != 0.0 && static_cast<float>(number) == 0.0f)) {
      throw UsageError{"input " + name + ": '" + std::string(text) +
                       "' is beyond single precision, which the case's "
                       "formulas compute in"};
    }
    // The double is kept, not its float: the general solution is computed from it, and floats_of
    // narrows a copy for the formulas.
    values[*index] = std::get<double>(value);
    given[*index] = true;
  }
  // The missing inputs are gathered in the case's order before anything is thrown, so one message
  // names them all. With inputs P, L and E and only L given, it reads "missing inputs P, E".
  std::string missing;
  std::size_t count = 0;
  for (std::size_t i = 0; i < definition.inputs.size(); ++i) {
    if (given[i]) continue;
    missing += (missing.empty() ? "" : ", ") +
               std::string(definition.inputs[i].symbol);
    ++count;
  }
  if (count > 0) {
    throw UsageError{(count == 1 ? "missing input " : "missing inputs ") +
                     missing + "; " + known};
  }
  return values;
}

// The inputs as the case's formulas take them.
std::array<float, most_inputs> floats_of(const Typed& typed) {
  // The whole array is filled, and the places past the case's own inputs are 0 since read_values
  // leaves them so. Callers pass on a span of the first definition.inputs.size() values.
  std::array<float, most_inputs> inputs{};
  for (std::size_t i = 0; i < typed.size(); ++i) {
    inputs[i] = static_cast<float>(typed[i]);
  }
  return inputs;
}

void write(std::FILE* out, std::string_view text) { write_bytes(out, text); }

// The text is put together whole and written once at the end. The program's name, title, scope
// lines, inputs and example come from the definition, but the options are fixed text, so a new or
// changed option has to be entered here by hand.
void write_help(const CaseDefinition& definition, std::FILE* out) {
  const std::string program = program_name(definition);
  std::string text = "Usage: " + program + " [OPTION]... NAME=VALUE...\n";
  text += "  or:  " + program + " --batch[=FILE] [--limit=LIMIT]...\n";
  text += "  or:  " + program + "\n";
  text += "Reactions, shears, moments and deflections of one beam case:\n";
  // The case's title, broken after its commas to fit 80 columns.
  std::string line = " ";
  const std::string title = std::string(definition.title) + ".";
  // Each pass takes one part up to and including its comma, then steps over the comma and the
  // space after it. "Beam, fixed at one end." gives "Beam," from 0 to 5, then continues at 6 with
  // the rest.
  for (std::size_t from = 0; from < title.size();) {
    std::size_t comma = title.find(", ", from);
    const std::size_t end =
        comma == std::string::npos ? title.size() : comma + 1;
    const std::string part = title.substr(from, end - from);
    // A line starts as one space and each part adds another before itself, which makes the indent
    // of two. A size above 2 therefore means that a part is already there, so a part too long for
    // any line gets its own without an empty line before it.
    if (line.size() > 2 && line.size() + 1 + part.size() > 78) {
      text += line + "\n";
      line = " ";
    }
    line += " " + part;
    from = comma == std::string::npos ? title.size() : comma + 2;
  }
  text += line + "\n";
  // Of the scope lines only those that begin with a digit from 1 to 9 are copied, after trimming,
  // so headings and blank lines stay out.
  for (std::string_view line : definition.screens.scope_lines) {
    line = trim(line);
    if (!line.empty() && line.front() >= '1' && line.front() <= '9') {
      text += "  " + std::string(line) + "\n";
    }
  }
  text += "\nWith no arguments, " + program +
          " asks for each input in turn on the terminal\n"
          "and offers to start over. Given every input as NAME=VALUE, it "
          "prints the\nresults once, as the dialogue shows them, and then "
          "the general solution of\nthe beam: its reactions, the values at "
          "the points asked for, the largest and\nsmallest shear, moment and "
          "deflection, and the deflection ratio.\n";
  text += "\nInputs, in the order the dialogue asks them, with their units:\n";
  for (const Input& input : definition.inputs) {
    std::string name = "  " + std::string(input.symbol);
    // Pads the indent and symbol to 8 columns so the descriptions line up. The symbol should have
    // at most five characters: six leave no space after it, and resize would cut a longer one.
    name.resize(8, ' ');
    text += name + std::string(input.description) + " (" +
            std::string(output_unit(input.quantity, UnitSystem::us).spelling) +
            "; or " + std::string(main_units(input.quantity)) + ")\n";
  }
  text +=
      "Each VALUE is a plain decimal of at most 256 characters, with its unit "
      "or\nbare in the unit given first: 20, -2.5, 29e6, 6m, 40kN, 200GPa.\n"
      "\nOptions:\n"
      "  --format=FORMAT  write the results as text (the default), as one "
      "JSON\n"
      "                   object, or as CSV rows of "
      "name,label,value,unit,condition,holds\n"
      "  --units=UNITS    write every value in us units (the default: ft, "
      "kips,\n"
      "                   ft-kips, inches) or si units (m, kN, kN-m, mm, "
      "MPa, mm^4)\n"
      "  --along=N        instead of the results, tabulate shear, moment, "
      "slope and\n"
      "                   deflection at N+1 evenly spaced points and at "
      "every support\n"
      "                   and load point (N at most 100000)\n"
      "  --limit=LIMIT    check the deflection against LIMIT: L/N (span "
      "over the\n"
      "                   largest deflection, a cantilever or overhang at "
      "twice its\n"
      "                   length) or a deflection with its unit such as 1in "
      "or 25mm;\n"
      "                   repeatable\n"
      "  --diagram        after the results, draw the shear, moment and "
      "deflection\n"
      "                   diagrams with text (UTF-8 block characters)\n"
      "  --ascii          draw the --diagram with plain ASCII characters\n"
      "  --svg=FILE       write the loaded beam and its diagrams as an SVG "
      "picture\n"
      "                   to FILE, whole or not at all (a FIFO needs a "
      "reader); with\n"
      "                   FILE -, to standard output instead of the "
      "results\n"
      "  --batch[=FILE]   read a CSV table from standard input (or FILE): "
      "a first line\n"
      "                   naming the inputs, then a beam on each line; "
      "write a CSV\n"
      "                   line for each: its inputs, results, the general "
      "solution's\n"
      "                   main figures and, for a line that fails, why "
      "(with --limit,\n"
      "                   a pass column)\n"
      "  --jobs=N         compute the batch on N threads (at most 8; by "
      "default one\n"
      "                   for each processor, up to 8)\n"
      "  --help           display this help and exit\n"
      "  --version        output version information and exit\n"
      "An option that takes a value is given once, --limit as often as "
      "needed.\n"
      "\nExit status: 0 when the results are written, 1 when the inputs "
      "are refused,\na limit is not met, the beam has no general solution "
      "for --along, --limit,\n--diagram or --svg, a line of the batch "
      "fails, an output cannot be written or\nmemory runs out; 2 for a "
      "usage error. A batch's table is whole when the status\nis 0, or 1 "
      "with messages of its lines alone.\n";
  text +=
      "\nExample:\n  " + program + " " + std::string(definition.example) + "\n";
  write(out, text);
}

void write_version(const CaseDefinition& definition, std::FILE* out) {
  write(out, version_text(program_name(definition)));
}

// The general solution of the case's beam for these inputs.
Solved solve_beam(const CaseDefinition& definition, const Typed& typed) {
  // A case without a beam comes back like a beam that cannot be solved, with no solution and a
  // reason. Callers must test `solution` before using it and can report `error` in both cases.
  if (definition.beam == nullptr) return {{}, "the case describes no beam"};
  return Solution::solve(definition.beam(typed.data()));
}

// The limits checked, as lines after the results; false when one fails.
bool check_limits(const std::vector<DeflectionLimit>& limits,
                  const Solution& solution, OutputUnits units,
                  std::string& lines, Json* json) {
  // The loop does not stop at the first failed limit, so every limit gets its verdict. Both
  // outputs are appended to: `lines` keeps what the caller already put there, and `json`, when not
  // null, must be an array.
  bool all_pass = true;
  for (const DeflectionLimit& limit : limits) {
    const LimitCheck check = check_limit(solution, limit, units);
    all_pass = all_pass && check.pass;
    lines += "       Limit " + limit.text + ": " + check.verdict + "\n";
    if (json != nullptr) {
      json->push_back({{"limit", limit.text},
                       {"pass", check.pass},
                       {"verdict", check.verdict}});
    }
  }
  return all_pass;
}

// Thrown by the writers when something asked for needs the general solution and there is none, or
// its values cannot be drawn. It can come after the case's own results have been written, which
// then stand although the status is 1.
struct NoSolution {
  std::string reason;
};

// The case refuses the inputs, for this reason.
struct Refused {
  std::string reason;
};

// What every writer of a run has: the case, its inputs as typed and as
// its formulas take them, and its results.
struct Run {
  // The definition and the arguments are held by reference, so a Run must not outlive the call of
  // respond that made it.
  const CaseDefinition& definition;
  const Arguments& arguments;
  Typed typed;
  CaseResults results;

  // The typed array has room for most_inputs values. This view ends at the last input the case
  // really has, so the unused zeros are not taken for inputs.
  std::span<const double> inputs() const {
    return std::span(typed.data(), definition.inputs.size());
  }
};

int write_text(const Run& run, std::FILE* out) {
  const Arguments& arguments = run.arguments;
  Console console(nullptr, out);
  print_results(run.definition, run.results, console, /*pauses=*/false,
                arguments.units);
  // What follows goes to `out` directly and not through the console, so the console is flushed
  // first to keep the beam's block after the results.
  console.flush();
  if (run.definition.beam == nullptr) return 0;
  const Solved solved = solve_beam(run.definition, run.typed);
  std::string text = beam_block(solved, arguments.units,
                                not_holding(run.definition, run.results));
  bool all_pass = true;
  // The reason is held back instead of thrown at once, so that the results and the limits'
  // verdicts are still written before the run fails.
  std::string undrawable;
  if (solved.solution) {
    all_pass = check_limits(arguments.limits, *solved.solution, arguments.units,
                            text, nullptr);
    if (arguments.diagram) {
      undrawable = undrawable_value(*solved.solution);
      if (undrawable.empty()) {
        text += "\n" + text_diagrams(*solved.solution, arguments.ascii,
                                     arguments.units);
      }
    }
  }
  write(out, text);
  // The text is already out at this point. A missing solution by itself is only stated in the
  // block, and it fails the run when a limit, a diagram or a picture was asked for.
  if (!solved.solution &&
      (!arguments.limits.empty() || arguments.diagram || arguments.svg)) {
    throw NoSolution{solved.error};
  }
  // Refused as the general solution refuses a beam whose values overflow.
  if (!undrawable.empty()) throw NoSolution{undrawable};
  // A failed limit gives status 1 without an exception, since its verdict is already among the
  // results and no further message is needed.
  return all_pass ? 0 : 1;
}

// The program, the case and its inputs, with their units.
Json document_head(const Run& run) {
  // Shared by write_json and write_along, so both documents open with the same members. The inputs
  // are converted from the model unit to the system chosen with --units, so they may differ from
  // the figures that were typed.
  const CaseDefinition& definition = run.definition;
  const OutputUnits units = run.arguments.units;
  // An object from the start: the library turns a null into one as it
  // adds the first member, and a failed allocation there would leave a
  // null marked as an object, which its destructor follows.
  Json document = Json::object();
  document["program"] = program_name(definition);
  document["case"] = definition.title;
  Json& inputs = document["inputs"] = Json::object();
  Json& input_units = document["input_units"] = Json::object();
  for (std::size_t i = 0; i < definition.inputs.size(); ++i) {
    const Input& input = definition.inputs[i];
    inputs[std::string(input.symbol)] =
        json_number(units(input.quantity, run.typed[i]));
    input_units[std::string(input.symbol)] = units.unit(input.quantity);
  }
  return document;
}

int write_json(const Run& run, std::FILE* out) {
  const Arguments& arguments = run.arguments;
  const Solved solved = solve_beam(run.definition, run.typed);
  Json document = document_head(run);
  document["results"] = results_json(run.definition, run.results, run.inputs(),
                                     arguments.units.system);
  bool all_pass = true;
  if (solved.solution) {
    document["beam"] = beam_json(*solved.solution, arguments.units.system);
    if (!arguments.limits.empty()) {
      // check_limits fills text lines in any case. Here the verdicts go into the JSON array and
      // the lines are dropped.
      std::string ignored;
      all_pass =
          check_limits(arguments.limits, *solved.solution, arguments.units,
                       ignored, &(document["limits"] = Json::array()));
    }
  } else {
    // The document stays valid without a solution: "beam" is null and "beam_error" says why. The
    // reader gets the case's results either way, and the run fails below only if limits or a
    // picture were asked for.
    document["beam"] = nullptr;
    document["beam_error"] = solved.error;
  }
  write(out, json_text(document) + "\n");
  if (!solved.solution && (!arguments.limits.empty() || arguments.svg)) {
    throw NoSolution{solved.error};
  }
  return all_pass ? 0 : 1;
}

int write_csv(const Run& run, std::FILE* out) {
  const Arguments& arguments = run.arguments;
  const CaseDefinition& definition = run.definition;
  const Solved solved = solve_beam(definition, run.typed);
  std::string text = "name,label,value,unit,condition,holds\n";
  for (std::size_t i = 0; i < definition.results.size(); ++i) {
    const Result& r = definition.results[i];
    // Results marked as echo get no row, so the rows do not match the definition's results by
    // position. A reader should look them up by name.
    if (r.echo) continue;
    const bool conditional = !r.when.empty();
    // The conversion is done in double and the value narrowed to float again before printing,
    // because the formulas compute in single precision and more digits would mean nothing.
    // Condition and holds stay empty for a result that has no condition, which tells it apart from
    // one whose condition fails with "0".
    text += csv_field(r.symbol) + "," + csv_field(r.label) + "," +
            shortest_decimal(static_cast<float>(arguments.units(
                r.quantity, static_cast<double>(run.results.values[i])))) +
            "," + csv_field(arguments.units.unit(r.quantity)) + "," +
            (conditional ? csv_field(r.when.text()) : "") + "," +
            (conditional ? (run.results.holds[i] ? "1" : "0") : "") + "\n";
  }
  bool all_pass = true;
  for (const DeflectionLimit& limit : arguments.limits) {
    // Without a solution no limit row is written. The table ends after the results and the throw
    // below gives the reason.
    if (!solved.solution) break;
    const LimitCheck check =
        check_limit(*solved.solution, limit, arguments.units);
    all_pass = all_pass && check.pass;
    // A limit uses the same six columns in its own way: its text as the label, 1 or 0 as the value
    // and the verdict in the unit's place. The two commas at the end leave condition and holds
    // empty.
    text += "limit," + csv_field(limit.text) + "," + (check.pass ? "1" : "0") +
            "," + csv_field(check.verdict) + ",,\n";
  }
  write(out, text);
  if (!solved.solution && (!arguments.limits.empty() || arguments.svg)) {
    throw NoSolution{solved.error};
  }
  return all_pass ? 0 : 1;
}

// The table along the beam, instead of the case's results.
int write_along(const Run& run, std::FILE* out) {
  const Arguments& arguments = run.arguments;
  const Solved solved = solve_beam(run.definition, run.typed);
  // Thrown before anything is written, unlike in the writers of the results: without a solution
  // there is no table to show.
  if (!solved.solution) throw NoSolution{solved.error};
  const int steps = *arguments.along;
  switch (arguments.format) {
    case Format::text:
      write_along_text(*solved.solution, steps, arguments.units, out);
      break;
    case Format::csv:
      write_along_csv(*solved.solution, steps, arguments.units, out);
      break;
    case Format::json: {
      // The head as one document, then the rows as they are made: the
      // table is never held whole.
      Json head = document_head(run);
      head["units"] =
          beam_json(*solved.solution, arguments.units.system)["units"];
      std::string text = json_text(head);
      // The head ends in a line end and its closing brace. With both removed the object is open
      // again, and the "along" array is added as its last member. This depends on json_text
      // putting nothing after the brace.
      text.pop_back();  // its closing brace, after a line end
      text.pop_back();
      write(out, text + ",\n  \"along\": [");
      write_along_json(*solved.solution, steps, 2, arguments.units, out);
      // Closes the array and then the object that was reopened above. If the rows fail midway, the
      // document is left unfinished.
      write(out, "\n  ]\n}\n");
      break;
    }
  }
  return 0;
}

// The SVG picture of the beam, to a file or to standard output.
void write_picture(const Run& run, const std::string& path, std::FILE* out) {
  const CaseDefinition& definition = run.definition;
  const OutputUnits units = run.arguments.units;
  const Solved solved = solve_beam(definition, run.typed);
  if (!solved.solution) {
    // With the results to print, their face says why there is no picture.
    if (path == "-") throw NoSolution{solved.error};
    return;
  }
  // Refused before anything is written, as the general solution refuses a
  // beam whose values overflow.
  if (const std::string why = undrawable_value(*solved.solution);
      !why.empty()) {
    throw NoSolution{why};
  }
  // The case's title and the inputs, each line short enough for the page.
  std::vector<std::string> lines = {std::string(definition.title)};
  std::string line;
  for (std::size_t i = 0; i < definition.inputs.size(); ++i) {
    const Input& input = definition.inputs[i];
    const double value = units(input.quantity, run.typed[i]);
    // The shortest form of a double takes at most 24 characters, so 64 are enough for both calls
    // below.
    char digits[64];
    // Ordinary sizes are cut to 7 significant digits, so 123.456789 becomes 123.4568. Zero, values
    // under 1e-4 and those from 1e15 up take the shortest exact form, and 0 prints as "0".
    const auto [end, error] =
        std::fabs(value) >= 1e-4 && std::fabs(value) < 1e15
            ? std::to_chars(digits, digits + sizeof digits, value,
                            std::chars_format::general, 7)
            : std::to_chars(digits, digits + sizeof digits, value);
    const std::string item = std::string(input.symbol) + " = " +
                             std::string(digits, end) + " " +
                             std::string(units.unit(input.quantity));
    // Starts a new line when the next item would not fit. The test for an empty line lets an item
    // longer than 80 stand alone without an empty line before it.
    if (!line.empty() && line.size() + item.size() > 80) {
      lines.push_back(line);
      line.clear();
    }
    line += (line.empty() ? "" : ", ") + item;
  }
  // The last line is still open when the loop ends, because the loop stores a line only when the
  // next item overflows it.
  lines.push_back(line);
  const std::string svg =
      svg_picture(*solved.solution, program_name(definition), lines, units);
  if (path == "-") {
    write(out, svg);
  } else {
    write_whole_file(path, svg);
  }
}

// The table of --batch, from standard input or a file.
int write_batch(const CaseDefinition& definition, const Arguments& arguments,
                std::FILE* in, std::FILE* out, std::FILE* errors) {
  // The path is read without a test, so this may be called only when --batch was given, as respond
  // makes sure.
  const std::string& path = *arguments.batch;
  // Without --jobs there is one worker for each processor, up to most_batch_workers: with a most
  // of 8, 4 processors give 4 and 32 give 8. A number given with --jobs is used as it is.
  const std::size_t jobs = arguments.jobs.value_or(
      std::min(WorkerPool::processors(), most_batch_workers));
  if (path == "-") {
    // Checked before run_batch starts, since a table written onto its own input would be read back
    // as more beams.
    check_input_is_not_output(in, "standard input", out);
    return run_batch(definition, arguments.limits, arguments.units, jobs, in,
                     "standard input", out, errors);
  }
  std::FILE* file = std::fopen(path.c_str(), "r");
  if (file == nullptr) {
    // A file that cannot be opened counts as a usage error, so the status is 2, while a read that
    // fails later is reported with 1.
    throw UsageError{"cannot read " + path + ": " + std::strerror(errno)};
  }
  // A FILE pointer does not close itself when an exception passes, so the file is closed on both
  // ways out and the exception goes on unchanged.
  try {
    check_input_is_not_output(file, path, out);
    const int status = run_batch(definition, arguments.limits, arguments.units,
                                 jobs, file, path, out, errors);
    std::fclose(file);
    return status;
  } catch (...) {
    std::fclose(file);
    throw;
  }
}

// What the arguments ask for, written to `out`; the exit status.
int respond(const CaseDefinition& definition, const Arguments& arguments,
            std::FILE* in, std::FILE* out, std::FILE* errors) {
  // Help and version are answered before any input is read, so they work without the NAME=VALUE
  // arguments.
  if (arguments.help) {
    write_help(definition, out);
    return 0;
  }
  if (arguments.version) {
    write_version(definition, out);
    return 0;
  }
  // Stands before the batch branch so that it covers a batch as well as a single beam.
  if (!arguments.limits.empty() && !deflects(definition)) {
    throw UsageError{
        "--limit needs a deflection, and this case asks no E "
        "and I"};
  }
  if (arguments.batch) {
    return write_batch(definition, arguments, in, out, errors);
  }
  // The results start empty and are filled by solve_case below. No writer may be given the Run
  // before that.
  Run run{definition,
          arguments,
          read_values(arguments.assignments, definition),
          {}};
  const std::array<float, most_inputs> inputs = floats_of(run.typed);
  // A view into `inputs`, which must therefore live as long as `asked` is used. The refusal is
  // asked first, so solve_case sees only inputs the case accepts.
  const std::span<const float> asked(inputs.data(), definition.inputs.size());
  if (std::string why = refusal_of(definition, asked); !why.empty()) {
    throw Refused{std::move(why)};
  }
  run.results = solve_case(definition, asked, run.inputs());
  // The picture comes before the results, so if it fails with an exception no results are written.
  // With "-" it takes their place on the output and the run ends there.
  if (arguments.svg) {
    if (*arguments.svg != "-") check_picture_is_not_output(*arguments.svg, out);
    write_picture(run, *arguments.svg, out);
    if (*arguments.svg == "-") return 0;
  }
  // Tested before the format because the table along the beam exists in all three formats, and
  // write_along chooses among them itself.
  if (arguments.along) return write_along(run, out);
  if (arguments.format == Format::json) return write_json(run, out);
  if (arguments.format == Format::csv) return write_csv(run, out);
  return write_text(run, out);
}

int run(const CaseDefinition& definition, int argc, char** argv, std::FILE* in,
        std::FILE* out, std::FILE* errors) {
  const int status =
      respond(definition, parse_arguments(argc, argv, Command::a_case), in, out,
              errors);
  // Whatever was written must have reached its place, or the run failed.
  if (std::fflush(out) != 0 || std::ferror(out)) throw OutputFailed{errno};
  return status;
}

}  // namespace

namespace {

// The run, with its failure said on `errors`.
int run_and_report(const CaseDefinition& definition, const std::string& program,
                   int argc, char** argv, std::FILE* in, std::FILE* out,
                   std::FILE* errors) {
  // An empty message means there is nothing to say. The status starts at 1, which fits every
  // failure below except a usage error, the one that sets 2.
  std::string message;
  int status = 1;
  try {
    // Returns straight away when nothing is thrown, also with status 1 for a failed limit or batch
    // line. Exhausted memory is not caught here and passes to run_command_line.
    return run(definition, argc, argv, in, out, errors);
  } catch (const UsageError& error) {
    message = error.message;
    status = 2;
  } catch (const FileFailed& failure) {
    message = "cannot write " + failure.path + ": " + failure.reason;
  } catch (const NoSolution& none) {
    message = "no general solution of the beam: " + none.reason;
  } catch (const Refused& refusal) {
    message = refusal.reason;
  } catch (const BatchReadFailed& failure) {
    message = "cannot read " + failure.source + ": " +
              std::string(std::strerror(failure.error));
  } catch (const InputFailed& failure) {
    message =
        "cannot read the input: " + std::string(std::strerror(failure.error));
  } catch (const OutputFailed& failure) {
    // A reader that has gone away is no fault to report.
    if (failure.error != EPIPE) {
      message = std::string("cannot write the output: ") +
                std::strerror(failure.error);
    }
  }
  // Memory that ran out is the failure to report, whatever it led to.
  stop_if_memory_ran_out();
  if (!message.empty()) {
    // What was written goes out first, so that with both streams on one
    // file (2>&1) the message cuts no line of it.
    std::fflush(out);
    complain(errors, program, message);
  }
  return status;
}

}  // namespace

// The entry to the code above. The program's name is made outside the try block because the
// handler still needs it after the run's own objects are gone.
int run_command_line(const CaseDefinition& definition, int argc, char** argv,
                     std::FILE* in, std::FILE* out, std::FILE* errors) {
  // Short enough to need no memory beyond the string itself.
  const std::string program = program_name(definition);
  try {
    // Made before the run and inside the try block, so it lasts for the whole run and is destroyed
    // before the handler below begins.
    const MemoryReserve reserve(program, out, errors);
    const int status =
        run_and_report(definition, program, argc, argv, in, out, errors);
    // A run that succeeds returns from run_and_report before reaching the check there, so it is
    // made again here, before the status is passed on.
    stop_if_memory_ran_out();
    return status;
  } catch (const std::bad_alloc&) {
    // Unwinding has given back what the run held.
    std::fflush(out);
    complain_out_of_memory(errors, program);
    return 1;
  }
}

}  // namespace beamcalc
