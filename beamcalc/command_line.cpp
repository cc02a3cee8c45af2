/*
 * Runs one beam case as a command: the arguments become an Arguments record, the inputs are read
 * against the questions the case's model asks, and the model then hands over a beam that is solved
 * and written as text, JSON, CSV, a table along the beam, an SVG picture or a batch table. Control
 * goes from run_command_line through run_and_report and run to respond, which picks the writer.
 * Failures travel upwards as exceptions, and run_and_report alone turns them into a message and an
 * exit status, except for std::bad_alloc, which run_command_line handles. Option conflicts are
 * settled in parse_arguments before any model runs, and the writers count on that.
 */
#include "beamcalc/command_line.h"

#include <getopt.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <map>
#include <new>
#include <string_view>
#include <utility>

#include "beamcalc/batch.h"
#include "beamcalc/formats.h"
#include "beamcalc/memory_reserve.h"
#include "beamcalc/plot.h"
#include "beamcalc/run_case.h"
#include "beamcalc/whole_beam.h"
#include "beamcalc/whole_file.h"
#include "beamcalc/worker_pool.h"

namespace beamcalc {

namespace {

enum class Format { text, json, csv };

// Filled and cross-checked by parse_arguments. The functions after it take the combinations as
// settled: write_json and write_csv, for instance, ignore diagram because it has been refused with
// their formats.
struct Arguments {
  bool help = false;
  bool version = false;
  Format format = Format::text;
  // Tells an explicit --format=text from the default. With --batch the first is refused, while
  // leaving --format out, or giving --format=csv, is accepted.
  bool format_given = false;
  std::optional<std::string> batch;  // the file, or "-" for standard input
  std::optional<std::size_t> jobs;   // the batch's threads
  std::optional<int> along;          // steps of the table along the beam
  std::vector<DeflectionLimit> limits;
  bool diagram = false;
  bool ascii = false;
  std::optional<std::string> svg;        // the file, or "-" for standard output
  std::vector<std::string> assignments;  // the NAME=VALUE arguments
};

// A whole number from 1 to `most`, or nothing.
std::optional<int> whole_number(std::string_view text, int most) {
  int number = 0;
  // from_chars takes no leading space or plus sign and reports a number too large for int through
  // error. The test of end refuses trailing characters, so "12x" gives nothing although 12 was
  // read; "0" and "-3" parse but fall below 1.
  const auto [end, error] =
      std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc{} || end != text.data() + text.size() || number < 1 ||
      number > most) {
    return std::nullopt;
  }
  return number;
}

// The steps of --along: a whole number from 1 to the most a table takes.
int along_steps(std::string_view text) {
  if (std::optional<int> steps = whole_number(text, most_along_steps)) {
    return *steps;
  }
  throw UsageError{"--along takes a whole number of steps from 1 to " +
                   std::to_string(most_along_steps) + ", not '" +
                   std::string(text) + "'"};
}

// The threads of --jobs.
std::size_t batch_jobs(std::string_view text) {
  constexpr int most = static_cast<int>(most_batch_workers);
  if (std::optional<int> jobs = whole_number(text, most)) {
    return static_cast<std::size_t>(*jobs);
  }
  throw UsageError{"--jobs takes a whole number from 1 to " +
                   std::to_string(most) + ", not '" + std::string(text) + "'"};
}

using Values = std::map<std::string, float, std::less<>>;

// The match is exact, so "JSON" or "js" is refused, unlike the option names, which may be
// shortened.
Format format_named(std::string_view name) {
  if (name == "text") return Format::text;
  if (name == "json") return Format::json;
  if (name == "csv") return Format::csv;
  throw UsageError{"unknown format '" + std::string(name) +
                   "' (text, json or csv)"};
}

// The options as getopt_long reads them: long names, which may be cut to
// any unambiguous beginning, with "=VALUE" or the next argument as value.
Arguments parse_arguments(int argc, char** argv) {
  // Above every byte, so that getopt's optopt tells a long option (given a
  // value it does not take) from an unknown short one.
  enum {
    format = 0x100,
    along,
    limit,
    diagram,
    ascii,
    svg,
    batch,
    jobs,
    help,
    version
  };
  // With a null flag pointer getopt_long returns the last member of the entry, which the switch
  // below tests. An optional_argument is taken only when joined with "=": in "--batch beams.csv"
  // the option has no value and beams.csv is left among the assignments, where the checks after
  // the loop refuse it.
  static const option options[] = {
      {"format", required_argument, nullptr, format},
      {"along", required_argument, nullptr, along},
      {"limit", required_argument, nullptr, limit},
      {"diagram", no_argument, nullptr, diagram},
      {"ascii", no_argument, nullptr, ascii},
      {"svg", required_argument, nullptr, svg},
      {"batch", optional_argument, nullptr, batch},
      {"jobs", required_argument, nullptr, jobs},
      {"help", no_argument, nullptr, help},
      {"version", no_argument, nullptr, version},
      {nullptr, 0, nullptr, 0},
  };
  Arguments arguments;
  // An option that takes one value takes it once: a second would silently
  // win over the first.
  std::map<int, std::string> first_values;
  // emplace leaves an existing entry alone, so on a repeat first->second is still the earlier
  // value and both can be quoted. It is called before the value is parsed, so a repeat is reported
  // as such even when the second value is also malformed. The value must not be null, since a
  // string is built from it.
  const auto once = [&](int option, const char* name, const char* value) {
    const auto [first, added] = first_values.emplace(option, value);
    if (!added) {
      throw UsageError{std::string(name) + " is given twice, '" +
                       first->second + "' and '" + value +
                       "'; it takes one value"};
    }
  };
  opterr = 0;  // the messages are ours
  optind = 0;  // start afresh, as a second parse in one process must
  int option;
  // The leading colon makes a missing value come back as ':' instead of '?', so that it gets its
  // own message. No letters follow it, so every short option is unknown. The words that are not
  // options are moved behind the options during the loop, which leaves optind at the first of them
  // when it ends.
  while ((option = getopt_long(argc, argv, ":", options, nullptr)) != -1) {
    // The word just read, kept for the messages. For an option that lacks its value this is the
    // option itself, since it is the last word.
    const std::string given = argv[optind - 1];
    switch (option) {
      case format:
        once(option, "--format", optarg);
        arguments.format = format_named(optarg);
        arguments.format_given = true;
        break;
      case along:
        once(option, "--along", optarg);
        arguments.along = along_steps(optarg);
        break;
      case limit:
        // --limit does not go through once: it may be repeated, and the limits are checked later
        // in the order given.
        if (std::optional<DeflectionLimit> parsed = parse_limit(optarg)) {
          arguments.limits.push_back(*parsed);
        } else {
          throw UsageError{
              "--limit takes L/N or a deflection in inches such "
              "as 1in, not '" +
              std::string(optarg) + "'"};
        }
        break;
      case diagram:
        arguments.diagram = true;
        break;
      case ascii:
        arguments.ascii = true;
        break;
      case svg:
        if (*optarg == '\0') throw UsageError{"--svg needs a file name, or -"};
        once(option, "--svg", optarg);
        arguments.svg = optarg;
        break;
      case batch:
        // optarg is null for a plain --batch, which means standard input, and points to an empty
        // string for "--batch=", which is refused rather than taken for the same thing.
        if (optarg != nullptr && *optarg == '\0') {
          throw UsageError{"--batch=FILE needs a file name, or -"};
        }
        once(option, "--batch", optarg != nullptr ? optarg : "-");
        arguments.batch = optarg != nullptr ? optarg : "-";
        break;
      case jobs:
        once(option, "--jobs", optarg);
        arguments.jobs = batch_jobs(optarg);
        break;
      case help:
        arguments.help = true;
        break;
      case version:
        arguments.version = true;
        break;
      case ':':
        throw UsageError{"option '" + given + "' needs a value"};
      default:
        // For a long option given a value it does not take, optopt holds its enum value:
        // "--help=1" leaves 0x108 there, which finds the entry named help. An unknown short option
        // leaves its letter, below 0x100, and an unknown or ambiguous long one leaves 0. The lower
        // bound also keeps the closing entry, with value 0 and a null name, from matching.
        for (const struct option& known : options) {
          if (optopt >= format && known.val == optopt) {
            throw UsageError{"option '--" + std::string(known.name) +
                             "' takes no value"};
          }
        }
        // A short option is told by its letter: in "-xy" the word that
        // holds it may not be the last one read.
        if (optopt != 0) {
          throw UsageError{"unknown option '-" +
                           std::string(1, static_cast<char>(optopt)) + "'"};
        }
        throw UsageError{"unknown or ambiguous option '" + given + "'"};
    }
  }
  // These are taken as they stand; read_values checks their form and names once the inputs of the
  // case are known.
  for (int i = optind; i < argc; ++i) arguments.assignments.push_back(argv[i]);
  // The batch checks come first, so "--batch --along=10" is answered in terms of the batch. Limits
  // and jobs pass, and a lone --ascii is caught by its own check below.
  if (arguments.batch) {
    if (arguments.along || arguments.diagram || arguments.svg ||
        (arguments.format_given && arguments.format != Format::csv)) {
      throw UsageError{
          "--batch writes a CSV table, and goes with --limit alone"};
    }
    if (!arguments.assignments.empty()) {
      throw UsageError{
          "--batch reads the inputs from standard input, or "
          "from FILE with --batch=FILE; '" +
          arguments.assignments.front() + "' is not one of them"};
    }
  }
  if (arguments.jobs && !arguments.batch) {
    throw UsageError{"--jobs sets the threads of a --batch; give both"};
  }
  if (arguments.ascii && !arguments.diagram) {
    throw UsageError{"--ascii draws the --diagram in ASCII; give both"};
  }
  if (arguments.diagram && arguments.format != Format::text) {
    throw UsageError{
        "--diagram draws with text and does not go with --format="
        "json or csv (--svg=FILE does)"};
  }
  // The comparison is false when no --svg was given. Whatever else would write to standard output,
  // or ask for a check of the results, is refused here, because respond returns right after such a
  // picture. A picture sent to a file may go with any format, limits and a diagram.
  if (arguments.svg == "-" &&
      (arguments.diagram || arguments.along || !arguments.limits.empty() ||
       arguments.format != Format::text)) {
    throw UsageError{"--svg=- takes standard output for the picture alone"};
  }
  // With this check respond never has both a picture and a table along the beam to write, so the
  // order in which it tests them does not matter.
  if (arguments.along &&
      (arguments.diagram || arguments.svg || !arguments.limits.empty())) {
    throw UsageError{
        "--along tabulates the beam instead of the results, and "
        "neither draws nor checks limits"};
  }
  return arguments;
}

bool is_input(const std::vector<Question>& inputs, std::string_view name) {
  for (const Question& input : inputs) {
    if (input.name == name) return true;
  }
  return false;
}

// The value of every input, from the NAME=VALUE arguments, each read as
// the dialogue reads a typed answer.
Values read_values(const std::vector<std::string>& assignments,
                   const std::vector<Question>& inputs) {
  // Built once, because each refusal that concerns the names or the set of inputs ends with it.
  const std::string known = "the inputs are " + joined_names(inputs);
  Values values;
  for (const std::string& assignment : assignments) {
    // The first equals sign divides name from value, so "a=b=3" has the name "a" and the value
    // "b=3", which then fails as a number. An empty name, as in "=5", is refused at once.
    const std::size_t equals = assignment.find('=');
    if (equals == std::string::npos || equals == 0) {
      throw UsageError{"'" + assignment + "' is not NAME=VALUE; " + known};
    }
    const std::string name = assignment.substr(0, equals);
    // A view into the argument, which outlives it; nothing is copied until a message needs the
    // text.
    const std::string_view text =
        std::string_view(assignment).substr(equals + 1);
    // The name is checked before the value, and a repeat before its number is parsed, so the
    // message names the first thing wrong with the argument. Names must match exactly, including
    // their case.
    if (!is_input(inputs, name)) {
      throw UsageError{"unknown input '" + name + "'; " + known};
    }
    if (values.count(name) != 0) {
      throw UsageError{"input " + name + " is given twice"};
    }
    // A number is no longer than the dialogue keeps of a typed answer.
    if (const std::size_t length = trim(text).size();
        length > Console::kept_length) {
      throw UsageError{
          "input " + name + ": '" + std::string(trim(text).substr(0, 40)) +
          "...' is not a number: it has " + std::to_string(length) +
          " characters, a number at most " +
          std::to_string(Console::kept_length)};
    }
    const std::optional<float> value = parse_number(text);
    if (!value) {
      throw UsageError{"input " + name + ": '" + std::string(text) +
                       "' is not a number (a plain decimal within single "
                       "precision, such as 20, -2.5 or 29e6)"};
    }
    values.emplace(name, *value);
  }
  // All the missing inputs are gathered, in the order the case asks them, so that one message
  // names them together. After this check the map holds one value for each input and nothing else,
  // which document_head and write_picture rely on when they use the result of find without testing
  // it.
  std::vector<Question> missing;
  for (const Question& input : inputs) {
    if (values.count(input.name) == 0) missing.push_back(input);
  }
  if (!missing.empty()) {
    throw UsageError{
        (missing.size() == 1 ? "missing input " : "missing inputs ") +
        joined_names(missing) + "; " + known};
  }
  return values;
}

// A question without its layout: "ENTER Beam Length in feet  " reads
// "Beam Length in feet".
std::string question_text(std::string_view prompt) {
  // The layout comes off from the outside in: spaces, then the leading "ENTER ", then one closing
  // equals sign. The last trim removes the space that stood before that sign, so "ENTER Load = "
  // gives "Load". A text shorter than the prefix is left whole, since substr stops at its end.
  std::string_view text = trim(prompt);
  if (text.substr(0, 6) == "ENTER ") text.remove_prefix(6);
  if (!text.empty() && text.back() == '=') text.remove_suffix(1);
  return std::string(trim(text));
}

// A blank line counts as a separator too, so title_lines drops both kinds with one test.
bool is_separator(std::string_view line) {
  line = trim(line);
  return line.empty() || line.find_first_not_of('-') == std::string_view::npos;
}

void write(std::FILE* out, std::string_view text) { write_bytes(out, text); }

// The whole text is put together first and written with one call. The inputs come from running the
// model through case_inputs, so the list here follows what the case really asks.
void write_help(const CaseDefinition& definition, std::FILE* out) {
  const std::string program = program_name(definition);
  std::string text = "Usage: " + program + " [OPTION]... NAME=VALUE...\n";
  text += "  or:  " + program + " --batch[=FILE] [--limit=LIMIT]...\n";
  text += "  or:  " + program + "\n";
  text += "Reactions, shears, moments and deflections of one beam case:\n";
  // The case's title, broken after its commas to fit 80 columns.
  std::string line = " ";
  const std::string title = case_title(definition) + ".";
  // Each part keeps its comma but not the space after it. For "A, B." the first comma is at 1, so
  // the part is "A," and the next starts at 3; no comma follows, and the rest, "B.", ends the
  // loop.
  for (std::size_t from = 0; from < title.size();) {
    std::size_t comma = title.find(", ", from);
    const std::size_t end =
        comma == std::string::npos ? title.size() : comma + 1;
    const std::string part = title.substr(from, end - from);
    // A line starts as one space and each part adds another before it, which indents the text by
    // two. The test on size keeps the first part from being preceded by an empty line, so a single
    // part that is too long stands on a line of its own, unbroken.
    if (line.size() > 2 && line.size() + 1 + part.size() > 78) {
      text += line + "\n";
      line = " ";
    }
    line += " " + part;
    from = comma == std::string::npos ? title.size() : comma + 2;
  }
  text += line + "\n";
  for (std::string_view line : definition.scope_lines) {
    line = trim(line);
    // Only the scope lines that begin with a digit from 1 to 9 are listed; headings and other text
    // among them are passed over.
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
  text += "\nInputs, in the order the dialogue asks them:\n";
  for (const Question& input : case_inputs(definition)) {
    std::string name = "  " + input.name;
    // Brings the question texts to one column: a name of one letter makes three characters with
    // the indent and gets five spaces. The width leaves room for names of up to five characters
    // and a space after them.
    name.resize(8, ' ');
    text += name + question_text(input.prompt) + "\n";
  }
  text +=
      "Each VALUE is a plain decimal of at most 256 characters: 20, -2.5, "
      "29e6.\n"
      "\nOptions:\n"
      "  --format=FORMAT  write the results as text (the default), as one "
      "JSON\n"
      "                   object, or as CSV rows of name,label,value,unit\n"
      "  --along=N        instead of the results, tabulate shear, moment, "
      "slope and\n"
      "                   deflection at N+1 evenly spaced points and at "
      "every support\n"
      "                   and load point (N at most 100000)\n"
      "  --limit=LIMIT    check the deflection against LIMIT: L/N (span "
      "over the\n"
      "                   largest deflection, a cantilever or overhang at "
      "twice its\n"
      "                   length) or a deflection in inches such as 1in; "
      "repeatable\n"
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

// The beam is taken over by its solution rather than copied.
Solved solve_beam(std::optional<Beam>&& beam) {
  // A missing beam takes the same shape as a failed solution, an empty solution with a reason, so
  // the callers need to test only solved.solution.
  if (!beam) return {{}, "the case describes no beam"};
  return Solution::solve(std::move(*beam));
}

// The limits checked, as lines after the results; false when one fails.
bool check_limits(const std::vector<DeflectionLimit>& limits,
                  const Solution& solution, std::string& lines, Json* json) {
  bool all_pass = true;
  for (const DeflectionLimit& limit : limits) {
    const LimitCheck check = check_limit(solution, limit);
    // The check is made before the results are combined, so a failed limit does not stop the later
    // ones and each gets its verdict.
    all_pass = all_pass && check.pass;
    lines += "       Limit " + limit.text + ": " + check.verdict + "\n";
    // The text writer passes null here; the JSON writer passes its array and throws the lines
    // away.
    if (json != nullptr) {
      json->push_back({{"limit", limit.text},
                       {"pass", check.pass},
                       {"verdict", check.verdict}});
    }
  }
  return all_pass;
}

// Thrown when an option needs a solution that the beam lacks, or a picture or diagram cannot be
// drawn. run_and_report turns it into a message and status 1. The writers of results throw it only
// after writing what they have.
struct NoSolution {
  std::string reason;
};

// Unlike the other writers it gives the model a reporter that prints on the console, so the
// results appear as the dialogue shows them. The solution's block, the limits and the diagrams are
// then collected in one string and written after them.
int write_text(const CaseDefinition& definition, Asker& asker,
               const Arguments& arguments, std::FILE* out) {
  Console console(nullptr, out);
  ScreenReporter plain(console, /*pauses=*/false);
  std::optional<Beam> beam = definition.model(asker, plain);
  print_undefined_note(console);
  // The console and write both end up in out. Flushing here keeps the case's results ahead of the
  // block written below.
  console.flush();
  if (!beam) return 0;
  const Solved solved = Solution::solve(std::move(*beam));
  std::string text = beam_block(solved);
  bool all_pass = true;
  std::string undrawable;
  if (solved.solution) {
    all_pass = check_limits(arguments.limits, *solved.solution, text, nullptr);
    if (arguments.diagram) {
      // The reason is only kept for now, because the results and the limits must still be written
      // before the refusal is thrown.
      undrawable = undrawable_value(*solved.solution);
      if (undrawable.empty()) {
        text += "\n" + text_diagrams(*solved.solution, arguments.ascii);
      }
    }
  }
  write(out, text);
  // A beam without a solution is a failure only when an option depends on one; otherwise the
  // results stand and the status is 0. The picture is included because write_picture returns
  // quietly in that case when it writes to a file.
  if (!solved.solution &&
      (!arguments.limits.empty() || arguments.diagram || arguments.svg)) {
    throw NoSolution{solved.error};
  }
  // Refused as the general solution refuses a beam whose values overflow.
  if (!undrawable.empty()) throw NoSolution{undrawable};
  return all_pass ? 0 : 1;
}

Json document_head(const CaseDefinition& definition,
                   const std::vector<Question>& inputs, const Values& values) {
  // An object from the start: the library turns a null into one as it
  // adds the first member, and a failed allocation there would leave a
  // null marked as an object, which its destructor follows.
  Json document = Json::object();
  document["program"] = program_name(definition);
  document["case"] = case_title(definition);
  Json& inputs_object = document["inputs"] = Json::object();
  for (const Question& input : inputs) {
    // The lookup is not tested: read_values has refused any run in which an input has no value.
    inputs_object[input.name] = json_number(values.find(input.name)->second);
  }
  return document;
}

int write_json(const CaseDefinition& definition, Asker& asker,
               const Arguments& arguments, const std::vector<Question>& inputs,
               const Values& values, std::FILE* out) {
  ResultList list;
  const Solved solved = solve_beam(definition.model(asker, list));
  Json document = document_head(definition, inputs, values);
  // This reference is used only until the next member is added to the document, so it does not
  // depend on the members staying in place as the document grows.
  Json& results = document["results"] = Json::array();
  for (const Result& result : list.results) {
    results.push_back({{"name", result.name},
                       {"label", result.label},
                       {"value", json_number(result.value)},
                       {"unit", result.unit}});
  }
  bool all_pass = true;
  if (solved.solution) {
    document["beam"] = beam_json(*solved.solution);
    if (!arguments.limits.empty()) {
      std::string ignored;
      // The array is created here, after the beam, and its address is used only during this call.
      // The member is absent when no limits were asked for.
      all_pass = check_limits(arguments.limits, *solved.solution, ignored,
                              &(document["limits"] = Json::array()));
    }
  } else {
    // The "beam" member is present either way, so a reader can test it for null and then find the
    // reason beside it.
    document["beam"] = nullptr;
    document["beam_error"] = solved.error;
  }
  write(out, json_text(document) + "\n");
  // The document has already been written, so the results are not lost with the failure. A diagram
  // needs no test here, as it is refused with this format.
  if (!solved.solution && (!arguments.limits.empty() || arguments.svg)) {
    throw NoSolution{solved.error};
  }
  return all_pass ? 0 : 1;
}

int write_csv(const CaseDefinition& definition, Asker& asker,
              const Arguments& arguments, std::FILE* out) {
  ResultList list;
  const Solved solved = solve_beam(definition.model(asker, list));
  std::string text = "name,label,value,unit\n";
  for (const Result& result : list.results) {
    text += csv_field(result.name) + "," + csv_field(result.label) + "," +
            shortest_decimal(result.value) + "," + csv_field(result.unit) +
            "\n";
  }
  bool all_pass = true;
  // The limits share the four columns of the results: the word limit, the limit's text, 1 or 0 for
  // the outcome, and the verdict where a result has its unit. Without a solution no such rows are
  // written, and the refusal follows the table.
  for (const DeflectionLimit& limit : arguments.limits) {
    if (!solved.solution) break;
    const LimitCheck check = check_limit(*solved.solution, limit);
    all_pass = all_pass && check.pass;
    text += "limit," + csv_field(limit.text) + "," + (check.pass ? "1" : "0") +
            "," + csv_field(check.verdict) + "\n";
  }
  write(out, text);
  if (!solved.solution && (!arguments.limits.empty() || arguments.svg)) {
    throw NoSolution{solved.error};
  }
  return all_pass ? 0 : 1;
}

// The table along the beam, instead of the case's results.
int write_along(const CaseDefinition& definition, Asker& asker,
                const Arguments& arguments, const std::vector<Question>& inputs,
                const Values& values, std::FILE* out) {
  ResultList ignored;
  const Solved solved = solve_beam(definition.model(asker, ignored));
  // Here the refusal comes before any output, since the table replaces the results and there is
  // nothing else to show.
  if (!solved.solution) throw NoSolution{solved.error};
  const int steps = *arguments.along;
  switch (arguments.format) {
    case Format::text:
      write(out, along_text(*solved.solution, steps));
      break;
    case Format::csv:
      write(out, along_csv(*solved.solution, steps));
      break;
    case Format::json: {
      Json document = document_head(definition, inputs, values);
      document["along"] = along_json(*solved.solution, steps);
      write(out, json_text(document) + "\n");
      break;
    }
  }
  return 0;
}

// The SVG picture of the beam, to a file or to standard output.
void write_picture(const CaseDefinition& definition, Asker& asker,
                   const std::string& path, const Values& values,
                   const std::vector<Question>& inputs, std::FILE* out) {
  // The model runs again for the picture, and its results are dropped: they are printed, where
  // wanted, by the writer that respond calls afterwards.
  ResultList ignored;
  const Solved solved = solve_beam(definition.model(asker, ignored));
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
  std::vector<std::string> lines = {case_title(definition)};
  std::string line;
  for (const Question& input : inputs) {
    // As in document_head, each input is known to have a value.
    const float value = values.find(input.name)->second;
    // The range below keeps fixed notation short enough for this buffer. In it 29e6 is written
    // 29000000, where the plain form would choose the shorter 2.9e+07. Very small and very large
    // values take the plain form, and so does zero, which gives "0".
    char digits[64];
    const auto [end, error] =
        std::fabs(value) >= 1e-4f && std::fabs(value) < 1e15f
            ? std::to_chars(digits, digits + sizeof digits, value,
                            std::chars_format::fixed)
            : std::to_chars(digits, digits + sizeof digits, value);
    const std::string item = input.name + " = " + std::string(digits, end);
    // The two characters of the separator are not counted, so 40 characters and another 40 still
    // share a line, which then has 82. A line is closed without a trailing comma, and an item is
    // never split.
    if (!line.empty() && line.size() + item.size() > 80) {
      lines.push_back(line);
      line.clear();
    }
    line += (line.empty() ? "" : ", ") + item;
  }
  lines.push_back(line);
  const std::string svg =
      svg_picture(*solved.solution, program_name(definition), lines);
  if (path == "-") {
    write(out, svg);
  } else {
    write_whole_file(path, svg);
  }
}

// True when the case asks E and I, so that its beam deflects.
bool has_section(const CaseDefinition& definition) {
  // No input has been read at this point: the model runs on the answers of the recording asker,
  // and only the beam it returns is looked at. This lets respond refuse --limit before it reads
  // any value or opens a batch file.
  RecordingAsker recording;
  ResultList ignored;
  const std::optional<Beam> beam = definition.model(recording, ignored);
  return beam && beam->E && beam->I;
}

// The file that a stream reads or writes, when it has one.
std::optional<struct stat> file_of(std::FILE* stream) {
  struct stat status;
  // A stream without a descriptor, such as one in memory, gives nothing, and both checks that use
  // this then let the run go on.
  const int descriptor = fileno(stream);
  if (descriptor < 0 || fstat(descriptor, &status) != 0) return std::nullopt;
  return status;
}

// Device and inode together identify a file whatever path or link led to it. The inode alone would
// not do, since two devices may use the same number.
bool same_file(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Refuses a picture whose file is the one the results are written to: the
// two would overwrite or replace each other (a regular file), or mix (a
// pipe or a socket). A terminal or /dev/null takes both as they come.
void check_picture_is_not_output(const std::string& path, std::FILE* out) {
  // With "--svg=out.svg > out.svg" the shell has already created the file, so both sides give the
  // same device and inode. A picture file that does not exist yet makes stat fail, and it cannot
  // be the output. stat follows symbolic links, so a link to the output is recognised as well.
  const std::optional<struct stat> output = file_of(out);
  struct stat picture;
  if (!output || stat(path.c_str(), &picture) != 0 ||
      !same_file(*output, picture) || S_ISCHR(picture.st_mode) ||
      S_ISBLK(picture.st_mode)) {
    return;
  }
  throw UsageError{"--svg=" + path +
                   " is the standard output, where the results go; --svg=- "
                   "writes the picture there alone"};
}

// Refuses a batch whose input is the file its table is written to, which
// it would read on and on (a regular file, or a pipe that it also reads).
void check_input_is_not_output(std::FILE* input, std::string_view source,
                               std::FILE* out) {
  // Only regular files and pipes are compared to effect, so a terminal that is both read and
  // written is let through.
  const std::optional<struct stat> read = file_of(input);
  const std::optional<struct stat> written = file_of(out);
  if (read && written && same_file(*read, *written) &&
      (S_ISREG(read->st_mode) || S_ISFIFO(read->st_mode))) {
    throw UsageError{"cannot read " + std::string(source) +
                     ": it is the file that the table is written to"};
  }
}

// The table of --batch, from standard input or a file.
int write_batch(const CaseDefinition& definition, const Arguments& arguments,
                std::FILE* in, std::FILE* out, std::FILE* errors) {
  // respond calls this only when --batch was given, so the optional holds a value.
  const std::string& path = *arguments.batch;
  // The default is the number of processors, held to the most a batch takes. A number from --jobs
  // needs no such bound here, because batch_jobs has already refused anything above it.
  const std::size_t jobs = arguments.jobs.value_or(
      std::min(WorkerPool::processors(), most_batch_workers));
  if (path == "-") {
    check_input_is_not_output(in, "standard input", out);
    return run_batch(definition, arguments.limits, jobs, in, "standard input",
                     out, errors);
  }
  std::FILE* file = std::fopen(path.c_str(), "r");
  // A file that cannot be opened counts as a usage error, with status 2, and is found before any
  // of the table is written. A failure while reading is a different exception and ends with status
  // 1.
  if (file == nullptr) {
    throw UsageError{"cannot read " + path + ": " + std::strerror(errno)};
  }
  // The file is closed on both ways out. The handler covers the refusal of an input that is also
  // the output as well as whatever run_batch throws, and passes it on unchanged.
  try {
    check_input_is_not_output(file, path, out);
    const int status =
        run_batch(definition, arguments.limits, jobs, file, path, out, errors);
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
  // Help wins over version, and both come before the inputs are looked at, so neither needs any
  // NAME=VALUE. The options have been parsed by then, so a wrong option beside --help is still
  // refused.
  if (arguments.help) {
    write_help(definition, out);
    return 0;
  }
  if (arguments.version) {
    write_version(definition, out);
    return 0;
  }
  // This stands before the batch branch because --limit applies to a batch as well.
  if (!arguments.limits.empty() && !has_section(definition)) {
    throw UsageError{
        "--limit needs a deflection, and this case asks no E "
        "and I"};
  }
  if (arguments.batch) {
    return write_batch(definition, arguments, in, out, errors);
  }
  // The questions fix which names are accepted and the order in which messages and documents list
  // them, so they are gathered before the arguments are read.
  const std::vector<Question> inputs = case_inputs(definition);
  const Values values = read_values(arguments.assignments, inputs);
  // One asker serves two runs of the model when a picture goes to a file: one for the picture and
  // one for the results.
  AnswerAsker asker(values);
  // The picture comes before the results, so an exception from drawing or writing it leaves the
  // results unwritten. The check of the path must precede both, because writing the picture could
  // already disturb the output.
  if (arguments.svg) {
    if (*arguments.svg != "-") check_picture_is_not_output(*arguments.svg, out);
    write_picture(definition, asker, *arguments.svg, values, inputs, out);
    if (*arguments.svg == "-") return 0;
  }
  if (arguments.along) {
    return write_along(definition, asker, arguments, inputs, values, out);
  }
  if (arguments.format == Format::json) {
    return write_json(definition, asker, arguments, inputs, values, out);
  }
  if (arguments.format == Format::csv) {
    return write_csv(definition, asker, arguments, out);
  }
  return write_text(definition, asker, arguments, out);
}

int run(const CaseDefinition& definition, int argc, char** argv, std::FILE* in,
        std::FILE* out, std::FILE* errors) {
  // Parsing happens while the arguments of this call are evaluated, so a usage error there is
  // thrown before respond starts and nothing has been written.
  const int status =
      respond(definition, parse_arguments(argc, argv), in, out, errors);
  // Whatever was written must have reached its place, or the run failed.
  if (std::fflush(out) != 0 || std::ferror(out)) throw OutputFailed{errno};
  return status;
}

}  // namespace

// BEAMCALC_VERSION is joined to the neighbouring literals by the compiler, so it must itself be a
// string literal.
std::string version_text(std::string_view program) {
  return std::string(program) +
         " (beamcalc) " BEAMCALC_VERSION
         "\n"
         "Copyright (C) 2026 The beamcalc project.\n"
         "License MIT: the terms are in the LICENSE file of the sources.\n"
         "This is free software: you are free to change and redistribute it.\n"
         "There is NO WARRANTY, to the extent permitted by law.\n";
}

// Keeps a message that quotes arguments or file names on one line and free of control bytes. Bytes
// outside printable ASCII become escapes, so a UTF-8 é is shown as \xC3\xA9. A backslash passes
// unchanged, so the result is for reading and cannot be turned back into the original bytes.
std::string printable_text(std::string_view bytes) {
  std::string text;
  text.reserve(bytes.size());
  for (const char c : bytes) {
    // Plain char may be signed. Without the cast a byte from 0x80 up would be negative, and the
    // shift and index below would go wrong. The two halves of the byte pick its digits: 0x1B gives
    // 1 and B.
    const unsigned char byte = static_cast<unsigned char>(c);
    if (byte >= 0x20 && byte < 0x7f) {
      text += c;
    } else if (c == '\t') {
      text += "\\t";
    } else if (c == '\n') {
      text += "\\n";
    } else if (c == '\r') {
      text += "\\r";
    } else {
      constexpr char digits[] = "0123456789ABCDEF";
      text += "\\x";
      text += digits[byte >> 4];
      text += digits[byte & 0xf];
    }
  }
  return text;
}

void complain(std::FILE* errors, const std::string& program,
              std::string_view message) {
  // The newline is added after the escaping, so it is the only one in the line. The line goes out
  // in a single call, and its result is not used, as there is nowhere left to report a failure.
  const std::string line = program + ": " + printable_text(message) + "\n";
  std::fwrite(line.data(), 1, line.size(), errors);
}

std::string joined_names(const std::vector<Question>& inputs) {
  std::string names;
  for (const Question& input : inputs) {
    if (!names.empty()) names += ", ";
    names += input.name;
  }
  return names;
}

// The name is made from the case number, 3 giving "girder3", and not from argv, so messages, help
// and documents do not change when the program is called by another path.
std::string program_name(const CaseDefinition& definition) {
  return "girder" + std::to_string(definition.case_number);
}

// The lines are views of the text behind the definition's title block and stay valid only as long
// as that text does.
std::vector<std::string_view> title_lines(const CaseDefinition& definition) {
  std::vector<std::string_view> lines;
  for (std::string_view line : definition.title_block) {
    line = trim(line);
    if (is_separator(line)) continue;
    // Both spellings are ten characters long with the colon. A shorter line is compared whole and
    // simply does not match.
    if (line.substr(0, 10) == "reference:" ||
        line.substr(0, 10) == "Reference:") {
      continue;
    }
    lines.push_back(line);
  }
  return lines;
}

// write_help breaks the title at the same comma and space that join the lines here, so the two
// must change together.
std::string case_title(const CaseDefinition& definition) {
  std::string title;
  for (const std::string_view line : title_lines(definition)) {
    if (!title.empty()) title += ", ";
    title += line;
  }
  return title;
}

// The model itself is the source of the list: it is run with an asker that records the questions,
// in the order they are asked, and its beam and results are dropped. A change to the model's
// questions therefore reaches the help, the checks of the arguments and the documents without a
// second list to maintain.
std::vector<Question> case_inputs(const CaseDefinition& definition) {
  RecordingAsker recording;
  ResultList ignored;
  definition.model(recording, ignored);
  return recording.questions;
}

namespace {

// The run, with its failure said on `errors`.
int run_and_report(const CaseDefinition& definition, const std::string& program,
                   int argc, char** argv, std::FILE* in, std::FILE* out,
                   std::FILE* errors) {
  // The handlers only fill in the message, and printing waits until they are done, so that the
  // check for exhausted memory can come first. The status stays 1 except for a usage error, which
  // sets 2.
  std::string message;
  int status = 1;
  try {
    return run(definition, argc, argv, in, out, errors);
  } catch (const UsageError& error) {
    message = error.message;
    status = 2;
  } catch (const FileFailed& failure) {
    message = "cannot write " + failure.path + ": " + failure.reason;
  } catch (const NoSolution& none) {
    message = "no general solution of the beam: " + none.reason;
  } catch (const Refused& refusal) {
    // The trimmed text is copied into message, so it is still there after the exception has been
    // destroyed.
    message = trim(refusal.text);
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
  // An empty message, as after a closed pipe, means the run ends without a word but still with its
  // failing status.
  if (!message.empty()) {
    // What was written goes out first, so that with both streams on one
    // file (2>&1) the message cuts no line of it.
    std::fflush(out);
    complain(errors, program, message);
  }
  return status;
}

}  // namespace

// The program name is made before the try block because the handler needs it after everything
// inside has been unwound. The reserve is the first object inside the block, so it exists before
// the run starts and is gone when the handler begins.
int run_command_line(const CaseDefinition& definition, int argc, char** argv,
                     std::FILE* in, std::FILE* out, std::FILE* errors) {
  // Short enough to need no memory beyond the string itself.
  const std::string program = program_name(definition);
  try {
    const MemoryReserve reserve(program, out, errors);
    const int status =
        run_and_report(definition, program, argc, argv, in, out, errors);
    // A successful run returns from run_and_report before the check made there, so this one covers
    // that path.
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
