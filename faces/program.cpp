/*
 * An argument count of one or less opens a session over the standard streams; a larger one goes to
 * the command line.
 */
#include "faces/program.h"

#include <cstdio>

#include "faces/command_line.h"
#include "faces/session.h"

namespace beamcalc {

int run_program(const CaseDefinition& definition, int argc, char** argv) {
  if (argc > 1) {
    return run_command_line(definition, argc, argv, stdin, stdout, stderr);
  }
  Console console(stdin, stdout);
  return run_session(definition, console, stderr);
}

}  // namespace beamcalc
