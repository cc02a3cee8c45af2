// The front door of the beam programs: lists and finds the cases, and runs
// the program of one.
#include <cstdio>

#include "beamcalc/cases.h"
#include "beamcalc/front_door.h"

int main(int argc, char** argv) {
  return beamcalc::run_front_door(beamcalc::cases::all, argc, argv, stdout,
                                  stderr);
}
