// The table of the general solution along the beam: shear, moment, slope
// and deflection at evenly spaced points and at every support and load
// point, both sides of every jump, written as it is made (text, CSV or the
// rows of a JSON array), so that a table of any length takes the same
// memory.
#pragma once

#include <cstdio>
#include <functional>

#include "faces/output_units.h"
#include "model/beam.h"

namespace beamcalc {

// The most points a table along the beam may have between its ends.
inline constexpr int most_along_steps = 100000;

// One row of the table along the beam: the values at x, or, on the two rows
// that a jump at x gives, just left and just right of it.
struct AlongRow {
  double x;
  Side side;  // none, or left on the first row of a jump and right on the next
  Section values;
};

// The rows of a table of `steps` + 1 evenly spaced points with every
// support and load point, in order of x; where the shear or the moment
// jumps at a point, two rows, the one just left of it first. Each row is
// handed to `row` as it is made.
void along_rows(const Solution& solution, int steps,
                const std::function<void(const AlongRow&)>& row);

// The table written to `out` row by row, in the output's units: as text
// under a header of the columns and their units; as CSV under the header
// x[UNIT],shear[UNIT],moment[UNIT],slope[rad],deflection[UNIT],side; or as
// the elements of a JSON array at nesting depth `depth` (without its
// brackets).
void write_along_text(const Solution& solution, int steps, OutputUnits units,
                      std::FILE* out);
void write_along_csv(const Solution& solution, int steps, OutputUnits units,
                     std::FILE* out);
void write_along_json(const Solution& solution, int steps, int depth,
                      OutputUnits units, std::FILE* out);

}  // namespace beamcalc
