#include "model/units.h"

#include <array>
#include <cassert>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <limits>
#include <optional>
#include <system_error>

namespace beamcalc {

namespace {

// A size as an exact fraction, so that every factor between two units is
// worked out without rounding and rounded once, to the double nearest it:
// a chain of double operations leaves a fifth of the factors one unit in
// the last place off, 12.000000000000002 inches in a foot among them.
__extension__ typedef unsigned __int128 Wide;

struct Ratio {
  Wide num;
  Wide den;
};

constexpr Wide gcd(Wide a, Wide b) {
  while (b != 0) {
    const Wide rest = a % b;
    a = b;
    b = rest;
  }
  return a;
}

// Evaluated while compiling only: a product too wide fails the build.
constexpr Wide times(Wide a, Wide b) {
  if (a != 0 && b > ~Wide{0} / a) throw "a size too wide for its fraction";
  return a * b;
}

constexpr Ratio operator*(Ratio a, Ratio b) {
  const Wide g1 = gcd(a.num, b.den);
  const Wide g2 = gcd(b.num, a.den);
  return {times(a.num / g1, b.num / g2), times(a.den / g2, b.den / g1)};
}

constexpr Ratio operator/(Ratio a, Ratio b) { return a * Ratio{b.den, b.num}; }

// The double nearest the fraction, ties to even, as the conversion of a
// 64-bit integer rounds: the quotient is carried to 64 bits by long
// division, more than a double's 53 and its rounding bit, and what is left
// over is kept in its lowest bit so that an exact half is told from a
// little more.
constexpr double nearest_double(Ratio x) {
  if (x.den >> 127 != 0) throw "a denominator too wide to divide by";
  if (x.num == 0) return 0.0;
  Wide q = x.num / x.den;
  Wide rest = x.num % x.den;
  int exponent = 0;
  bool inexact = false;
  while (q >> 64 != 0) {
    inexact = inexact || (q & 1) != 0;
    q >>= 1;
    ++exponent;
  }
  while (q >> 63 == 0) {
    q <<= 1;
    rest <<= 1;
    --exponent;
    if (rest >= x.den) {
      rest -= x.den;
      q |= 1;
    }
  }
  inexact = inexact || rest != 0;
  double value =
      static_cast<double>(static_cast<std::uint64_t>(q) | (inexact ? 1u : 0u));
  for (; exponent > 0; --exponent) value *= 2.0;
  for (; exponent < 0; ++exponent) value *= 0.5;
  return value;
}

// The exact definitions every size comes from, in the SI unit of its
// dimension: the international foot and inch are exact decimals of the
// metre; the pound-force is the avoirdupois pound, 0.45359237 kg, under
// standard gravity, 9.80665 m/s^2, a product of exactly 4.4482216152605 N.
constexpr Ratio one{1, 1};
constexpr Ratio kilo{1000, 1};
constexpr Ratio mega{1'000'000, 1};
constexpr Ratio giga{1'000'000'000, 1};
constexpr Ratio centi{1, 100};
constexpr Ratio milli{1, 1000};
constexpr Ratio metre = one;
constexpr Ratio newton = one;
constexpr Ratio radian = one;
constexpr Ratio foot{3048, 10'000};
constexpr Ratio inch{254, 10'000};
constexpr Ratio pound_force{44'482'216'152'605, 10'000'000'000'000};
constexpr Ratio kip = kilo * pound_force;
constexpr Ratio mm = milli * metre;
constexpr Ratio cm = centi * metre;
constexpr Ratio kilonewton = kilo * newton;
constexpr Ratio newton_metre = newton * metre;
constexpr Ratio kilonewton_metre = kilonewton * metre;
constexpr Ratio kip_foot = kip * foot;
constexpr Ratio kip_inch = kip * inch;
constexpr Ratio pound_foot = pound_force * foot;
constexpr Ratio pascal = newton / (metre * metre);
constexpr Ratio kilopascal = kilo * pascal;
constexpr Ratio megapascal = mega * pascal;
constexpr Ratio gigapascal = giga * pascal;
constexpr Ratio psi = pound_force / (inch * inch);
constexpr Ratio ksi = kilo * psi;
constexpr Ratio milliradian = milli * radian;

constexpr Ratio fourth_power(Ratio x) { return x * x * x * x; }

using D = Dimension;

struct Definition {
  std::string_view spelling;
  Dimension dimension;
  Ratio size;
};

constexpr Definition definitions[] = {
    {"m", D::length, metre},
    {"mm", D::length, mm},
    {"cm", D::length, cm},
    {"ft", D::length, foot},
    {"feet", D::length, foot},
    {"in", D::length, inch},
    {"inches", D::length, inch},

    {"N", D::force, newton},
    {"kN", D::force, kilonewton},
    {"kip", D::force, kip},
    {"kips", D::force, kip},
    {"lb", D::force, pound_force},
    {"lbf", D::force, pound_force},

    {"N/m", D::force_per_length, newton / metre},
    {"kN/m", D::force_per_length, kilonewton / metre},
    {"N/mm", D::force_per_length, newton / mm},
    {"kN/mm", D::force_per_length, kilonewton / mm},
    {"kip/ft", D::force_per_length, kip / foot},
    {"kips/ft", D::force_per_length, kip / foot},
    {"kips/lin.ft", D::force_per_length, kip / foot},
    {"klf", D::force_per_length, kip / foot},
    {"lb/ft", D::force_per_length, pound_force / foot},
    {"plf", D::force_per_length, pound_force / foot},
    {"kip/in", D::force_per_length, kip / inch},
    {"kips/in", D::force_per_length, kip / inch},
    {"lb/in", D::force_per_length, pound_force / inch},

    {"N-m", D::moment, newton_metre},
    {"N.m", D::moment, newton_metre},
    {"Nm", D::moment, newton_metre},
    {"kN-m", D::moment, kilonewton_metre},
    {"kN.m", D::moment, kilonewton_metre},
    {"kNm", D::moment, kilonewton_metre},
    {"kip-ft", D::moment, kip_foot},
    {"ft-kip", D::moment, kip_foot},
    {"ft-kips", D::moment, kip_foot},
    {"k-ft", D::moment, kip_foot},
    {"kip-in", D::moment, kip_inch},
    {"lb-ft", D::moment, pound_foot},

    {"Pa", D::stress, pascal},
    {"kPa", D::stress, kilopascal},
    {"MPa", D::stress, megapascal},
    {"GPa", D::stress, gigapascal},
    {"N/mm2", D::stress, newton / (mm * mm)},
    {"N/mm^2", D::stress, newton / (mm * mm)},
    {"psi", D::stress, psi},
    {"ksi", D::stress, ksi},

    {"mm4", D::second_moment, fourth_power(mm)},
    {"mm^4", D::second_moment, fourth_power(mm)},
    {"cm4", D::second_moment, fourth_power(cm)},
    {"cm^4", D::second_moment, fourth_power(cm)},
    {"m4", D::second_moment, fourth_power(metre)},
    {"m^4", D::second_moment, fourth_power(metre)},
    {"in4", D::second_moment, fourth_power(inch)},
    {"in^4", D::second_moment, fourth_power(inch)},

    {"rad", D::angle, radian},
    {"mrad", D::angle, milliradian},

    // A rotational stiffness is a moment per radian: the moments'
    // spellings followed by /rad.
    {"N-m/rad", D::moment_per_angle, newton_metre / radian},
    {"N.m/rad", D::moment_per_angle, newton_metre / radian},
    {"Nm/rad", D::moment_per_angle, newton_metre / radian},
    {"kN-m/rad", D::moment_per_angle, kilonewton_metre / radian},
    {"kN.m/rad", D::moment_per_angle, kilonewton_metre / radian},
    {"kNm/rad", D::moment_per_angle, kilonewton_metre / radian},
    {"kip-ft/rad", D::moment_per_angle, kip_foot / radian},
    {"ft-kip/rad", D::moment_per_angle, kip_foot / radian},
    {"ft-kips/rad", D::moment_per_angle, kip_foot / radian},
    {"k-ft/rad", D::moment_per_angle, kip_foot / radian},
    {"kip-in/rad", D::moment_per_angle, kip_inch / radian},
    {"lb-ft/rad", D::moment_per_angle, pound_foot / radian},
};

constexpr std::size_t unit_count = std::size(definitions);

// The place in the table of the unit of that spelling; evaluated while
// compiling, so that a misspelt unit below fails the build.
consteval std::size_t unit_named(std::string_view spelling) {
  for (std::size_t i = 0; i < unit_count; ++i) {
    if (definitions[i].spelling == spelling) return i;
  }
  throw "no unit of that spelling";
}

struct QuantityInfo {
  Quantity quantity;
  Dimension dimension;
  std::string_view name;
  std::string_view unit_noun;
  std::string_view main_units;
  std::size_t model;  // places in the table of units
  std::size_t si;     // the US output unit is the model unit
};

using Q = Quantity;

constexpr QuantityInfo quantity_table[] = {
    {Q::length, D::length, "a length", "length", "m, mm, cm, ft, in",
     unit_named("ft"), unit_named("m")},
    {Q::position, D::length, "a position along the beam", "length",
     "m, mm, cm, ft, in", unit_named("ft"), unit_named("m")},
    {Q::force, D::force, "a force", "force", "N, kN, kip, lb",
     unit_named("kips"), unit_named("kN")},
    {Q::force_per_length, D::force_per_length, "a force per length",
     "force per length", "N/m, kN/m, kip/ft, lb/ft", unit_named("kips/ft"),
     unit_named("kN/m")},
    {Q::moment, D::moment, "a moment", "moment", "N-m, kN-m, kip-ft, kip-in",
     unit_named("ft-kips"), unit_named("kN-m")},
    {Q::modulus, D::stress, "a modulus", "modulus", "Pa, MPa, GPa, psi, ksi",
     unit_named("psi"), unit_named("MPa")},
    {Q::second_moment, D::second_moment, "a second moment of area",
     "second moment of area", "mm4, cm4, m4, in4", unit_named("in^4"),
     unit_named("mm^4")},
    {Q::deflection, D::length, "a deflection", "length", "mm, cm, m, in, ft",
     unit_named("in"), unit_named("mm")},
    {Q::slope, D::angle, "a slope", "angle", "rad, mrad", unit_named("rad"),
     unit_named("rad")},
    {Q::stiffness, D::force_per_length, "a stiffness", "stiffness",
     "kN/mm, kN/m, kip/in, lb/in", unit_named("kips/in"), unit_named("kN/mm")},
    {Q::rotational_stiffness, D::moment_per_angle, "a rotational stiffness",
     "rotational stiffness", "kN-m/rad, N-m/rad, kip-ft/rad, kip-in/rad",
     unit_named("ft-kips/rad"), unit_named("kN-m/rad")},
    {Q::rotation, D::angle, "a rotation", "angle", "rad, mrad",
     unit_named("rad"), unit_named("rad")},
};

consteval bool in_order_of_quantity() {
  for (std::size_t i = 0; i < std::size(quantity_table); ++i) {
    if (quantity_table[i].quantity != static_cast<Quantity>(i)) return false;
    const QuantityInfo& q = quantity_table[i];
    if (definitions[q.model].dimension != q.dimension ||
        definitions[q.si].dimension != q.dimension) {
      return false;
    }
  }
  return true;
}
static_assert(in_order_of_quantity(),
              "one line for each quantity in order, its units of its "
              "dimension");

static_assert(std::size(quantity_table) == quantity_count);

// Each unit with how many model units of each quantity it is, worked out
// while compiling.
constexpr std::array<Unit, unit_count> unit_table = [] {
  std::array<Unit, unit_count> units{};
  for (std::size_t u = 0; u < unit_count; ++u) {
    units[u].spelling = definitions[u].spelling;
    units[u].dimension = definitions[u].dimension;
    for (std::size_t q = 0; q < quantity_count; ++q) {
      const Definition& model = definitions[quantity_table[q].model];
      units[u].model_per_unit[q] =
          definitions[u].dimension == model.dimension
              ? nearest_double(definitions[u].size / model.size)
              : std::numeric_limits<double>::quiet_NaN();
    }
  }
  return units;
}();

const QuantityInfo& info(Quantity quantity) {
  return quantity_table[static_cast<std::size_t>(quantity)];
}

bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

bool is_digit(char c) { return c >= '0' && c <= '9'; }

bool is_letter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

std::string_view trimmed(std::string_view text) {
  while (!text.empty() && is_blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && is_blank(text.back())) text.remove_suffix(1);
  return text;
}

std::size_t digits_at(std::string_view text, std::size_t pos) {
  std::size_t end = pos;
  while (end < text.size() && is_digit(text[end])) ++end;
  return end - pos;
}

// The length of the number the text begins with, or 0 when it begins with
// none. A number is the programs' decimal form: an optional sign, digits
// with an optional point (or a point and digits) and an optional exponent;
// so words, hexadecimal, "inf" and "nan" are never numbers. An e or E after
// the digits starts the exponent, and an exponent without digits makes the
// whole text no number, as "1e" is none without a unit.
std::size_t number_length(std::string_view text) {
  std::size_t pos = 0;
  if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) ++pos;
  std::size_t mantissa_digits = digits_at(text, pos);
  pos += mantissa_digits;
  if (pos < text.size() && text[pos] == '.') {
    ++pos;
    std::size_t fraction_digits = digits_at(text, pos);
    pos += fraction_digits;
    mantissa_digits += fraction_digits;
  }
  if (mantissa_digits == 0) return 0;
  if (pos < text.size() && (text[pos] == 'e' || text[pos] == 'E')) {
    ++pos;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) ++pos;
    std::size_t exponent_digits = digits_at(text, pos);
    if (exponent_digits == 0) return 0;
    pos += exponent_digits;
  }
  return pos;
}

const Unit* find_unit(std::string_view spelling) {
  for (const Unit& unit : unit_table) {
    if (unit.spelling == spelling) return &unit;
  }
  return nullptr;
}

UnitError refusal(UnitError::Kind kind, std::string_view text,
                  Dimension dimension = Dimension::length) {
  return UnitError{kind, std::string(text), dimension};
}

}  // namespace

std::span<const Unit> all_units() { return unit_table; }

Dimension dimension_of(Quantity quantity) { return info(quantity).dimension; }

std::string_view quantity_name(Quantity quantity) {
  return info(quantity).name;
}

std::string_view dimension_name(Dimension dimension) {
  switch (dimension) {
    case Dimension::length:
      return "a length";
    case Dimension::force:
      return "a force";
    case Dimension::force_per_length:
      return "a force per length";
    case Dimension::moment:
      return "a moment";
    case Dimension::stress:
      return "a modulus";
    case Dimension::second_moment:
      return "a second moment of area";
    case Dimension::angle:
      return "an angle";
    case Dimension::moment_per_angle:
      return "a rotational stiffness";
  }
  return "a unit";
}

std::string_view unit_noun(Quantity quantity) {
  return info(quantity).unit_noun;
}

std::string_view main_units(Quantity quantity) {
  return info(quantity).main_units;
}

const Unit& model_unit(Quantity quantity) {
  return unit_table[info(quantity).model];
}

bool accepts(Quantity quantity, const Unit& unit) {
  return unit.dimension == dimension_of(quantity);
}

double model_per_unit(const Unit& unit, Quantity quantity) {
  assert(accepts(quantity, unit));
  return unit.model_per_unit[static_cast<std::size_t>(quantity)];
}

double to_model(double value, const Unit& unit, Quantity quantity) {
  return value * model_per_unit(unit, quantity);
}

// Dividing by the factor that brought a value in, rather than multiplying
// by its reciprocal, takes a value given in a unit back to what was given.
double from_model(double model_value, const Unit& unit, Quantity quantity) {
  return model_value / model_per_unit(unit, quantity);
}

const Unit& output_unit(Quantity quantity, UnitSystem system) {
  const QuantityInfo& q = info(quantity);
  return unit_table[system == UnitSystem::us ? q.model : q.si];
}

double to_output(Quantity quantity, UnitSystem system, double model_value) {
  return from_model(model_value, output_unit(quantity, system), quantity);
}

std::variant<double, UnitError> parse_value(std::string_view text,
                                            Quantity quantity) {
  return parse_value(text, quantity, model_unit(quantity));
}

std::variant<double, UnitError> parse_value(std::string_view text,
                                            Quantity quantity,
                                            const Unit& bare_unit) {
  assert(accepts(quantity, bare_unit));
  const std::string_view value_text = trimmed(text);
  if (const std::optional<double> plain = plain_decimal(value_text)) {
    const double model_value = to_model(*plain, bare_unit, quantity);
    if (!std::isfinite(model_value) || (model_value == 0.0 && *plain != 0.0)) {
      return refusal(UnitError::Kind::out_of_range, value_text);
    }
    return model_value;
  }
  const std::size_t length = number_length(value_text);
  const std::string_view spelling = value_text.substr(length);
  // What follows the number is a unit only if it begins with a letter, as
  // every unit does: "5 ft", "1,5" and "1.2.3" are no numbers with units.
  if (length == 0 || value_text.size() > max_value_length ||
      (!spelling.empty() && !is_letter(spelling.front()))) {
    return refusal(UnitError::Kind::not_a_number, value_text);
  }
  std::string_view number = value_text.substr(0, length);
  // from_chars takes no '+'.
  if (number.front() == '+') number.remove_prefix(1);
  double value = 0.0;
  auto [end, failed] =
      std::from_chars(number.data(), number.data() + number.size(), value,
                      std::chars_format::general);
  // The syntax has been checked, so only a number beyond double's range,
  // or too small to be told from zero, is refused here.
  if (failed != std::errc{} || end != number.data() + number.size()) {
    return refusal(UnitError::Kind::out_of_range, value_text);
  }
  const Unit* unit = &bare_unit;
  if (!spelling.empty()) {
    std::variant<const Unit*, UnitError> read = parse_unit(spelling, quantity);
    if (UnitError* refused = std::get_if<UnitError>(&read)) return *refused;
    unit = std::get<const Unit*>(read);
  }
  const double model_value = to_model(value, *unit, quantity);
  if (!std::isfinite(model_value) || (model_value == 0.0 && value != 0.0)) {
    return refusal(UnitError::Kind::out_of_range, value_text);
  }
  return model_value;
}

std::string_view unit_spelling_of(std::string_view text) {
  text = trimmed(text);
  const std::size_t length = number_length(text);
  if (length == 0) return {};
  return text.substr(length);
}

std::variant<const Unit*, UnitError> parse_unit(std::string_view spelling,
                                                Quantity quantity) {
  spelling = trimmed(spelling);
  const Unit* unit = find_unit(spelling);
  if (unit == nullptr) return refusal(UnitError::Kind::unknown_unit, spelling);
  if (!accepts(quantity, *unit)) {
    return refusal(UnitError::Kind::other_dimension, spelling, unit->dimension);
  }
  return unit;
}

std::string explain(const UnitError& error, Quantity quantity,
                    std::string_view name) {
  const std::string quoted = "'" + error.text + "'";
  switch (error.kind) {
    case UnitError::Kind::not_a_number:
      return quoted + " is not a number";
    case UnitError::Kind::out_of_range:
      return quoted + " is out of range";
    case UnitError::Kind::unknown_unit:
      return quoted + " is not a unit of " + std::string(unit_noun(quantity)) +
             ": " + std::string(main_units(quantity));
    case UnitError::Kind::other_dimension:
      return quoted + " is " + std::string(dimension_name(error.dimension)) +
             "; " + std::string(name) + " is " +
             std::string(quantity_name(quantity)) + ": " +
             std::string(main_units(quantity));
  }
  return quoted;
}

}  // namespace beamcalc
