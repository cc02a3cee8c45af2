// The front door of the beam programs, `girder`: it lists the cases by
// their group of beams, finds the cases whose description holds given
// words, and runs the program of a case, found beside itself, in its own
// place. Everything it shows of a case comes from the case's definition.
#pragma once

#include <cstdio>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "faces/catalogue.h"

namespace beamcalc {

// The program `girder` for its arguments, reading `in` and writing to `out`
// and `errors`: lists or finds cases, or solves a beam (girder beam), and
// returns the exit status, or runs the program of a case, which replaces
// this process and returns only when it cannot be run (exit status 1). A usage
// error is status 2, with one line "girder: ..." on `errors` that says what is
// valid.
int run_front_door(Cases cases, int argc, char** argv, std::FILE* in,
                   std::FILE* out, std::FILE* errors);

// The case whose program is called `invoked_as` (a program's argv[0]: a
// name, or a path that ends in it), or none: girder1 to girder33 are links
// to girder, which runs as the program it is called by.
const CaseDefinition* case_called(Cases cases, const char* invoked_as);

}  // namespace beamcalc
