// The front door of the beam programs: lists and finds the cases, runs the
// program of one, and solves any beam.
#include <cstdio>

#include "cases/cases.h"
#include "faces/front_door.h"

int main(int argc, char** argv) {
  return beamcalc::run_front_door(beamcalc::cases::all, argc, argv, stdin,
                                  stdout, stderr);
}
