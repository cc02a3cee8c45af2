// What a beam program is: a case's texts and its model, run by the face
// that its arguments pick. With none, the interactive run skeleton: title
// screen, scope screen, the case's dialogue and results, and the closing
// screen that offers to start over; with arguments, the command line.
#pragma once

#include <cstdio>
#include <span>
#include <string_view>

#include "beamcalc/arithmetic.h"
#include "beamcalc/console.h"
#include "beamcalc/dialogue.h"
#include "beamcalc/report.h"

namespace beamcalc {

using Lines = std::span<const std::string_view>;

struct CaseDefinition {
  int case_number;
  Lines title_block;  // every line after the heading up to the diagram
  Lines diagram;      // the drawing and the blank or empty line after it
  bool signal_before_title_pause;
  Lines scope_lines;  // every line after "The Program calculates:"
  void (*dialogue)(Console&) = nullptr;  // TRANSITION: old-style cases
  void (*results)(Console&) = nullptr;   // TRANSITION: old-style cases
  // Asks the inputs, solves the case and reports its results, through
  // whichever face runs it; made by `model` from the case's three steps.
  void (*model)(Asker&, Reporter&) = nullptr;
  // The inputs of an example run, as NAME=VALUE arguments.
  std::string_view example = {};
};

// A case's model from its steps: `dialogue(Asker&)` returns the case's
// Inputs, `solve` turns them into its Results, and `report` prints them.
template <auto dialogue, auto solve, auto report>
void model(Asker& asker, Reporter& reporter) {
  report(reporter, solve(dialogue(asker)));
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
// ended before a run was complete, or the input could not be read, or the
// output could not be written (the reason goes to `errors`).
int run_case(const CaseDefinition& definition, Console& console,
             std::FILE* errors);

// The program: the interactive session on standard input and output when
// there are no arguments, the command line otherwise. Returns the exit
// status.
int run_case(const CaseDefinition& definition, int argc, char** argv);
int run_case(const CaseDefinition& definition);  // TRANSITION

}  // namespace beamcalc
