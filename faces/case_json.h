// The case's own results as machine-readable data: for each, its name,
// label, value, unit and quantity, the condition under which its formula
// holds and whether it holds for these inputs, and the value of the
// general solution it is, with its sign.
#pragma once

#include <nlohmann/json.hpp>
#include <span>
#include <string>

#include "faces/formats.h"
#include "model/case.h"

namespace beamcalc {

// How a quantity is named in data: "length", "force_per_length".
std::string_view quantity_key(Quantity quantity);

// The general value as the engineer writes it: "M(X)", "-VL(L)", "maxD",
// "xmaxM"; empty for none.
std::string general_expression(const General& general);

// The general value as JSON: what it is ("moment", "largest deflection",
// "place of the largest moment"), its place ("at", and "x" on the beam, in
// the output's unit, for these inputs), the side of the place it is taken
// on, its sign, its tolerance where it has one, and its expression; null
// for none.
Json general_json(const General& general, std::span<const double> typed,
                  UnitSystem system);

// The results of the report, in its order (not the values the dialogue
// echoes), each as an object, values in the output's units.
Json results_json(const CaseDefinition& definition, const CaseResults& results,
                  std::span<const double> typed, UnitSystem system);

// The names of the results that do not hold for these inputs, each with
// its condition: "Mx (X <= a), Dmax (a >= b)"; empty when all hold.
std::string not_holding(const CaseDefinition& definition,
                        const CaseResults& results);

}  // namespace beamcalc
