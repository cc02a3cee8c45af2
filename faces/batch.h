// The batch face of a case: many beams at once, as CSV. The first line
// names the case's inputs in any order and each line below it is one beam;
// each line written carries the beam's inputs, the case's results, the
// main figures of the general solution and, for a line that could not be
// used, the reason. Lines are read, computed and written one at a time,
// so that memory stays the same however many come.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "faces/limits.h"
#include "faces/options.h"
#include "faces/output_units.h"

namespace beamcalc {

struct CaseDefinition;

// A batch whose input could not be read after its header.
struct BatchReadFailed {
  std::string source;
  int error;
};

// Reads the lines of `in` (named `source` in messages) and writes the
// table to `out`, computing on `workers` threads. The header of `in` names
// each input once, in any order, with the unit of its bare numbers where
// they are not in the case's unit ("L[m]"); a cell may carry its own unit.
// Each line written has the inputs; the case's results, each conditional
// one followed by NAME_holds (1 or 0); the general solution's figures (the
// largest and smallest moment and where they are, the shear and the
// deflection of the largest size with its sign and where that deflection
// is, the deflection ratio); `pass` when there are limits (1 when the beam
// meets all of them); `beam_error`, why the beam has no general solution;
// and `error`, why the line could not be used. The header gives each
// column's unit, in brackets. A line fails where a one-shot run of its
// values fails: its reason also goes to `errors` as "girderN: line K:
// reason". Returns 0 when no line failed or missed a limit, 1 otherwise.
// Throws UsageError when the first line does not name every input once,
// or cannot be read, and BatchReadFailed when a later line cannot be read
// (after the lines before it are written).
int run_batch(const CaseDefinition& definition,
              const std::vector<DeflectionLimit>& limits, OutputUnits units,
              std::size_t workers, std::FILE* in, std::string_view source,
              std::FILE* out, std::FILE* errors);

}  // namespace beamcalc
