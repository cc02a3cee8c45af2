/*
 * Turns a command line into one Arguments value, or throws a UsageError that says what is wrong
 * with it. getopt_long hands over one option at a time; small helpers convert its value, and the
 * command decides whether the options for beams are accepted. Only when every option has been read
 * are combinations of them checked, so the order in which they were typed does not matter there.
 * The parse works through getopt's global variables, so two parses must not run at the same time.
 */
#include "faces/options.h"

#include <getopt.h>

#include <charconv>
#include <map>
#include <variant>

#include "faces/along.h"
#include "faces/messages.h"

namespace beamcalc {

namespace {

// A whole number from 1 to `most`, or nothing.
std::optional<int> whole_number(std::string_view text, int most) {
  // from_chars skips no blanks and takes no plus sign, and reports an empty text or a number too
  // large for int as an error. Comparing the end refuses what follows a number: "2.5" stops at the
  // point after reading 2, and gives nothing.
  int number = 0;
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
  // The bound is made an int to match whole_number; what comes back is at least 1, so the cast to
  // size_t cannot wrap.
  constexpr int most = static_cast<int>(most_batch_workers);
  if (std::optional<int> jobs = whole_number(text, most)) {
    return static_cast<std::size_t>(*jobs);
  }
  throw UsageError{"--jobs takes a whole number from 1 to " +
                   std::to_string(most) + ", not '" + std::string(text) + "'"};
}

// A limit, with the loads it is checked under before a ':' for girder
// beam; nothing when it is none.
std::optional<DeflectionLimit> limit_of(std::string_view text,
                                        Command command) {
  // The first colon parts the loads from the limit: "D+L:L/240" gives the loading "D+L" and leaves
  // "L/240" for parse_limit. Without a colon the whole text is the limit, and its loading stays
  // empty.
  const std::size_t colon = text.find(':');
  if (colon == std::string_view::npos) return parse_limit(text);
  if (command != Command::beam) return std::nullopt;
  const std::string_view loading = text.substr(0, colon);
  // parse_combination answers with a string when it cannot read the loads. Here it only tests
  // them; the loading is kept as text.
  if (std::holds_alternative<std::string>(parse_combination(loading))) {
    return std::nullopt;
  }
  std::optional<DeflectionLimit> limit = parse_limit(text.substr(colon + 1));
  if (limit) {
    // parse_limit saw only the part after the colon, so the text is set again to the whole, as it
    // was typed.
    limit->text = std::string(text);
    limit->loading = std::string(loading);
  }
  return limit;
}

UnitSystem system_named(std::string_view name) {
  if (name == "us") return UnitSystem::us;
  if (name == "si") return UnitSystem::si;
  throw UsageError{"unknown units '" + std::string(name) + "' (us or si)"};
}

Format format_named(std::string_view name) {
  if (name == "text") return Format::text;
  if (name == "json") return Format::json;
  if (name == "csv") return Format::csv;
  throw UsageError{"unknown format '" + std::string(name) +
                   "' (text, json or csv)"};
}

}  // namespace

Arguments parse_arguments(int argc, char** argv, Command command) {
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
    units,
    file,
    json,
    combos,
    combo,
    pattern,
    help,
    version
  };
  // With a null flag, getopt_long returns an entry's last member, which the switch below tests.
  // The entry of nulls ends the table and must stay last. --batch takes a value only when joined
  // by "=": in "--batch FILE" the name is left over as a word, which the checks after the loop
  // refuse.
  static const option options[] = {
      {"format", required_argument, nullptr, format},
      {"along", required_argument, nullptr, along},
      {"limit", required_argument, nullptr, limit},
      {"diagram", no_argument, nullptr, diagram},
      {"ascii", no_argument, nullptr, ascii},
      {"svg", required_argument, nullptr, svg},
      {"batch", optional_argument, nullptr, batch},
      {"jobs", required_argument, nullptr, jobs},
      {"units", required_argument, nullptr, units},
      {"file", required_argument, nullptr, file},
      {"json", required_argument, nullptr, json},
      {"combos", required_argument, nullptr, combos},
      {"combo", required_argument, nullptr, combo},
      {"pattern", required_argument, nullptr, pattern},
      {"help", no_argument, nullptr, help},
      {"version", no_argument, nullptr, version},
      {nullptr, 0, nullptr, 0},
  };
  Arguments arguments;
  // An option that takes one value takes it once: a second would silently
  // win over the first.
  std::map<int, std::string> first_values;
  // emplace leaves an earlier value in place, so the message can quote both. The name serves the
  // message alone; the option's number is what counts as the same option.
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
  // There are no short options. The leading colon makes a missing value come back as ':' rather
  // than as '?', which gives it a message of its own.
  while ((option = getopt_long(argc, argv, ":", options, nullptr)) != -1) {
    const std::string given = argv[optind - 1];
    switch (option) {
      case format:
        // The repeat is tested before the value is converted, so a second --format is reported as
        // given twice even when its value is unknown.
        once(option, "--format", optarg);
        arguments.format = format_named(optarg);
        // Lets the batch check tell a format that was asked for from the default, which it does
        // not refuse.
        arguments.format_given = true;
        break;
      case along:
        once(option, "--along", optarg);
        arguments.along = along_steps(optarg);
        break;
      case limit:
        // Limits add up: each --limit appends one, so there is no test for a repeat.
        if (std::optional<DeflectionLimit> parsed = limit_of(optarg, command)) {
          arguments.limits.push_back(*parsed);
        } else {
          throw UsageError{
              std::string(command == Command::beam
                              ? "--limit takes L/N or a deflection with its "
                                "unit, such as 1in or 25mm, after the loads "
                                "it is under and a colon or not (L:L/360, "
                                "D+L:L/240), not '"
                              : "--limit takes L/N or a deflection with its "
                                "unit, such as 1in or 25mm, not '") +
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
        // optarg is null for a bare --batch, which then stands for "-", but points to an empty
        // string for "--batch=", which is refused.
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
      case units:
        once(option, "--units", optarg);
        arguments.units.system = system_named(optarg);
        break;
      case file:
      case json:
        if (command != Command::beam) {
          throw UsageError{"unknown or ambiguous option '" + given + "'"};
        }
        if (*optarg == '\0') {
          throw UsageError{std::string(option == file ? "--file" : "--json") +
                           " needs a file name, or -"};
        }
        // Both options are counted under file, so "--file=a --json=b" is refused as a repeat and
        // at most one of the two is ever set.
        once(file, "--file or --json", optarg);
        (option == file ? arguments.file : arguments.json) = optarg;
        break;
      case combos:
      case combo:
      case pattern:
        if (command != Command::beam) {
          throw UsageError{"unknown or ambiguous option '" + given + "'"};
        }
        if (option == combos) {
          once(option, "--combos", optarg);
          const std::string_view code = optarg;
          if (code != "lrfd" && code != "asd") {
            throw UsageError{"--combos takes lrfd or asd, not '" +
                             std::string(code) + "'"};
          }
          arguments.combos = code == "lrfd" ? Code::lrfd : Code::asd;
        } else if (option == combo) {
          // The result holds either the combination or the reason it cannot be read, which goes
          // into the message. Like limits, combinations add up.
          auto parsed = parse_combination(optarg);
          if (std::string* why = std::get_if<std::string>(&parsed)) {
            throw UsageError{"--combo: " + *why};
          }
          arguments.combinations.push_back(std::get<Combination>(parsed));
        } else {
          // Takes one name a turn: "L,S" gives "L", then "S", where no comma is found, substr
          // takes all that remains and the loop ends. A repeated --pattern appends to the same
          // list.
          for (std::string_view rest = optarg;;) {
            const std::size_t comma = rest.find(',');
            const std::string_view name = rest.substr(0, comma);
            const LoadType type = load_type_named(name);
            if (type == LoadType::none) {
              throw UsageError{
                  "--pattern takes load types (D, L, Lr, S, R "
                  "or W), not '" +
                  std::string(name) + "'"};
            }
            arguments.patterns.push_back(type);
            if (comma == std::string_view::npos) break;
            rest.remove_prefix(comma + 1);
          }
        }
        break;
      case help:
        arguments.help = true;
        break;
      case version:
        arguments.version = true;
        break;
      case ':':
        // A value can be missing only when the option is the last word, so the word just read is
        // the option itself.
        throw UsageError{"option '" + given + "' needs a value"};
      default:
        // For "--help=1" getopt leaves the number of help in optopt, and the table gives its full
        // name even when it was abbreviated. The closing entry has the value 0, so it never
        // matches and its null name is not used.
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
        // optopt is 0 for a long option that is unknown, or that begins several names.
        throw UsageError{"unknown or ambiguous option '" + given + "'"};
    }
  }
  // What getopt leaves over are the words that are no options, along with everything after "--",
  // even words that begin with a dash.
  for (int i = optind; i < argc; ++i) arguments.assignments.push_back(argv[i]);
  const Format batch_format =
      command == Command::beam ? Format::json : Format::csv;
  if (arguments.batch) {
    // --ascii needs no test here, since without --diagram it is refused below.
    if (arguments.along || arguments.diagram || arguments.svg ||
        arguments.file || arguments.json ||
        (arguments.format_given && arguments.format != batch_format)) {
      throw UsageError{command == Command::beam
                           ? "--batch writes JSON Lines, and goes with "
                             "--limit, --units, --combos, --combo and "
                             "--pattern alone"
                           : "--batch writes a CSV table, and goes with "
                             "--limit and --units alone"};
    }
    if (!arguments.assignments.empty()) {
      throw UsageError{
          std::string(
              command == Command::beam
                  ? "--batch reads the beams from standard input, or "
                  : "--batch reads the inputs from standard input, or ") +
          "from FILE with --batch=FILE; '" + arguments.assignments.front() +
          "' is not one of them"};
    }
  }
  if ((arguments.file || arguments.json) && !arguments.assignments.empty()) {
    // Only one of the two can be set, so the message names the right option.
    throw UsageError{
        std::string(arguments.file ? "--file" : "--json") +
        " reads the beam's words from a file, and takes none besides: '" +
        arguments.assignments.front() + "'"};
  }
  // Either source of combinations will do: a set from --combos or at least one --combo.
  if (!arguments.patterns.empty() && !arguments.combos &&
      arguments.combinations.empty()) {
    throw UsageError{
        "--pattern places a load type span by span in the load "
        "combinations; give --combos or --combo too"};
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
  // Only "-" is refused here, as the picture would mix with other output; "--svg=out.svg
  // --diagram" passes. An absent --svg compares unequal to "-".
  if (arguments.svg == "-" &&
      (arguments.diagram || arguments.along || !arguments.limits.empty() ||
       arguments.format != Format::text)) {
    throw UsageError{"--svg=- takes standard output for the picture alone"};
  }
  // This also catches --svg with a file name, which the check above lets by. --format is not
  // tested, so a table may be asked for in another format.
  if (arguments.along &&
      (arguments.diagram || arguments.svg || !arguments.limits.empty())) {
    throw UsageError{
        "--along tabulates the beam instead of the results, and "
        "neither draws nor checks limits"};
  }
  return arguments;
}

}  // namespace beamcalc
