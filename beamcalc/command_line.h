// The command-line face of a beam program: every input named as
// NAME=VALUE, the results printed once as text, JSON or CSV, and --help
// and --version as GNU programs have them.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "beamcalc/dialogue.h"

namespace beamcalc {

struct CaseDefinition;

// Arguments or data that the program cannot take: its message, and the
// exit status 2.
struct UsageError {
  std::string message;
};

// Runs the program for its arguments, reading `in` where they ask for
// standard input and writing to `out` and `errors`.
// Returns the exit status: 0 when the results were written, 1 when the
// case refused its inputs, a --limit failed, the beam has no solution that
// an option needs, a file or the output could not be written, or memory
// ran out, 2 for a usage error; with one line "girderN: ..." on `errors` for 1
// and 2, but none for a failed limit (its verdict is in the results) or for a
// reader that has gone away (EPIPE).
int run_command_line(const CaseDefinition& definition, int argc, char** argv,
                     std::FILE* in, std::FILE* out, std::FILE* errors);

// What --version prints for `program`: its name, the version, the licence.
std::string version_text(std::string_view program);

// Bytes as every message of the programs shows them, and the batch its
// copy of a field that is not a number: printable ASCII as it is, a tab,
// line feed or carriage return as \t, \n or \r, and any other byte as
// \xHH. A terminal then obeys nothing that an argument or a line of input
// brings: no control character, no C1 control (U+009B starts an escape
// sequence), no change of writing direction (U+202E), no invalid UTF-8.
std::string printable_text(std::string_view bytes);

// Writes "PROGRAM: message" to `errors` as one line of printable text.
void complain(std::FILE* errors, const std::string& program,
              std::string_view message);

// The program's name, "girderN".
std::string program_name(const CaseDefinition& definition);

// The lines of the title block that name the case, trimmed: neither its
// rules nor its reference.
std::vector<std::string_view> title_lines(const CaseDefinition& definition);

// The lines of the title block that name the case, joined.
std::string case_title(const CaseDefinition& definition);

// The inputs of the case, in the order its dialogue asks them.
std::vector<Question> case_inputs(const CaseDefinition& definition);

// The inputs' symbols, joined with ", ".
std::string joined_names(const std::vector<Question>& inputs);

}  // namespace beamcalc
