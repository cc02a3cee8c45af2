// What the page, beamcalc.html, asks of the library: the catalogue of the
// cases, and a run of a program's command line with its output and its
// messages caught in strings. The page's numbers, messages and pictures are
// then those of the programs, byte for byte, since the faces that write them
// are the programs' own; the page's script only draws the form around them.
#include <emscripten/emscripten.h>
#include <sched.h>
#include <sys/random.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "cases/cases.h"
#include "faces/catalogue.h"
#include "faces/command_line.h"
#include "faces/front_door.h"
#include "faces/messages.h"
#include "model/units.h"
#include "nlohmann/json.hpp"

namespace beamcalc {

namespace {

using Json = nlohmann::ordered_json;

// The page names each quantity as the model does.
constexpr std::string_view quantity_names[quantity_count] = {
    "length",
    "position",
    "force",
    "force_per_length",
    "moment",
    "modulus",
    "second_moment",
    "deflection",
    "slope",
    "stiffness",
    "rotational_stiffness",
    "rotation"};

Json quantities_json() {
  Json quantities = Json::object();
  for (std::size_t i = 0; i < quantity_count; ++i) {
    const auto quantity = static_cast<Quantity>(i);
    quantities[std::string(quantity_names[i])] = {
        {"us", output_unit(quantity, UnitSystem::us).spelling},
        {"si", output_unit(quantity, UnitSystem::si).spelling},
        {"units", main_units(quantity)}};
  }
  return quantities;
}

Json case_json(const CaseDefinition& definition) {
  Json inputs = Json::array();
  for (const Input& input : definition.inputs) {
    inputs.push_back(
        {{"symbol", input.symbol},
         {"description", input.description},
         {"quantity",
          quantity_names[static_cast<std::size_t>(input.quantity)]}});
  }
  return {{"program", program_name(definition)},
          {"number", definition.case_number},
          {"title", definition.title},
          {"loading", case_loading(definition)},
          {"example", definition.example},
          {"inputs", std::move(inputs)}};
}

// A stream whose bytes end up in a string, as a file's would.
class Caught {
 public:
  Caught() : stream_(open_memstream(&bytes_, &size_)) {}
  ~Caught() {
    if (stream_ != nullptr) std::fclose(stream_);
    std::free(bytes_);
  }
  Caught(const Caught&) = delete;
  Caught& operator=(const Caught&) = delete;

  std::FILE* stream() const { return stream_; }
  std::string text() {
    std::fflush(stream_);
    return bytes_ == nullptr ? std::string() : std::string(bytes_, size_);
  }

 private:
  char* bytes_ = nullptr;
  std::size_t size_ = 0;
  std::FILE* stream_;
};

// The program of `argv[0]` for its arguments: girderN, or girder (its
// find and beam commands; a case is run by its own program's name).
// argv[argc] is null, as for main.
int run(int argc, char** argv, std::FILE* in, std::FILE* out,
        std::FILE* errors) {
  const std::string_view program = argv[0];
  for (const CaseDefinition* definition : cases::all) {
    if (program == program_name(*definition)) {
      return run_command_line(*definition, argc, argv, in, out, errors);
    }
  }
  return run_front_door(cases::all, argc, argv, in, out, errors);
}

std::string answer;  // what the last call returns, until the next

}  // namespace

}  // namespace beamcalc

extern "C" {

// What the faces ask of the system and the browser's C library lacks: no
// random bytes (a file's temporary name falls back on the time, and the
// page writes no file) and one processor (a batch, which the page does not
// run, computes on one thread).
ssize_t getrandom(void*, size_t, unsigned) {
  errno = ENOSYS;
  return -1;
}
int sched_getaffinity(pid_t, size_t, cpu_set_t*) {
  errno = ENOSYS;
  return -1;
}
int __sched_cpucount(size_t, const cpu_set_t*) { return 1; }

// The cases under their groups, in the order of the list of cases, with
// their inputs and examples; the quantities' units; the version.
EMSCRIPTEN_KEEPALIVE const char* page_catalogue() {
  using namespace beamcalc;
  Json groups = Json::array();
  for (const CaseDefinition* definition : cases::all) {
    const std::string heading(group_heading(definition->group));
    Json* group = nullptr;
    for (Json& g : groups) {
      if (g["heading"] == heading) group = &g;
    }
    if (group == nullptr) {
      groups.push_back({{"heading", heading}, {"cases", Json::array()}});
      group = &groups.back();
    }
    (*group)["cases"].push_back(case_json(*definition));
  }
  answer = Json{{"version", BEAMCALC_VERSION},
                {"groups", std::move(groups)},
                {"quantities", quantities_json()}}
               .dump();
  return answer.c_str();
}

// Runs the command line whose arguments `lines` holds, one a line, the
// program's name first ("girder8" or "girder"), as the program would run:
// {"status": its exit status, "out": what it wrote to standard output,
// "err": to standard error}. Standard input is empty.
EMSCRIPTEN_KEEPALIVE const char* page_run(const char* lines) {
  using namespace beamcalc;
  std::vector<std::string> arguments;
  for (std::string_view rest = lines; !rest.empty();) {
    const std::size_t end = rest.find('\n');
    arguments.emplace_back(rest.substr(0, end));
    rest = end == std::string_view::npos ? "" : rest.substr(end + 1);
  }
  if (arguments.empty()) arguments.emplace_back("girder");
  std::vector<char*> argv;
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  Caught out, errors;
  std::FILE* in = std::fopen("/dev/null", "r");
  const int status = run(static_cast<int>(arguments.size()), argv.data(), in,
                         out.stream(), errors.stream());
  if (in != nullptr) std::fclose(in);
  answer = Json{{"status", status}, {"out", out.text()}, {"err", errors.text()}}
               .dump(-1, ' ', false, Json::error_handler_t::replace);
  return answer.c_str();
}

}  // extern "C"
