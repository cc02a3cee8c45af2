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

#include "beamcalc/whole_beam.h"

namespace beamcalc {

struct CaseDefinition;

// The columns of the general solution's figures, after the case's results:
// the largest and smallest moment and where they are, the shear and the
// deflection of the largest size (with its sign) and where that deflection
// is, and the deflection ratio (empty without E and I).
inline constexpr std::string_view batch_beam_columns[] = {
    "beam_M_max", "beam_M_max_x", "beam_M_min",   "beam_M_min_x",
    "beam_V_max", "beam_D_max",   "beam_D_max_x", "beam_ratio",
};

// A batch whose input could not be read after its header.
struct BatchReadFailed {
  std::string source;
  int error;
};

// Reads the lines of `in` (named `source` in messages) and writes the
// table to `out`, with a `pass` column when there are limits (1 when the
// beam meets all of them), computing on `workers` threads. The reason for
// each line that could not be used also goes to `errors` as "girderN: line
// K: reason". Returns 0 when every line was computed and met the limits, 1
// otherwise. Throws UsageError when the first line does not name every
// input once, or cannot be read, and BatchReadFailed when a later line
// cannot be read (after the lines before it are written).
int run_batch(const CaseDefinition& definition,
              const std::vector<DeflectionLimit>& limits, std::size_t workers,
              std::FILE* in, std::string_view source, std::FILE* out,
              std::FILE* errors);

// The most workers a batch takes.
inline constexpr std::size_t most_batch_workers = 8;

}  // namespace beamcalc
