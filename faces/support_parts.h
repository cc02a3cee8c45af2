// A support as `girder beam`'s words and the beam object both write it: the
// classic kind that says which movements it holds (a pin the deflection, a
// fixed support both, a guided one the rotation), and how it holds each: by
// a spring (k for the deflection, kr for the rotation), or rigidly, with a
// movement imposed on it (settle, turn). One set of parts and of rules, so
// that a support written as words and as JSON are read alike.
//
//   pin@X:k=50kip/in            an elastic support
//   fixed@0:kr=20000kip-ft/rad  a semi-rigid end
//   pin@X:settle=0.5in          a support that settles
//   fixed@0:turn=0.002rad       an end turned clockwise
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "model/beam.h"

namespace beamcalc {

// The parts of a support, in the model's units.
struct SupportParts {
  SupportKind kind;
  std::optional<double> k;       // kips/in: a spring holds the deflection
  std::optional<double> kr;      // ft-kips/rad: a spring holds the rotation
  std::optional<double> settle;  // inches, downward positive
  std::optional<double> turn;    // rad, clockwise positive
};

// The kind of that name (pin, roller, fixed or guided), or none.
std::optional<SupportKind> support_kind_named(std::string_view name);
const char* support_kind_name(SupportKind kind);

// A part that the kind cannot take, or that goes against another part: the
// part's name ("k", "kr", "settle" or "turn") and why; none when the parts
// make a support.
struct PartRefusal {
  std::string part;
  std::string message;
};
std::optional<PartRefusal> refusal_of(const SupportParts& parts);

// The support the parts make (refusal_of must find nothing), and back: a
// support's parts, for one that holds at least one movement.
Support support_of(double x, const SupportParts& parts, std::string name);
SupportParts parts_of(const Support& support);

// True when a spring holds one of its movements, or a movement is imposed
// on it: a support none of the classic kinds is.
bool has_spring_or_movement(const Support& support);

}  // namespace beamcalc
