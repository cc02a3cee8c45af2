// A beam written as words, as `girder beam` takes them on its command line
// or from a file: its length, supports, loads, section and the points to
// report, each value with its unit or bare in the cases' units.
//
//   L=30ft pin@0 pin@12ft roller@30ft fixed@0 guided@10
//   P=10kip@6ft  M=-15kip-ft@9  w=0.9klf@0..12ft  w=0..2klf@0..18
//   E=29000ksi I=984in4 X=6 X=21
//
// A support's place may be followed by how it holds the beam, as
// faces/support_parts.h tells: pin@20:k=50kip/in (a spring),
// fixed@0:kr=20000kip-ft/rad (a semi-rigid end), pin@30:settle=0.625in,
// fixed@0:turn=0.002rad; hinge@12 is an internal hinge.
//
// A support or load may carry a name, after its kind and a dot
// (pin.A@0, P.crane=12kip@20ft, w.roof=1.5klf@0..30ft), which the outputs
// use; a load may carry its load type after a colon (w=0.75klf@0..30ft:D,
// P=5kip@24:L), which the load combinations read. In a range the end written
// without a unit takes the unit of the other end: w=1..2kN/m is 1 to 2 kN/m.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model/beam.h"

namespace beamcalc {

// A word that is not one of a beam's: the word and what was expected.
struct BeamWordError {
  std::string word;
  std::string message;
};

// The beam the words describe, in the model's units; its length is NaN
// when no word gives it. Throws BeamWordError for the first word it does
// not understand, or that gives the length, E or I twice; with
// `need_types`, for a load without its type too.
Beam beam_of_words(std::span<const std::string> words, bool need_types = false);

// The words of a beam file: separated by blanks, tabs and line ends, a `#`
// starting a comment that runs to the end of its line.
std::vector<std::string> words_of_text(std::string_view text);

// What the words of a beam are, for messages.
extern const char beam_words_help[];

}  // namespace beamcalc
