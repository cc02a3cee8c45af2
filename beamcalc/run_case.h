// What a beam program is: a case's texts and its model, run by the face
// that its arguments pick. With none, the interactive run skeleton: title
// screen, scope screen, the case's dialogue and results, and the closing
// screen that offers to start over; with arguments, the command line.
#pragma once

#include <cstdio>
#include <span>
#include <string_view>
#include <type_traits>

#include "beamcalc/arithmetic.h"
#include "beamcalc/beam.h"
#include "beamcalc/console.h"
#include "beamcalc/dialogue.h"
#include "beamcalc/report.h"
#include "model/case.h"

namespace beamcalc {

// A case's model from its steps: `dialogue(Asker&)` returns the case's
// Inputs, `solve` turns them into its Results, `report` prints them, and
// `beam` describes the beam they load.
template <auto dialogue, auto solve, auto report, auto beam = nullptr>
std::optional<Beam> model(Asker& asker, Reporter& reporter) {
  const auto inputs = dialogue(asker);
  report(reporter, solve(inputs));
  if constexpr (std::is_same_v<decltype(beam), std::nullptr_t>) {
    return std::nullopt;
  } else {
    return Beam(beam(inputs));
  }
}

// Runs the case's dialogue through `asker` and its report through
// `reporter`, and gives the beam its inputs describe.
std::optional<Beam> run_model(const CaseDefinition& definition, Asker& asker,
                              Reporter& reporter);

// The screens of the case.
Screens screens_of(const CaseDefinition& definition);

// Writes the prompt, waits for one line and ignores what was typed.
void pause_for_return(Console& console,
                      std::string_view prompt = screen::default_pause_prompt);

// After the result lines: the note that explains "undefined", when a value
// that is not finite was printed.
void print_undefined_note(Console& console);

// Runs the case until the user declines to start over. Returns the exit
// status: 0 when the program ended at the restart question, 1 when input
// ended before a run was complete, the input could not be read, the
// output could not be written, or memory ran out (the reason goes to
// `errors`).
int run_case(const CaseDefinition& definition, Console& console,
             std::FILE* errors);

// The program: the interactive session on standard input and output when
// there are no arguments, the command line otherwise. Returns the exit
// status.
int run_case(const CaseDefinition& definition, int argc, char** argv);

}  // namespace beamcalc
