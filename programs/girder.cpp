// The one program of beamcalc. Called girder, it is the front door: it
// lists and finds the cases, runs the program of one, and solves any beam.
// Called by the name of a case's program, girder1 to girder33 (links to it
// that the build and the install make), it is that program.
#include <cstdio>

#include "cases/cases.h"
#include "faces/front_door.h"
#include "faces/program.h"

int main(int argc, char** argv) {
  using namespace beamcalc;
  if (const CaseDefinition* definition =
          case_called(cases::all, argc > 0 ? argv[0] : nullptr)) {
    return run_program(*definition, argc, argv);
  }
  return run_front_door(cases::all, argc, argv, stdin, stdout, stderr);
}
