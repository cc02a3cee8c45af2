// The run skeleton shared by every beam program: title screen, scope
// screen, the case's dialogue and results, and the closing screen that
// offers to start over. A case supplies its texts and two procedures.
#pragma once

#include <cstdio>
#include <span>
#include <string_view>

#include "beamcalc/console.h"

namespace beamcalc {

using Lines = std::span<const std::string_view>;

struct CaseDefinition {
  int case_number;
  Lines title_block;  // every line after the heading up to the diagram
  Lines diagram;      // the drawing and the blank or empty line after it
  bool signal_before_title_pause;
  Lines scope_lines;           // every line after "The Program calculates:"
  void (*dialogue)(Console&);  // asks the inputs into the case's quantities
  void (*results)(Console&);   // computes and prints the results
};

inline constexpr std::string_view default_pause_prompt =
    "          Press <RETURN> key to continue";

// Writes the prompt, waits for one line and ignores what was typed.
void pause_for_return(Console& console,
                      std::string_view prompt = default_pause_prompt);

// Runs the case until the user declines to start over. Returns the exit
// status: 0 when the program ended at the restart question, 1 when input
// ended before a run was complete, or the input could not be read, or the
// output could not be written (the reason goes to `errors`).
int run_case(const CaseDefinition& definition, Console& console,
             std::FILE* errors);

// The same on standard input, output and error.
int run_case(const CaseDefinition& definition);

}  // namespace beamcalc
