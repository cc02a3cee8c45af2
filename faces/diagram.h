// The diagrams of a solved beam drawn with text for a terminal (UTF-8 or
// plain ASCII): the beam with its supports and loads, then its shear,
// moment and deflection diagrams, one under another on one x axis.
#pragma once

#include <string>

#include "faces/drawing.h"
#include "faces/output_units.h"
#include "model/beam.h"

namespace beamcalc {

// The shear, moment and (with E and I) deflection diagrams, one under
// another on one x axis, below the beam with its supports and loads; every
// line is at most 80 characters. With `ascii` the text keeps to printable
// ASCII; otherwise it uses block and box-drawing characters.
std::string text_diagrams(const Solution& s, bool ascii,
                          OutputUnits units = {});
// The same of an envelope: each column's bars reach from the zero line to
// the largest and to the smallest value there.
std::string text_diagrams(const drawing::Drawn& s, bool ascii,
                          OutputUnits units = {});

}  // namespace beamcalc
