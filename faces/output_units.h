// The units a face writes its values in: the US units of the cases, or SI.
// Every value leaves the model here, converted once.
#pragma once

#include <string_view>

#include "model/units.h"

namespace beamcalc {

struct OutputUnits {
  UnitSystem system = UnitSystem::us;

  // A model value in the output's unit.
  double operator()(Quantity quantity, double model_value) const {
    return to_output(quantity, system, model_value);
  }
  // The output's unit as data writes it: "ft-kips", "in", "kN-m", "mm".
  std::string_view unit(Quantity quantity) const {
    return output_unit(quantity, system).spelling;
  }
  // The unit as a line of text writes it: the same, but for the US
  // deflection, which the programs have always written "inches".
  std::string_view word(Quantity quantity) const {
    if (system == UnitSystem::us && quantity == Quantity::deflection) {
      return "inches";
    }
    return unit(quantity);
  }
};

}  // namespace beamcalc
