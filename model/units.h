// The quantities of the beam programs and their units: which units each
// quantity accepts, the size of every unit from the exact definitions of the
// foot, the inch and the pound-force, the reading of a value written with
// its unit, and the units values are written in. A value is converted to its
// quantity's model unit once, where it enters, and from it once, where it
// leaves: the case formulas and the general solution see model units only.
// No input or output.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace beamcalc {

// What a value is, which decides the units it accepts and its model unit,
// the unit the case formulas and the general solution compute in.
enum class Quantity {
  length,                // ft
  position,              // ft: a place along the beam
  force,                 // kips
  force_per_length,      // kips/ft: a distributed load
  moment,                // ft-kips
  modulus,               // psi
  second_moment,         // in^4
  deflection,            // in
  slope,                 // rad
  stiffness,             // kips/in: a spring's force per length of deflection
  rotational_stiffness,  // ft-kips/rad
  rotation,              // rad
};
inline constexpr std::size_t quantity_count = 12;

// What a unit measures. Quantities share dimensions: a position and a
// deflection are lengths, a distributed load and a spring's stiffness are
// forces per length; the quantity asked for decides the model unit.
enum class Dimension {
  length,
  force,
  force_per_length,
  moment,
  stress,  // the modulus of elasticity
  second_moment,
  angle,
  moment_per_angle,  // a rotational stiffness
};

struct Unit {
  std::string_view spelling;  // as written, case of letters included
  Dimension dimension;
  // How many model units of each quantity, in the order of Quantity, one
  // of this unit is: the double nearest the exact ratio of their
  // definitions, or not a number for a quantity of another dimension.
  std::array<double, quantity_count> model_per_unit;
};

// Every unit a value may carry, each spelling once.
std::span<const Unit> all_units();

Dimension dimension_of(Quantity quantity);

// For messages: "a force", "a position along the beam".
std::string_view quantity_name(Quantity quantity);
// For messages: "a force per length", "an angle".
std::string_view dimension_name(Dimension dimension);
// What the quantity's units measure, as in "not a unit of length".
std::string_view unit_noun(Quantity quantity);
// The quantity's main spellings, for messages: "N, kN, kip, lb".
std::string_view main_units(Quantity quantity);

// The unit the case formulas and the general solution compute the quantity
// in.
const Unit& model_unit(Quantity quantity);

// True when a value of the quantity may be given in the unit.
bool accepts(Quantity quantity, const Unit& unit);

// How many model units of the quantity one unit is; the unit must be
// accepted by the quantity.
double model_per_unit(const Unit& unit, Quantity quantity);
// A value in the unit, in the quantity's model unit, and back.
double to_model(double value, const Unit& unit, Quantity quantity);
double from_model(double model_value, const Unit& unit, Quantity quantity);

// The units results are written in: US units are the model units, SI units
// m, kN, kN/m, kN-m, MPa, mm^4, mm for deflections, kN/mm, kN-m/rad, rad.
enum class UnitSystem { us, si };
const Unit& output_unit(Quantity quantity, UnitSystem system);
double to_output(Quantity quantity, UnitSystem system, double model_value);

// Why a text gives no value, or no unit, of the quantity asked for.
struct UnitError {
  enum class Kind {
    // The text is no number, or no number and unit; `text` is the value
    // as given, without the blanks around it.
    not_a_number,
    // A number beyond a double, or one that in the model unit is too large
    // for a double or too small to be told from zero; `text` is the value.
    out_of_range,
    // `text` is the unit as given.
    unknown_unit,
    // `text` is the unit as given, `dimension` what it measures.
    other_dimension,
  };
  Kind kind;
  std::string text;
  Dimension dimension = Dimension::length;
  bool operator==(const UnitError&) const = default;
};

// A value longer than this, blanks around it left out, is not read.
inline constexpr std::size_t max_value_length = 256;

// How a plain decimal is written, as far as whether it is the shortest
// decimal of its double depends on it.
struct PlainForm {
  std::uint64_t digits = 0;      // all of them, as a whole number
  std::size_t whole_digits = 0;  // before the point
  std::size_t after_point = 0;   // digits after it
  bool plus = false;             // it has a '+'
  bool point = false;            // it has a point
  char first = 0;                // its first digit and its last
  char last = 0;
};

// The value of a plain decimal, a sign, digits and a point, with no
// exponent and no unit, whose digits make a whole number of at most 53 bits
// and that has at most 22 digits after the point: both that number and the
// power of ten are doubles exactly, so that one division rounds the
// decimal correctly, as from_chars does, in a few of its instructions.
// None for any other text, which from_chars reads. Inline: a batch reads
// one a field. `form` is how it is written.
inline std::optional<double> plain_decimal(std::string_view text,
                                           PlainForm& form) {
  static constexpr double powers[] = {
      1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
      1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
  const char* at = text.data();
  const char* const end = at + text.size();
  bool negative = false;
  if (at != end && (*at == '+' || *at == '-')) {
    form.plus = *at == '+';
    negative = *at++ == '-';
  }
  // The digits are taken in before they are counted: the whole number of
  // more than 18 wraps around, and is refused.
  std::uint64_t whole = 0;
  const char* const first = at;
  for (; at != end && *at >= '0' && *at <= '9'; ++at) {
    whole = whole * 10 + static_cast<std::uint64_t>(*at - '0');
  }
  form.whole_digits = static_cast<std::size_t>(at - first);
  std::size_t after_point = 0;
  if (at != end && *at == '.') {
    form.point = true;
    const char* const point = ++at;
    for (; at != end && *at >= '0' && *at <= '9'; ++at) {
      whole = whole * 10 + static_cast<std::uint64_t>(*at - '0');
    }
    after_point = static_cast<std::size_t>(at - point);
  }
  const std::size_t digits = form.whole_digits + after_point;
  if (at != end || digits == 0 || digits > 18 ||
      whole > (std::uint64_t{1} << 53) || after_point >= std::size(powers)) {
    return std::nullopt;
  }
  form.digits = whole;
  form.after_point = after_point;
  form.first = *first;
  form.last = end[-1];
  const double value = static_cast<double>(whole) / powers[after_point];
  return negative ? -value : value;
}

inline std::optional<double> plain_decimal(std::string_view text) {
  PlainForm form;
  return plain_decimal(text, form);
}

// The value of a text NUMBER or NUMBERUNIT, with no blank between them,
// blanks around the whole ignored, in the quantity's model unit. NUMBER is
// the programs' decimal form (20, -2.5, .5, 29e6); a bare number is in
// `bare_unit`, the quantity's model unit unless given. A unit never begins
// with e or E, so an e after the digits always starts an exponent: 2e3kN
// is 2000 kN.
std::variant<double, UnitError> parse_value(std::string_view text,
                                            Quantity quantity);
std::variant<double, UnitError> parse_value(std::string_view text,
                                            Quantity quantity,
                                            const Unit& bare_unit);

// The unit written after the number of a value ("kN" of "40kN"), empty for
// a bare number and for a text that does not begin with a number.
std::string_view unit_spelling_of(std::string_view text);

// A unit alone, as a CSV header gives a column's unit once (L[m]); blanks
// around it are ignored.
std::variant<const Unit*, UnitError> parse_unit(std::string_view spelling,
                                                Quantity quantity);

// The message for a refused value of the input `name`, quoting the text as
// the error holds it: "'kN/m' is a force per length; P is a force: N, kN,
// kip, lb" or "'furlong' is not a unit of length: m, mm, cm, ft, in". A face
// writes "input P: " before it.
std::string explain(const UnitError& error, Quantity quantity,
                    std::string_view name);

}  // namespace beamcalc
