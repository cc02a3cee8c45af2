// A beam's load combinations and their envelope as `girder beam` writes
// them: each combination's reactions, extremes and deflection ratio with
// every load in place, then the envelope over every combination and every
// placing of the patterned loads, each extreme with where it is, the
// combination and the spans loaded that give it, and what acts with it
// there; as text, JSON, CSV and a table along the beam.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "faces/beam_json.h"
#include "faces/output_units.h"
#include "model/envelope.h"

namespace beamcalc {

struct CombinationRun {
  LoadCases cases;
  std::vector<Combination> combinations;
  // Each combination with every load in place, in the same order.
  std::vector<Solution> solutions;
  Envelope envelope;
};

// The figures of a solution as CSV rows (figure, x, side, value, unit),
// each after `lead` (a field and its comma, or nothing).
std::string figures_csv_rows(const Solution& solution, OutputUnits units,
                             const std::string& lead = "");

// Which spans of each patterned type the extreme loads, in words: "L on
// span 2", "L on spans 1 and 3", "L on every span"; empty without patterns.
std::string loaded_text(const CombinationRun& run, const EnvelopeExtreme& e);

std::string combinations_text(const CombinationRun& run, OutputUnits units);
Json combinations_json(const CombinationRun& run, UnitSystem system);
std::string combinations_csv(const CombinationRun& run, OutputUnits units);

// The envelope along the beam at the points of `solution`'s table (the
// beam with every load as typed): the largest and smallest shear, moment
// and deflection at each, both sides of a jump; as text, CSV or the
// elements of a JSON array at nesting depth `depth`.
void write_envelope_along_text(const CombinationRun& run,
                               const Solution& solution, int steps,
                               OutputUnits units, std::FILE* out);
void write_envelope_along_csv(const CombinationRun& run,
                              const Solution& solution, int steps,
                              OutputUnits units, std::FILE* out);
void write_envelope_along_json(const CombinationRun& run,
                               const Solution& solution, int steps, int depth,
                               OutputUnits units, std::FILE* out);

}  // namespace beamcalc
