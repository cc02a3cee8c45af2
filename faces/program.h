// A beam program: the interactive session on standard input and output
// when it has no arguments, the command line otherwise.
#pragma once

namespace beamcalc {

struct CaseDefinition;

// Runs the program of the case; returns its exit status.
int run_program(const CaseDefinition& definition, int argc, char** argv);

}  // namespace beamcalc
