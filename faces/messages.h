// What every program says besides its results: its name, its version, and
// its messages on standard error, one line each, in bytes that a terminal
// shows as they are.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

namespace beamcalc {

struct CaseDefinition;

// Arguments or data that the program cannot take: its message, and the
// exit status 2.
struct UsageError {
  std::string message;
};

// The program's name, "girderN".
std::string program_name(const CaseDefinition& definition);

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

}  // namespace beamcalc
