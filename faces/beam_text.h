// The general solution as text for people: the block printed after a
// case's results (the reactions, the values at the points asked about,
// the extremes with where they are, the deflection ratio), and the words
// and numbers that every text face writes for the solution's values.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "faces/formats.h"
#include "faces/output_units.h"
#include "model/beam.h"

namespace beamcalc {

// A value with at most 7 significant digits, as the case results are
// written; a value within rounding of zero next to `scale`, the beam's
// own values of its kind, is written 0.
std::string text_of(double value, double scale = 0.0);

// Of a range's largest and smallest, the one of the larger size (the
// largest when they are of one size).
const Extreme& larger_in_size(const Range& range);
// The size of that one.
double largest_size(const Range& range);

// A side of a jump as the text, the CSV and the JSON name it: "left",
// "right", and "" for none (null in JSON).
const char* side_name(Side side);
Json side_json(Side side);

// Where an extreme is reached, as the text writes it: "at 6 ft", "just
// left of 20 ft", "at 0 ft and 20 ft".
std::string extreme_place(const Extreme& extreme, OutputUnits units = {});

// What a deflection ratio is taken over, as the text writes it: "the 20 ft
// span", "twice the 5 ft overhang".
std::string ratio_length(const Solution& solution, const DeflectionRatio& ratio,
                         OutputUnits units = {});

// Why a beam with deflections has no deflection ratio.
std::string no_ratio(const Solution& solution);

// The values just left of x where the shear or the moment jumps there, or
// the slope at a hinge; nothing where none does.
std::optional<Section> left_of_jump(const Solution& solution, double x);

// Whether the slope jumps at x: at a hinge, where the beam may fold.
bool slope_jumps(const Solution& solution, double x);

// The moment just left of a support inside the beam whose couple makes it
// jump there (a reaction's moment is the one just right of it); nothing
// where it does not jump.
std::optional<double> moment_left_of(const Solution& solution,
                                     const Reaction& reaction);

// The first line of the block, by which it can be found.
inline constexpr std::string_view beam_block_heading =
    "       General solution of the beam (double precision)";

// The block printed after a case's results: the case's results that do
// not hold for these inputs (`not_holding`, when not empty), the
// reactions, the values at the points the case asks about, the extremes
// and the deflection ratio; or the reason there is no solution.
std::string beam_block(const Solved& solved, OutputUnits units = {},
                       std::string_view not_holding = {});

// The lines of that block under its heading, for a beam that has a
// solution; with `named`, each reaction says the name of its support
// where it has one (a case's supports are named for its messages only).
std::string solution_lines(const Solution& solution, OutputUnits units = {},
                           bool named = false, bool signs = true);

// The two lines that end the block: the sign convention in words.
extern const char signs_lines[];

// A value of the quantity in the output's unit, with its unit, as the
// block writes it ("12.5 ft-kips"); 0 within rounding of `scale`.
std::string value_text(Quantity quantity, double value, OutputUnits units,
                       double scale = 0.0);

}  // namespace beamcalc
