// Fuzz target for the command line: the first byte picks the case among
// all of them, and the rest is its argument vector, one word between NUL
// bytes (so a word holds any other byte: names, '=', empty values, long
// values, options repeated, unknown or cut short). A run returns 0 with
// nothing on standard error; 2 with nothing written and one line
// "girderN: message"; or 1 with that line, or with none when a --limit
// failed and its verdict is in the results. A message is one line of
// printable ASCII whatever bytes the arguments hold; JSON output parses;
// nothing prints a value that is not finite; a file written by --svg=FILE is
// whole or absent, never left as its temporary.
//
// An input that asks for a table along the beam of more than 1000 steps
// is not run: its cost is the table's length, not a fault.
//
// The arguments can name files. So that no run touches anything else,
// every '/' in them becomes '_' and each run works in a directory of its
// own, made for it in the temporary directory: every path is then a plain
// name there (or "." or "..", which are directories and refused as such).
// After the run the regular files in it are removed, and then it; a run
// that leaves anything else fails.
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "cases/cases.h"
#include "faces/command_line.h"
#include "fuzz/prints_non_finite.h"
#include "tests/captured.h"

namespace {

std::vector<std::string> words;  // the arguments of the current run

[[noreturn]] void fail(const char* what, const std::string& detail = "") {
  std::fprintf(stderr, "%s\n", what);
  if (!detail.empty()) std::fprintf(stderr, "  %s\n", detail.c_str());
  std::fprintf(stderr, "  arguments:");
  for (const std::string& word : words) {
    std::fprintf(stderr, " \"");
    for (char typed : word) {
      const unsigned char c = static_cast<unsigned char>(typed);
      if (c >= 0x20 && c < 0x7f && c != '"' && c != '\\')
        std::fputc(c, stderr);
      else
        std::fprintf(stderr, "\\x%02x", c);
    }
    std::fprintf(stderr, "\"");
  }
  std::fprintf(stderr, "\n");
  std::abort();
}

// The names of the entries the last run left in the scratch directory
// (the current one), after removing each regular file among them.
std::vector<std::string> clear_scratch() {
  std::vector<std::string> left;
  DIR* directory = opendir(".");
  if (directory == nullptr) fail("cannot list the scratch directory");
  while (const dirent* entry = readdir(directory)) {
    const std::string name = entry->d_name;
    if (name == "." || name == "..") continue;
    left.push_back(name);
    struct stat status;
    if (lstat(name.c_str(), &status) == 0 && S_ISREG(status.st_mode)) {
      unlink(name.c_str());
    }
  }
  closedir(directory);
  return left;
}

// The most steps of a table along the beam that a run is given: the cost
// of a table grows with its length alone, and one of 78164 steps as JSON
// takes 17 s in this build, past the time limit of a run, though it is no
// fault (the one-shot stress runs the longest table there is). A run that
// might ask for more, an --along (or a beginning of it that names it
// alone) with a whole number past this, is passed over.
constexpr long most_steps = 1000;

bool asks_a_long_table() {
  for (std::size_t i = 0; i < words.size(); ++i) {
    const std::string& word = words[i];
    const std::size_t equals = word.find('=');
    const std::string option = word.substr(0, equals);
    if (option.size() < 4 || !std::string_view("--along").starts_with(option)) {
      continue;
    }
    const std::string value = equals != std::string::npos
                                  ? word.substr(equals + 1)
                              : i + 1 < words.size() ? words[i + 1]
                                                     : "";
    long steps = 0;
    const auto [end, error] =
        std::from_chars(value.data(), value.data() + value.size(), steps);
    if (error == std::errc{} && end == value.data() + value.size() &&
        steps > most_steps && steps <= 100000) {
      return true;
    }
  }
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data,
                                      std::size_t size) {
  if (size == 0) return 0;
  const beamcalc::CaseDefinition& definition =
      *beamcalc::cases::all[data[0] % beamcalc::cases::all.size()];
  const std::string program = beamcalc::program_name(definition);

  words.clear();
  std::string word;
  for (std::size_t i = 1; i < size; ++i) {
    const char c = static_cast<char>(data[i]);
    if (c == '\0') {
      words.push_back(word);
      word.clear();
    } else {
      word += c == '/' ? '_' : c;
    }
  }
  if (size > 1) words.push_back(word);
  if (asks_a_long_table()) return 0;
  std::vector<std::string> argument_words = words;  // getopt permutes argv
  argument_words.insert(argument_words.begin(), program);
  std::vector<char*> argv;
  for (std::string& w : argument_words) argv.push_back(w.data());
  argv.push_back(nullptr);

  static std::FILE* const in = std::fopen("/dev/null", "r");
  static const int home = open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (in == nullptr || home < 0) fail("cannot open /dev/null or .");
  clearerr(in);
  static const std::string pattern =
      (std::filesystem::temp_directory_path() / "beamcalc-fuzz-XXXXXX")
          .string();
  std::string scratch = pattern;
  if (mkdtemp(scratch.data()) == nullptr || chdir(scratch.c_str()) != 0) {
    fail("cannot make and enter a scratch directory", scratch);
  }
  const Captured run = capture([&](std::FILE* out, std::FILE* errors) {
    return beamcalc::run_command_line(definition,
                                      static_cast<int>(argv.size() - 1),
                                      argv.data(), in, out, errors);
  });
  const int status = run.status;
  const std::string& output = run.out;
  const std::string& message = run.errors;
  const std::vector<std::string> left = clear_scratch();
  if (fchdir(home) != 0 || rmdir(scratch.c_str()) != 0) {
    fail("cannot leave and remove the scratch directory", scratch);
  }

  if (status < 0 || status > 2) {
    fail("status not 0, 1 or 2", std::to_string(status));
  }
  if (status == 0 && !message.empty()) fail("status 0 with a message", message);
  if (status == 2 && !output.empty()) fail("a usage error wrote output");
  if (status != 0 && message.empty() &&
      (status != 1 || output.find("fail (") == std::string::npos)) {
    fail("a failure without a message or a failed limit");
  }
  if (!message.empty()) {
    if (!message.starts_with(program + ": ") || !message.ends_with('\n')) {
      fail("the message is not one line \"girderN: ...\"", message);
    }
    for (std::size_t i = 0; i + 1 < message.size(); ++i) {
      const unsigned char c = static_cast<unsigned char>(message[i]);
      if (c < 0x20 || c >= 0x7f) {
        fail("the message holds a byte that is not printable ASCII", message);
      }
    }
  }
  if (output.starts_with("{") && !nlohmann::json::accept(output)) {
    fail("the JSON output does not parse");
  }
  if (prints_non_finite(output)) fail("the output prints nan or inf");
  // A temporary file is NAME.RANDOM.part; a picture asked for under a name
  // that ends in .part is no temporary file (its name ends a word).
  for (const std::string& name : left) {
    const bool asked =
        std::any_of(words.begin(), words.end(),
                    [&](const std::string& w) { return w.ends_with(name); });
    if (name.ends_with(".part") && !asked) {
      fail("a temporary file was left", name);
    }
  }
  return 0;
}
