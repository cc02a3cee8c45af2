// The command-line face of a beam program: every input named as
// NAME=VALUE, with its unit or bare in the case's unit, the results printed
// once as text, JSON or CSV in US or SI units, and --help and --version as
// GNU programs have them.
#pragma once

#include <cstdio>

#include "faces/messages.h"

namespace beamcalc {

// Runs the program for its arguments, reading `in` where they ask for
// standard input and writing to `out` and `errors`.
// Returns the exit status: 0 when the results were written, 1 when the
// case refused its inputs, a --limit failed, the beam has no solution that
// an option needs, a file or the output could not be written, or memory
// ran out, 2 for a usage error; with one line "girderN: ..." on `errors` for
// 1 and 2, but none for a failed limit (its verdict is in the results) or
// for a reader that has gone away (EPIPE).
int run_command_line(const CaseDefinition& definition, int argc, char** argv,
                     std::FILE* in, std::FILE* out, std::FILE* errors);

}  // namespace beamcalc
