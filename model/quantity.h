// The kinds of value a case takes and gives: each input and result is one
// of them, and its unit follows from it.
#pragma once

namespace beamcalc {

enum class Quantity {
  length,                // ft
  position,              // a place along the beam, ft from its left end
  force,                 // kips
  force_per_length,      // kips/ft
  moment,                // ft-kips
  modulus,               // psi
  second_moment,         // in^4
  deflection,            // in
  slope,                 // rad
  stiffness,             // kips/in
  rotational_stiffness,  // ft-kips/rad
  rotation,              // rad
};

}  // namespace beamcalc
