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

namespace beamcalc {

using Lines = std::span<const std::string_view>;

// The kind of beam a case loads, by its supports, in the order the cases
// are listed: each group is a section of the list of cases.
enum class CaseGroup {
  simple,           // a span on a pin at each end
  fixed_supported,  // fixed at one end, supported at the other
  fixed_both,       // fixed at both ends
  cantilever,       // fixed at one end, free at the other
  fixed_guided,     // fixed at one end, guided at the other
  overhanging,      // overhanging one support
  continuous,       // continuous over two equal spans
};

struct CaseDefinition {
  int case_number;
  CaseGroup group;
  Lines title_block;  // every line after the heading up to the diagram
  Lines diagram;      // the drawing and the blank or empty line after it
  bool signal_before_title_pause;
  Lines scope_lines;  // every line after "The Program calculates:"
  // Asks the inputs, solves the case and reports its results, through
  // whichever face runs it, and gives the case's beam for the general
  // solution; made by `model` from the case's steps.
  std::optional<Beam> (*model)(Asker&, Reporter&);
  // The inputs of an example run, as NAME=VALUE arguments.
  std::string_view example;
};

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

inline constexpr std::string_view default_pause_prompt =
    "          Press <RETURN> key to continue";

// Writes the prompt, waits for one line and ignores what was typed.
void pause_for_return(Console& console,
                      std::string_view prompt = default_pause_prompt);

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
