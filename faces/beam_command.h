// `girder beam`: any straight beam, its supports and loads written as
// words (on the command line or in a file) or as a beam object of JSON,
// solved by the general solution, with the outputs of a case's command
// line: the text block, JSON or CSV, the table along the beam, limits,
// diagrams, the picture and a batch of JSON Lines.
#pragma once

#include <cstdio>

namespace beamcalc {

// The largest beam the command takes: a beam's words or object, or a line
// of a batch, of at most this many bytes, which is at most some hundred
// thousand supports and loads. Its solution costs in proportion to them;
// the limit keeps what one command may ask of memory to a few hundred MB.
inline constexpr std::size_t most_beam_bytes = 16 << 20;

// Runs `girder beam` for its arguments (those after "beam"), reading `in`
// where they ask for standard input. Returns the exit status: 0 when the
// results were written, 1 when the beam is not one or cannot be held (its
// reason on `errors`), a limit is not met, a line of a batch fails, or an
// output cannot be written; 2 for a usage error (a word or option that is
// not understood).
int run_beam_command(int argc, char** argv, std::FILE* in, std::FILE* out,
                     std::FILE* errors);

}  // namespace beamcalc
