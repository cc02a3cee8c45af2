#include "faces/front_door.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <climits>
#include <cstring>
#include <new>
#include <set>

#include "faces/beam_command.h"
#include "faces/console.h"
#include "faces/memory_reserve.h"
#include "faces/messages.h"

namespace beamcalc {

namespace {

constexpr char program[] = "girder";

// A search that finds no case, or a program that cannot be run: status 1.
struct Failure {
  std::string message;
};

std::string joined(const std::vector<std::string>& words, std::string_view gap,
                   std::string_view quote = "") {
  std::string text;
  for (const std::string& word : words) {
    if (!text.empty()) text += gap;
    text += std::string(quote) + word + std::string(quote);
  }
  return text;
}

// The list of the cases that the arguments after "find" describe. A
// failure when no case has every word; a usage error when there is no word,
// or one that begins no word of any case's description.
std::string find(Cases cases, std::vector<std::string> arguments) {
  // The first "--" ends the options, as it does for any program.
  const auto end_of_options =
      std::find(arguments.begin(), arguments.end(), "--");
  if (end_of_options != arguments.end()) arguments.erase(end_of_options);
  std::vector<std::string> query;
  for (const std::string& argument : arguments) {
    const std::vector<std::string> words = words_of(argument);
    if (words.empty()) {
      throw UsageError{
          "find needs words of letters and digits to look for, "
          "not '" +
          argument + "'; such as: girder find cantilever point"};
    }
    query.insert(query.end(), words.begin(), words.end());
  }
  if (query.empty()) {
    throw UsageError{
        "find needs words to look for, such as: girder find cantilever "
        "point"};
  }
  const std::set<std::string> known = vocabulary(cases);
  const std::vector<std::string> known_list(known.begin(), known.end());
  std::vector<std::string> unknown;
  for (const std::string& word : query) {
    if (!begins_a_word(known_list, word)) unknown.push_back(word);
  }
  if (!unknown.empty()) {
    throw UsageError{"no case is described by a word that begins " +
                     joined(unknown, " or ", "'") +
                     "; the words are: " + joined(known_list, " ")};
  }
  const std::vector<const CaseDefinition*> found = find_cases(cases, query);
  if (found.empty()) {
    throw Failure{"no case is described by all of " + joined(query, " ", "") +
                  " (girder --list lists every case)"};
  }
  return case_list(cases, found);
}

bool is_number(std::string_view text) {
  return !text.empty() && text.find_first_not_of("0123456789") == text.npos;
}

// The case that `name` asks for: its number ("8", "08") or its program's
// name, whose number is read as one ("girder8", "girder08").
const CaseDefinition& case_named(Cases cases, std::string_view name) {
  const bool number = is_number(name);
  std::string_view digits = name;
  if (digits.starts_with("girder")) digits.remove_prefix(6);
  int wanted = 0;
  if (is_number(digits)) {
    std::from_chars(digits.data(), digits.data() + digits.size(), wanted);
  }
  for (const CaseDefinition* definition : cases) {
    if (wanted != 0 && definition->case_number == wanted) return *definition;
  }
  const std::string first = std::to_string(cases.front()->case_number);
  const std::string last = std::to_string(cases.back()->case_number);
  if (number) {
    throw UsageError{"no case " + std::string(name) + "; the cases are " +
                     first + " to " + last};
  }
  throw UsageError{"no program " + std::string(name) +
                   "; the programs are girder" + first + " to girder" + last};
}

// The directory that holds the running program, where the programs of the
// cases are installed beside it.
std::string own_directory() {
  char path[PATH_MAX];
  const ssize_t length = readlink("/proc/self/exe", path, sizeof path);
  if (length < 0) return "";
  if (static_cast<std::size_t>(length) >= sizeof path) {
    errno = ENAMETOOLONG;
    return "";
  }
  const std::string_view whole(path, static_cast<std::size_t>(length));
  return std::string(whole.substr(0, whole.rfind('/') + 1));
}

// Runs the program of `definition` in place of this process with the
// arguments from argv[first] on, as if it had been called directly: same
// arguments, same streams, no shell. Returns only by throwing.
[[noreturn]] void run_case_program(const CaseDefinition& definition, int argc,
                                   char** argv, int first) {
  const std::string directory = own_directory();
  if (directory.empty()) {
    throw Failure{"cannot tell where girder is installed (/proc/self/exe): " +
                  std::string(std::strerror(errno))};
  }
  const std::string path = directory + program_name(definition);
  std::vector<char*> arguments = {const_cast<char*>(path.c_str())};
  for (int i = first; i < argc; ++i) arguments.push_back(argv[i]);
  arguments.push_back(nullptr);
  execv(path.c_str(), arguments.data());
  throw Failure{"cannot run " + path + ": " + std::strerror(errno)};
}

// Where the page beamcalc.html is: installed with the programs, in
// share/beamcalc/ beside the bin/ that holds girder, or beside girder
// itself, as the build leaves it.
std::string page_path() {
  const std::string directory = own_directory();
  if (directory.empty()) {
    throw Failure{"cannot tell where girder is installed (/proc/self/exe): " +
                  std::string(std::strerror(errno))};
  }
  const std::string installed = directory + "../share/beamcalc/beamcalc.html";
  for (const std::string& place : {installed, directory + "beamcalc.html"}) {
    char resolved[PATH_MAX];
    if (realpath(place.c_str(), resolved) != nullptr &&
        access(resolved, R_OK) == 0) {
      return std::string(resolved) + "\n";
    }
  }
  throw Failure{"the page is not installed: no " + installed +
                " (it is built where emscripten's emcc is found)"};
}

std::string help_text() {
  return "Usage: girder [--list]\n"
         "  or:  girder find WORD...\n"
         "  or:  girder N [ARGUMENT]...\n"
         "  or:  girder girderN [ARGUMENT]...\n"
         "  or:  girder beam WORD...\n"
         "  or:  girder --page\n"
         "Finds and runs the program of a beam case, girder1 to girder33, or "
         "solves any\nbeam.\n"
         "\n"
         "With no arguments, or with --list, girder lists every case under "
         "its kind\nof beam: its program, the load it handles and the "
         "symbols of its inputs.\n"
         "With find, it lists the cases whose description (the kind of beam "
         "and the\ncase's title) holds every WORD as the beginning of one "
         "of its words, in\nupper or lower case.\n"
         "With a case number N, or the name of its program, it runs that "
         "program,\ninstalled beside it, with the ARGUMENTS that follow, as "
         "if it were run\ndirectly: with none the dialogue, with NAME=VALUE "
         "inputs the command line\n(girder N --help lists the case's inputs "
         "and options).\n"
         "With beam, it solves the straight beam that the WORDS describe, its "
         "supports\nand loads anywhere (girder beam --help tells the words "
         "and options).\n"
         "\n"
         "Options:\n"
         "  --list     list every case and exit\n"
         "  --page     print where the page beamcalc.html is (a calculator "
         "for a web\n"
         "             browser, offline, of the same cases and beams) and "
         "exit\n"
         "  --help     display this help and exit\n"
         "  --version  output version information and exit\n"
         "\n"
         "Exit status: 0 when the cases are listed or found, or the page "
         "is told; 1 when\nno case holds every WORD, the page is not "
         "installed, the case's program cannot\nbe run, the output cannot "
         "be written or memory runs out; 2 for a usage error\n(an unknown "
         "case, word, command or option). A case that runs exits with the\n"
         "status of its program.\n"
         "\n"
         "Examples:\n"
         "  girder find cantilever point\n"
         "  girder 21 L=10 P=10 a=4 X=2 E=29000000 I=100\n"
         "  girder beam L=10 fixed@0 P=10@10 E=29000000 I=1000\n";
}

std::string list_text(Cases cases) {
  return case_list(cases, cases) +
         "\nRun a case as girder N or girderN (N its number): with no more arguments it\n"
         "asks for each input; given NAME=VALUE for each input, it prints its results\n"
         "once. girder N --help tells more.\n";
}

// The option that `word` names, cut to any beginning ("--li"), or a usage
// error.
std::string_view option_named(std::string_view word) {
  for (const std::string_view option :
       {"--list", "--page", "--help", "--version"}) {
    if (word.size() > 2 && option.starts_with(word)) return option;
  }
  throw UsageError{"unknown option '" + std::string(word) +
                   "'; the options are --list, --page, --help and --version"};
}

// What the arguments ask for, to be written to standard output. A case's
// program takes this process's place.
std::string respond(Cases cases, int argc, char** argv) {
  if (argc < 2) return list_text(cases);
  const std::string_view first = argv[1];
  if (first.starts_with("-")) {
    const std::string_view option = option_named(first);
    if (argc > 2) {
      throw UsageError{std::string(option) + " takes no other argument"};
    }
    if (option == "--help") return help_text();
    if (option == "--version") return version_text(program);
    if (option == "--page") return page_path();
    return list_text(cases);
  }
  if (first == "find") {
    return find(cases, std::vector<std::string>(argv + 2, argv + argc));
  }
  if (is_number(first) || first.starts_with("girder")) {
    run_case_program(case_named(cases, first), argc, argv, 2);
  }
  throw UsageError{"unknown command '" + std::string(first) +
                   "'; give a case number " +
                   std::to_string(cases.front()->case_number) + " to " +
                   std::to_string(cases.back()->case_number) +
                   " or its program's name, beam WORD..., find WORD..., "
                   "--list, --page, --help or --version"};
}

}  // namespace

namespace {

// What the arguments ask for, written to `out`, or the reason on `errors`.
int respond_and_report(Cases cases, int argc, char** argv, std::FILE* out,
                       std::FILE* errors) {
  try {
    const std::string text = respond(cases, argc, argv);
    stop_if_memory_ran_out();
    if (std::fwrite(text.data(), 1, text.size(), out) != text.size() ||
        std::fflush(out) != 0) {
      throw OutputFailed{errno};
    }
    return 0;
  } catch (const UsageError& error) {
    stop_if_memory_ran_out();
    complain(errors, program, error.message);
    return 2;
  } catch (const Failure& failure) {
    stop_if_memory_ran_out();
    complain(errors, program, failure.message);
  } catch (const OutputFailed& failure) {
    stop_if_memory_ran_out();
    if (failure.error != EPIPE) {
      complain(errors, program,
               std::string("cannot write the output: ") +
                   std::strerror(failure.error));
    }
  }
  return 1;
}

}  // namespace

const CaseDefinition* case_called(Cases cases, const char* invoked_as) {
  if (invoked_as == nullptr) return nullptr;
  std::string_view name = invoked_as;
  name.remove_prefix(name.rfind('/') + 1);
  for (const CaseDefinition* definition : cases) {
    if (program_name(*definition) == name) return definition;
  }
  return nullptr;
}

int run_front_door(Cases cases, int argc, char** argv, std::FILE* in,
                   std::FILE* out, std::FILE* errors) {
  // girder beam is a command of its own, with its own options.
  if (argc >= 2 && std::string_view(argv[1]) == "beam") {
    return run_beam_command(argc - 1, argv + 1, in, out, errors);
  }
  try {
    const MemoryReserve reserve(program, out, errors);
    const int status = respond_and_report(cases, argc, argv, out, errors);
    stop_if_memory_ran_out();
    return status;
  } catch (const std::bad_alloc&) {
    complain_out_of_memory(errors, program);
    return 1;
  }
}

}  // namespace beamcalc
