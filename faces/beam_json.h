// The beam as JSON, the same object for output and input: what the beam
// is (its units, length, supports, loads, E and I, and the points asked
// about) and, on output, its general solution (reactions, the values at
// the points, the extremes, the residuals and the deflection ratio), with
// the units and the sign convention it is written in.
//
//   {"units": {"x": "ft", "force": "kips", "force_per_length": "kips/ft",
//              "moment": "ft-kips", "modulus": "psi",
//              "second_moment": "in^4", "deflection": "in", "slope": "rad",
//              "stiffness": "kips/in", "rotational_stiffness": "ft-kips/rad",
//              "rotation": "rad"},
//    "length": 20,
//    "supports": [{"kind": "pin", "x": 0, "name": "A"},
//                 {"kind": "pin", "x": 10, "k": 50},
//                 {"kind": "fixed", "x": 20, "kr": 20000, "settle": 0.5}],
//    "hinges": [{"x": 12, "name": null}],
//    "loads": [{"kind": "point", "x": 6, "force": 10},
//              {"kind": "moment", "x": 9, "moment": -10},
//              {"kind": "distributed", "x1": 0, "x2": 12, "w1": 1, "w2": 1}],
//    "E": 29000000, "I": 1000, "points": [{"name": "X", "x": 13}], ...}
//
// A support's kind says which movements it holds, and its optional k, kr,
// settle and turn how (faces/support_parts.h): written only where it has
// them, settle in the unit of deflections. Read back, "units" may name any
// unit its quantity accepts (a missing member, or a missing "units", is
// the US unit above), names and hinges are optional, and the solution's
// members are left aside.
#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "faces/formats.h"
#include "model/beam.h"
#include "model/units.h"

namespace beamcalc {

Json beam_json(const Solution& solution, UnitSystem system);

// A beam object that cannot be read: where in it (a JSON pointer such as
// "/loads/2/x") and why.
struct BeamJsonError {
  std::string where;
  std::string message;
};

// The beam of a beam object, in the model's units; throws BeamJsonError.
Beam beam_from_json(const Json& object);

}  // namespace beamcalc
