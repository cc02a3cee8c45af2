// The interactive face of a beam program: the title screen with the case's
// diagram, the scope screen, the dialogue that asks for each input, the
// results with their pauses and the closing screen that offers to start
// over, each as the case's screens write it.
#pragma once

#include <cstdio>
#include <span>

#include "faces/console.h"
#include "faces/output_units.h"
#include "model/case.h"

namespace beamcalc {

// Runs the case until the user declines to start over. Returns the exit
// status: 0 when the program ended at the restart question, 1 when input
// ended before a run was complete, or the input could not be read, or the
// output could not be written (the reason goes to `errors`).
int run_session(const CaseDefinition& definition, Console& console,
                std::FILE* errors);

// Asks the case's inputs as its dialogue does, and gives them as the
// dialogue reads them.
std::array<float, most_inputs> ask_inputs(const CaseDefinition& definition,
                                          Console& console);

// Prints the case's result lines for these results, with the pauses when
// `pauses`; then, when a value that is not finite was printed, the note
// that explains "undefined". In other units than the US, each value is
// converted and the unit word that follows it is that unit's; the lines'
// other words, their conditions among them, stay as they are.
void print_results(const CaseDefinition& definition, const CaseResults& results,
                   Console& console, bool pauses, OutputUnits units = {});

}  // namespace beamcalc
