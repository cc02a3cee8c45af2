// The faces of the general solution of a case's beam: the block of text
// after the case's results, the "beam" object of the JSON, the table of
// values along the beam, and the check of the deflection against limits.
#pragma once

#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "beamcalc/beam.h"
#include "beamcalc/formats.h"

namespace beamcalc {

// A deflection limit as written: "L/360" (span over the largest deflection
// at least 360) or "1in" (largest deflection at most 1 inch), its number
// read in double.
struct DeflectionLimit {
  std::string text;
  bool is_ratio;
  double value;
};

// The limit that `text` writes, or nothing when it writes none.
std::optional<DeflectionLimit> parse_limit(std::string_view text);

// Of a range's largest and smallest, the one of the larger size (the
// largest when they are of one size).
const Extreme& larger_in_size(const Range& range);

// Where an extreme is reached, as the text writes it: "at 6 ft", "just
// left of 20 ft", "at 0 ft and 20 ft".
std::string extreme_place(const Extreme& extreme);

// What a deflection ratio is taken over, as the text writes it: "the 20 ft
// span", "twice the 5 ft overhang".
std::string ratio_length(const Solution& solution,
                         const DeflectionRatio& ratio);

// The values just left of x where the shear or the moment jumps there, or
// nothing where neither does.
std::optional<Section> left_of_jump(const Solution& solution, double x);

struct LimitCheck {
  bool pass;
  std::string verdict;  // "pass" or "fail", with the beam's own figure
};

// Checks a beam that has deflections against the limit.
LimitCheck check_limit(const Solution& solution, const DeflectionLimit& limit);

// The block printed after a case's results: the reactions, the values at the
// points the case asks about, the extremes and the deflection ratio; or the
// reason there is no solution.
std::string beam_block(const Solved& solved);

// The first line of that block, by which it can be found.
inline constexpr std::string_view beam_block_heading =
    "       General solution of the beam (double precision)";

Json beam_json(const Solution& solution);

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
// handed to `row` as it is made, so that a table of any length takes the
// same memory.
void along_rows(const Solution& solution, int steps,
                const std::function<void(const AlongRow&)>& row);

// The table written to `out` row by row, as text, as CSV, or as the
// elements of a JSON array at nesting depth `depth` (without its brackets).
void write_along_text(const Solution& solution, int steps, std::FILE* out);
void write_along_csv(const Solution& solution, int steps, std::FILE* out);
void write_along_json(const Solution& solution, int steps, int depth,
                      std::FILE* out);

}  // namespace beamcalc
