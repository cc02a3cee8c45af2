// The options of the programs' command lines, as getopt_long reads them:
// long names, which may be cut to any unambiguous beginning, with "=VALUE"
// or the next argument as value, and the words that are not options.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "faces/limits.h"
#include "faces/output_units.h"
#include "model/combinations.h"

namespace beamcalc {

enum class Format { text, json, csv };

// Which command the options are of: a case's program, or girder beam
// (which also reads its beam from --file or --json, and whose batch
// writes JSON Lines).
enum class Command { a_case, beam };

struct Arguments {
  bool help = false;
  bool version = false;
  Format format = Format::text;
  bool format_given = false;
  std::optional<std::string> batch;  // the file, or "-" for standard input
  std::optional<std::size_t> jobs;   // the batch's threads
  std::optional<int> along;          // steps of the table along the beam
  std::vector<DeflectionLimit> limits;
  bool diagram = false;
  bool ascii = false;
  std::optional<std::string> svg;        // the file, or "-" for standard output
  OutputUnits units;                     // of every value written
  std::optional<std::string> file;       // the beam's words, or "-"
  std::optional<std::string> json;       // the beam's object, or "-"
  std::vector<std::string> assignments;  // the words that are not options
  // girder beam's load combinations: the code's, the user's own, and the
  // types placed span by span.
  std::optional<Code> combos;
  std::vector<Combination> combinations;
  std::vector<LoadType> patterns;
};

// The arguments, or a UsageError that says what is wrong with them.
Arguments parse_arguments(int argc, char** argv, Command command);

// The most workers a batch takes.
inline constexpr std::size_t most_batch_workers = 8;

}  // namespace beamcalc
