#include "model/units.h"

#include <gtest/gtest.h>

#include <bit>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "faces/console.h"

namespace {

using beamcalc::Dimension;
using beamcalc::Quantity;
using beamcalc::Unit;
using beamcalc::UnitError;
using beamcalc::UnitSystem;
using Kind = beamcalc::UnitError::Kind;

constexpr Quantity every_quantity[] = {
    Quantity::length,
    Quantity::position,
    Quantity::force,
    Quantity::force_per_length,
    Quantity::moment,
    Quantity::modulus,
    Quantity::second_moment,
    Quantity::deflection,
    Quantity::slope,
    Quantity::stiffness,
    Quantity::rotational_stiffness,
    Quantity::rotation,
};

// How many doubles lie between a and b, both finite and of one sign.
std::uint64_t ulps(double a, double b) {
  const auto ia = std::bit_cast<std::int64_t>(a);
  const auto ib = std::bit_cast<std::int64_t>(b);
  return ia > ib ? static_cast<std::uint64_t>(ia - ib)
                 : static_cast<std::uint64_t>(ib - ia);
}

const Unit* unit(std::string_view spelling) {
  for (const Unit& u : beamcalc::all_units()) {
    if (u.spelling == spelling) return &u;
  }
  return nullptr;
}

// The value a text gives, if it gives one.
std::optional<double> value(std::string_view text, Quantity quantity) {
  auto read = beamcalc::parse_value(text, quantity);
  if (const double* v = std::get_if<double>(&read)) return *v;
  return std::nullopt;
}

// Why a text gives no value.
UnitError refusal(std::string_view text, Quantity quantity) {
  auto read = beamcalc::parse_value(text, quantity);
  if (const UnitError* e = std::get_if<UnitError>(&read)) return *e;
  ADD_FAILURE() << "'" << text << "' is read as " << std::get<double>(read);
  return {};
}

// Every spelling that values may be given in, with what it measures: the
// usual spellings of each dimension and those the programs write in their
// own lines (feet, inches, kips, kips/ft, kips/lin.ft, ft-kips, psi, in^4),
// so that a printed value can be typed back.
TEST(Units, EverySpellingIsKnownWithItsDimension) {
  const struct {
    const char* spelling;
    Dimension dimension;
  } spellings[] = {
      {"m", Dimension::length},
      {"mm", Dimension::length},
      {"cm", Dimension::length},
      {"ft", Dimension::length},
      {"in", Dimension::length},
      {"feet", Dimension::length},
      {"inches", Dimension::length},
      {"N", Dimension::force},
      {"kN", Dimension::force},
      {"kip", Dimension::force},
      {"kips", Dimension::force},
      {"lb", Dimension::force},
      {"lbf", Dimension::force},
      {"N/m", Dimension::force_per_length},
      {"kN/m", Dimension::force_per_length},
      {"N/mm", Dimension::force_per_length},
      {"kip/ft", Dimension::force_per_length},
      {"klf", Dimension::force_per_length},
      {"lb/ft", Dimension::force_per_length},
      {"plf", Dimension::force_per_length},
      {"kips/ft", Dimension::force_per_length},
      {"kips/lin.ft", Dimension::force_per_length},
      {"kip/in", Dimension::force_per_length},
      {"kips/in", Dimension::force_per_length},
      {"lb/in", Dimension::force_per_length},
      {"kN/mm", Dimension::force_per_length},
      {"N-m", Dimension::moment},
      {"N.m", Dimension::moment},
      {"Nm", Dimension::moment},
      {"kN-m", Dimension::moment},
      {"kN.m", Dimension::moment},
      {"kNm", Dimension::moment},
      {"kip-ft", Dimension::moment},
      {"ft-kip", Dimension::moment},
      {"ft-kips", Dimension::moment},
      {"k-ft", Dimension::moment},
      {"kip-in", Dimension::moment},
      {"lb-ft", Dimension::moment},
      {"Pa", Dimension::stress},
      {"kPa", Dimension::stress},
      {"MPa", Dimension::stress},
      {"GPa", Dimension::stress},
      {"N/mm2", Dimension::stress},
      {"N/mm^2", Dimension::stress},
      {"psi", Dimension::stress},
      {"ksi", Dimension::stress},
      {"mm4", Dimension::second_moment},
      {"mm^4", Dimension::second_moment},
      {"cm4", Dimension::second_moment},
      {"cm^4", Dimension::second_moment},
      {"m4", Dimension::second_moment},
      {"m^4", Dimension::second_moment},
      {"in4", Dimension::second_moment},
      {"in^4", Dimension::second_moment},
      {"rad", Dimension::angle},
      {"mrad", Dimension::angle},
      {"kip-ft/rad", Dimension::moment_per_angle},
      {"kip-in/rad", Dimension::moment_per_angle},
      {"kN-m/rad", Dimension::moment_per_angle},
      {"N-m/rad", Dimension::moment_per_angle},
      {"N.m/rad", Dimension::moment_per_angle},
      {"Nm/rad", Dimension::moment_per_angle},
      {"kN.m/rad", Dimension::moment_per_angle},
      {"kNm/rad", Dimension::moment_per_angle},
      {"ft-kip/rad", Dimension::moment_per_angle},
      {"ft-kips/rad", Dimension::moment_per_angle},
      {"k-ft/rad", Dimension::moment_per_angle},
      {"lb-ft/rad", Dimension::moment_per_angle},
  };
  for (const auto& s : spellings) {
    const Unit* u = unit(s.spelling);
    ASSERT_NE(u, nullptr) << s.spelling;
    EXPECT_EQ(u->dimension, s.dimension) << s.spelling;
  }
}

// A unit follows its number with nothing between, so it must not be read
// as part of the number (no e or E first: 2e3kN), nor need quoting in a
// shell; and one spelling is one unit.
TEST(Units, SpellingsAreUniqueAndSafeAfterANumber) {
  std::set<std::string_view> seen;
  for (const Unit& u : beamcalc::all_units()) {
    EXPECT_TRUE(seen.insert(u.spelling).second) << u.spelling << " twice";
    ASSERT_FALSE(u.spelling.empty());
    EXPECT_TRUE(std::isalpha(static_cast<unsigned char>(u.spelling[0])))
        << u.spelling;
    EXPECT_NE(u.spelling[0], 'e') << u.spelling;
    EXPECT_NE(u.spelling[0], 'E') << u.spelling;
    for (char c : u.spelling) {
      EXPECT_TRUE(std::isalnum(static_cast<unsigned char>(c)) || c == '/' ||
                  c == '-' || c == '.' || c == '^')
          << u.spelling;
    }
  }
}

// The model unit of each quantity, which the case formulas and the general
// solution compute in, and the units results are written in.
TEST(Units, ModelAndOutputUnits) {
  const struct {
    Quantity quantity;
    const char* model;
    const char* si;
  } cases[] = {
      {Quantity::length, "ft", "m"},
      {Quantity::position, "ft", "m"},
      {Quantity::force, "kips", "kN"},
      {Quantity::force_per_length, "kips/ft", "kN/m"},
      {Quantity::moment, "ft-kips", "kN-m"},
      {Quantity::modulus, "psi", "MPa"},
      {Quantity::second_moment, "in^4", "mm^4"},
      {Quantity::deflection, "in", "mm"},
      {Quantity::slope, "rad", "rad"},
      {Quantity::stiffness, "kips/in", "kN/mm"},
      {Quantity::rotational_stiffness, "ft-kips/rad", "kN-m/rad"},
      {Quantity::rotation, "rad", "rad"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(beamcalc::quantity_name(c.quantity));
    EXPECT_EQ(beamcalc::model_unit(c.quantity).spelling, c.model);
    EXPECT_EQ(beamcalc::output_unit(c.quantity, UnitSystem::us).spelling,
              c.model);
    EXPECT_EQ(beamcalc::output_unit(c.quantity, UnitSystem::si).spelling, c.si);
    EXPECT_EQ(
        beamcalc::model_per_unit(beamcalc::model_unit(c.quantity), c.quantity),
        1.0);
  }
}

// The spellings a message lists for a quantity are units it accepts.
TEST(Units, MainUnitsAreAcceptedByTheirQuantity) {
  for (Quantity q : every_quantity) {
    std::string_view list = beamcalc::main_units(q);
    ASSERT_FALSE(list.empty());
    while (!list.empty()) {
      const std::size_t comma = list.find(", ");
      const std::string_view spelling = list.substr(0, comma);
      const Unit* u = unit(spelling);
      ASSERT_NE(u, nullptr) << spelling;
      EXPECT_TRUE(beamcalc::accepts(q, *u))
          << spelling << " for " << beamcalc::quantity_name(q);
      list = comma == std::string_view::npos ? "" : list.substr(comma + 2);
    }
  }
}

// GNU units' spelling of each unit of the table, so that its factors are
// held against an independent definition.
const std::map<std::string_view, const char*>& gnu_spellings() {
  static const std::map<std::string_view, const char*> spellings = {
      {"m", "m"},
      {"mm", "mm"},
      {"cm", "cm"},
      {"ft", "ft"},
      {"feet", "ft"},
      {"in", "inch"},
      {"inches", "inch"},
      {"N", "N"},
      {"kN", "kN"},
      {"kip", "kip"},
      {"kips", "kip"},
      {"lb", "lbf"},
      {"lbf", "lbf"},
      {"N/m", "N/m"},
      {"kN/m", "kN/m"},
      {"N/mm", "N/mm"},
      {"kN/mm", "kN/mm"},
      {"kip/ft", "kip/ft"},
      {"kips/ft", "kip/ft"},
      {"kips/lin.ft", "kip/ft"},
      {"klf", "kip/ft"},
      {"lb/ft", "lbf/ft"},
      {"plf", "lbf/ft"},
      {"kip/in", "kip/inch"},
      {"kips/in", "kip/inch"},
      {"lb/in", "lbf/inch"},
      {"N-m", "N*m"},
      {"N.m", "N*m"},
      {"Nm", "N*m"},
      {"kN-m", "kN*m"},
      {"kN.m", "kN*m"},
      {"kNm", "kN*m"},
      {"kip-ft", "kip*ft"},
      {"ft-kip", "kip*ft"},
      {"ft-kips", "kip*ft"},
      {"k-ft", "kip*ft"},
      {"kip-in", "kip*inch"},
      {"lb-ft", "lbf*ft"},
      {"Pa", "Pa"},
      {"kPa", "kPa"},
      {"MPa", "MPa"},
      {"GPa", "GPa"},
      {"N/mm2", "N/mm^2"},
      {"N/mm^2", "N/mm^2"},
      {"psi", "psi"},
      {"ksi", "ksi"},
      {"mm4", "mm^4"},
      {"mm^4", "mm^4"},
      {"cm4", "cm^4"},
      {"cm^4", "cm^4"},
      {"m4", "m^4"},
      {"m^4", "m^4"},
      {"in4", "inch^4"},
      {"in^4", "inch^4"},
      {"rad", "radian"},
      {"mrad", "milliradian"},
      {"N-m/rad", "N*m/radian"},
      {"N.m/rad", "N*m/radian"},
      {"Nm/rad", "N*m/radian"},
      {"kN-m/rad", "kN*m/radian"},
      {"kN.m/rad", "kN*m/radian"},
      {"kNm/rad", "kN*m/radian"},
      {"kip-ft/rad", "kip*ft/radian"},
      {"ft-kip/rad", "kip*ft/radian"},
      {"ft-kips/rad", "kip*ft/radian"},
      {"k-ft/rad", "kip*ft/radian"},
      {"kip-in/rad", "kip*inch/radian"},
      {"lb-ft/rad", "lbf*ft/radian"},
  };
  return spellings;
}

// GNU units' value of one `have` in `want`, to its 15 digits, read with
// its standard definitions only (-f '') and no locale's decimal comma.
std::optional<double> gnu_units(const std::string& have,
                                const std::string& want) {
  const std::string command = "LC_ALL=C units -f '' -t -d 15 '1 " + have +
                              "' '" + want + "' 2>/dev/null";
  std::FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return std::nullopt;
  char line[128] = {};
  const bool got = std::fgets(line, sizeof line, pipe) != nullptr;
  const int status = pclose(pipe);
  if (!got || status != 0) return std::nullopt;
  char* end = nullptr;
  const double value = std::strtod(line, &end);
  if (end == line || (*end != '\n' && *end != '\0')) return std::nullopt;
  return value;
}

TEST(Units, EveryFactorAgreesWithGnuUnits) {
  if (std::system("units -f '' -t 1 1 >/dev/null 2>&1") != 0) {
    GTEST_SKIP() << "GNU units is not installed: the factors are not held "
                    "against it";
  }
  for (Quantity q : every_quantity) {
    const char* model = gnu_spellings().at(beamcalc::model_unit(q).spelling);
    for (const Unit& u : beamcalc::all_units()) {
      if (!beamcalc::accepts(q, u)) continue;
      SCOPED_TRACE(std::string(u.spelling) + " as " +
                   std::string(beamcalc::quantity_name(q)));
      auto spelling = gnu_spellings().find(u.spelling);
      ASSERT_NE(spelling, gnu_spellings().end()) << "no GNU units spelling";
      const std::optional<double> expected = gnu_units(spelling->second, model);
      ASSERT_TRUE(expected.has_value())
          << "units '1 " << spelling->second << "' '" << model << "' fails";
      EXPECT_NEAR(beamcalc::model_per_unit(u, q), *expected, 1e-12 * *expected);
    }
  }
}

// Values of the textbooks and of the exact definitions, each worked out in
// exact fractions from the definitions and rounded once: a result in SI
// units, from its value in the model unit.
TEST(Units, TextbookValuesInSiUnits) {
  const struct {
    Quantity quantity;
    double model_value;
    double in_si;
  } cases[] = {
      {Quantity::length, 1.0, 0.3048},
      {Quantity::position, 10.0, 3.048},
      {Quantity::deflection, 1.0, 25.4},
      {Quantity::force, 1.0, 4.4482216152605},
      {Quantity::force_per_length, 1.0, 14.593902937206364},
      {Quantity::moment, 1.0, 1.3558179483314004},
      {Quantity::modulus, 1000.0, 6.894757293168361},
      {Quantity::modulus, 29e6, 199947.96150188247},  // steel, 200 GPa
      {Quantity::second_moment, 1.0, 416231.4256},
      {Quantity::stiffness, 1.0, 0.17512683524647638},
      {Quantity::rotational_stiffness, 1.0, 1.3558179483314004},
      {Quantity::slope, 0.0125, 0.0125},
      {Quantity::rotation, -0.003, -0.003},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(beamcalc::quantity_name(c.quantity));
    const double si =
        beamcalc::to_output(c.quantity, UnitSystem::si, c.model_value);
    EXPECT_LE(ulps(si, c.in_si), 1u) << si << " for " << c.in_si;
    EXPECT_EQ(beamcalc::to_output(c.quantity, UnitSystem::us, c.model_value),
              c.model_value);
  }
}

// A value given in any unit comes back from the model unit as given; a unit
// of another dimension has no factor, so that a face that mixes them up
// computes nothing rather than a wrong number.
TEST(Units, RoundTripsThroughTheModelUnit) {
  const double values[] = {1.0,    0.1,  20.0,    -2.5,   29e6,  200e9,
                           8.36e7, 1e-3, 123.456, 0.3048, 1e300, 5e-300};
  for (Quantity q : every_quantity) {
    for (const Unit& u : beamcalc::all_units()) {
      if (!beamcalc::accepts(q, u)) {
        EXPECT_TRUE(std::isnan(u.model_per_unit[static_cast<std::size_t>(q)]))
            << u.spelling;
        continue;
      }
      for (double v : values) {
        const double back =
            beamcalc::from_model(beamcalc::to_model(v, u, q), u, q);
        EXPECT_LE(ulps(back, v), 1u)
            << v << " " << u.spelling << " comes back as " << back;
      }
    }
  }
}

// Values as they are typed, against their values in the model unit worked
// out in exact fractions and rounded once.
TEST(ParseValue, ReadsNumbersWithAndWithoutUnits) {
  const struct {
    const char* text;
    Quantity quantity;
    double model_value;
  } cases[] = {
      {"20", Quantity::length, 20.0},
      {"-2.5", Quantity::force, -2.5},
      {"29e6", Quantity::modulus, 29e6},
      {"+1E-3", Quantity::rotation, 0.001},
      {".5", Quantity::position, 0.5},
      {"1e39", Quantity::force, 1e39},  // a double, no longer a float
      {"  20ft \t\r", Quantity::length, 20.0},
      {"240in", Quantity::length, 20.0},
      {"6.096m", Quantity::length, 20.0},
      {"5.m", Quantity::length, 16.404199475065617},
      {"+1E-3m", Quantity::position, 0.0032808398950131233},
      {"1in", Quantity::length, 0.083333333333333329},
      {"3mm", Quantity::deflection, 0.11811023622047244},
      {"25.4mm", Quantity::deflection, 1.0},
      {"2e3kN", Quantity::force, 449.61788619942098},
      {"-4.4482216152605kN", Quantity::force, -1.0},
      {"1000lb", Quantity::force, 1.0},
      {"10kN/m", Quantity::force_per_length, 0.6852176585679175},
      {"2.5kip/in", Quantity::force_per_length, 30.0},
      {"2.5kip/in", Quantity::stiffness, 2.5},
      {"50kN/m", Quantity::stiffness, 0.28550735773663233},
      {"100kN/mm", Quantity::stiffness, 571.01471547326457},
      {"12kip-in", Quantity::moment, 1.0},
      {"1kN-m", Quantity::moment, 0.73756214927726538},
      {"250kNm/rad", Quantity::rotational_stiffness, 184.39053731931634},
      {"200GPa", Quantity::modulus, 29007547.546041843},
      {"345MPa", Quantity::modulus, 50038.019516922176},
      {"29000ksi", Quantity::modulus, 29e6},
      {"8.36e7mm4", Quantity::second_moment, 200.84980339841019},
      {"8.36e7mm^4", Quantity::second_moment, 200.84980339841019},
      {"5mrad", Quantity::slope, 0.005},
      {"-0kN", Quantity::force, -0.0},
  };
  for (const auto& c : cases) {
    const std::optional<double> read = value(c.text, c.quantity);
    ASSERT_TRUE(read.has_value()) << c.text;
    EXPECT_LE(ulps(*read, c.model_value), 1u)
        << c.text << " reads " << *read << " for " << c.model_value;
  }
}

// Where the definitions give a whole ratio, a value comes in exactly: a
// factor one unit in its last place off (12.000000000000002 inches in a
// foot) shows here.
TEST(ParseValue, WholeRatiosComeInExactly) {
  const struct {
    const char* text;
    Quantity quantity;
    double model_value;
  } cases[] = {
      {"1ksi", Quantity::modulus, 1000.0},
      {"29000ksi", Quantity::modulus, 29e6},
      {"1ft", Quantity::deflection, 12.0},
      {"3feet", Quantity::deflection, 36.0},
      {"12in", Quantity::length, 1.0},
      {"1kip/in", Quantity::force_per_length, 12.0},
      {"1kip/ft", Quantity::stiffness, 1.0 / 12.0},
      {"12kip-in", Quantity::moment, 1.0},
      {"24kip-in/rad", Quantity::rotational_stiffness, 2.0},
      {"1000lb", Quantity::force, 1.0},
      {"4000plf", Quantity::force_per_length, 4.0},
      {"1000mrad", Quantity::slope, 1.0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(value(c.text, c.quantity), c.model_value) << c.text;
  }
}

// One of each spelling, read as each quantity that accepts it, is the
// unit's factor; the unit alone, as a CSV header gives it, is the unit.
TEST(ParseValue, ReadsEverySpellingOfTheTable) {
  for (Quantity q : every_quantity) {
    for (const Unit& u : beamcalc::all_units()) {
      if (!beamcalc::accepts(q, u)) continue;
      const std::string text = "1" + std::string(u.spelling);
      EXPECT_EQ(value(text, q), beamcalc::model_per_unit(u, q)) << text;
      auto alone = beamcalc::parse_unit(u.spelling, q);
      ASSERT_TRUE(std::holds_alternative<const Unit*>(alone)) << u.spelling;
      EXPECT_EQ(std::get<const Unit*>(alone), &u);
    }
  }
}

// A bare number takes the unit a CSV header gives its column; a number
// with its own unit keeps it.
TEST(ParseValue, ABareNumberTakesTheGivenUnit) {
  const Unit& metre = *unit("m");
  EXPECT_LE(ulps(std::get<double>(
                     beamcalc::parse_value(" 6.096 ", Quantity::length, metre)),
                 20.0),
            1u);
  EXPECT_EQ(
      std::get<double>(beamcalc::parse_value("20ft", Quantity::length, metre)),
      20.0);
  auto header = beamcalc::parse_unit(" m ", Quantity::position);
  ASSERT_TRUE(std::holds_alternative<const Unit*>(header));
  EXPECT_EQ(std::get<const Unit*>(header), &metre);
}

// Every refusal and the message a face writes after "input P: ".
TEST(ParseValue, RefusalsAndTheirMessages) {
  const std::string too_long = "1" + std::string(255, '0') + "m";
  const struct {
    std::string text;
    Quantity quantity;
    UnitError error;
    const char* message;
  } cases[] = {
      {"5kN/m",
       Quantity::force,
       {Kind::other_dimension, "kN/m", Dimension::force_per_length},
       "'kN/m' is a force per length; P is a force: N, kN, kip, lb"},
      {"3rad",
       Quantity::length,
       {Kind::other_dimension, "rad", Dimension::angle},
       "'rad' is an angle; P is a length: m, mm, cm, ft, in"},
      {"2kN",
       Quantity::stiffness,
       {Kind::other_dimension, "kN", Dimension::force},
       "'kN' is a force; P is a stiffness: kN/mm, kN/m, kip/in, lb/in"},
      {"10kN-m",
       Quantity::rotational_stiffness,
       {Kind::other_dimension, "kN-m", Dimension::moment},
       "'kN-m' is a moment; P is a rotational stiffness: kN-m/rad, N-m/rad, "
       "kip-ft/rad, kip-in/rad"},
      {"10kN-m/rad",
       Quantity::moment,
       {Kind::other_dimension, "kN-m/rad", Dimension::moment_per_angle},
       "'kN-m/rad' is a rotational stiffness; P is a moment: N-m, kN-m, "
       "kip-ft, kip-in"},
      {"29e6psi",
       Quantity::second_moment,
       {Kind::other_dimension, "psi", Dimension::stress},
       "'psi' is a modulus; P is a second moment of area: mm4, cm4, m4, in4"},
      {"5in4",
       Quantity::modulus,
       {Kind::other_dimension, "in4", Dimension::second_moment},
       "'in4' is a second moment of area; P is a modulus: Pa, MPa, GPa, psi, "
       "ksi"},
      {"2mm",
       Quantity::slope,
       {Kind::other_dimension, "mm", Dimension::length},
       "'mm' is a length; P is a slope: rad, mrad"},
      {"4kips",
       Quantity::position,
       {Kind::other_dimension, "kips", Dimension::force},
       "'kips' is a force; P is a position along the beam: m, mm, cm, ft, in"},
      {"20furlong",
       Quantity::length,
       {Kind::unknown_unit, "furlong"},
       "'furlong' is not a unit of length: m, mm, cm, ft, in"},
      // The case of letters is the unit's: M is no metre, KN no kilonewton.
      {"20M",
       Quantity::length,
       {Kind::unknown_unit, "M"},
       "'M' is not a unit of length: m, mm, cm, ft, in"},
      {"5KN",
       Quantity::force,
       {Kind::unknown_unit, "KN"},
       "'KN' is not a unit of force: N, kN, kip, lb"},
      {"5kn/mm",
       Quantity::stiffness,
       {Kind::unknown_unit, "kn/mm"},
       "'kn/mm' is not a unit of stiffness: kN/mm, kN/m, kip/in, lb/in"},
      {"1deg",
       Quantity::rotation,
       {Kind::unknown_unit, "deg"},
       "'deg' is not a unit of angle: rad, mrad"},
      {"0x10",
       Quantity::length,
       {Kind::unknown_unit, "x10"},
       "'x10' is not a unit of length: m, mm, cm, ft, in"},
      {"5ft 6in",
       Quantity::length,
       {Kind::unknown_unit, "ft 6in"},
       "'ft 6in' is not a unit of length: m, mm, cm, ft, in"},
      {" 5 ft ",
       Quantity::length,
       {Kind::not_a_number, "5 ft"},
       "'5 ft' is not a number"},
      {"", Quantity::length, {Kind::not_a_number, ""}, "'' is not a number"},
      {"kN",
       Quantity::force,
       {Kind::not_a_number, "kN"},
       "'kN' is not a number"},
      // After the digits an e begins the exponent, never a unit.
      {"1ekN",
       Quantity::force,
       {Kind::not_a_number, "1ekN"},
       "'1ekN' is not a number"},
      {"2e+m",
       Quantity::length,
       {Kind::not_a_number, "2e+m"},
       "'2e+m' is not a number"},
      {"1.2.3m",
       Quantity::length,
       {Kind::not_a_number, "1.2.3m"},
       "'1.2.3m' is not a number"},
      {"5/ft",
       Quantity::length,
       {Kind::not_a_number, "5/ft"},
       "'5/ft' is not a number"},
      {"-infm",
       Quantity::length,
       {Kind::not_a_number, "-infm"},
       "'-infm' is not a number"},
      {too_long, Quantity::length, {Kind::not_a_number, too_long}, nullptr},
      {"1e309",
       Quantity::force,
       {Kind::out_of_range, "1e309"},
       "'1e309' is out of range"},
      {"1e-400kN",
       Quantity::force,
       {Kind::out_of_range, "1e-400kN"},
       "'1e-400kN' is out of range"},
      // Finite as typed, but not in the model unit.
      {"1e308m",
       Quantity::length,
       {Kind::out_of_range, "1e308m"},
       "'1e308m' is out of range"},
      {"5e-324mm",
       Quantity::length,
       {Kind::out_of_range, "5e-324mm"},
       "'5e-324mm' is out of range"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("'" + c.text + "'");
    const UnitError error = refusal(c.text, c.quantity);
    EXPECT_EQ(error.kind, c.error.kind);
    EXPECT_EQ(error.text, c.error.text);
    if (error.kind == Kind::other_dimension) {
      EXPECT_EQ(error.dimension, c.error.dimension);
    }
    if (c.message != nullptr) {
      EXPECT_EQ(beamcalc::explain(error, c.quantity, "P"), c.message);
    }
  }
  // 256 characters are read; a unit's letters count.
  EXPECT_TRUE(value("1" + std::string(251, '0') + "kips", Quantity::force));
}

TEST(ParseUnit, RefusesAsAValueDoes) {
  const struct {
    const char* spelling;
    Quantity quantity;
    UnitError error;
  } cases[] = {
      {"kN", Quantity::length, {Kind::other_dimension, "kN", Dimension::force}},
      {" kN/m ",
       Quantity::moment,
       {Kind::other_dimension, "kN/m", Dimension::force_per_length}},
      {"furlong", Quantity::length, {Kind::unknown_unit, "furlong"}},
      {"20m", Quantity::length, {Kind::unknown_unit, "20m"}},
      {"", Quantity::length, {Kind::unknown_unit, ""}},
  };
  for (const auto& c : cases) {
    auto read = beamcalc::parse_unit(c.spelling, c.quantity);
    ASSERT_TRUE(std::holds_alternative<UnitError>(read)) << c.spelling;
    EXPECT_EQ(std::get<UnitError>(read), c.error) << c.spelling;
  }
}

// A bare number is read in the syntax the dialogue reads: the same texts
// are numbers, and the same are not (leaving out those beyond float's
// range, which a double holds).
TEST(ParseValue, BareNumbersHaveTheDialoguesSyntax) {
  const std::string texts[] = {
      "20",    "-2.5",   ".5",    "5.",       "+1E-3",
      "29e6",  "  20  ", "\t7\r", "-0",       "007",
      "10.2",  "",       " ",     "abc",      "1,5",
      "5 ft",  "1/2",    "nan",   "inf",      "-inf",
      "0x10",  "-",      "+",     ".",        "e5",
      "1e",    "1e+",    "--5",   "+-5",      "5..",
      "1.2.3", "5 6",    "1e5.5", "\xd9\xa3", std::string("5\0", 2),
  };
  for (const std::string& text : texts) {
    EXPECT_EQ(value(text, Quantity::length).has_value(),
              beamcalc::parse_number(text).has_value())
        << "'" << text << "'";
  }
}

// A plain decimal is read by a shorter path than one with an exponent or a
// unit: its double must still be the correctly rounded one, as the C
// library's strtod gives it, bit for bit, at the edges of that path (53
// bits of digits, 22 places after the point) and on many decimals of the
// lengths a batch holds.
TEST(ParseValue, PlainDecimalsAreRoundedCorrectly) {
  std::vector<std::string> texts = {
      "0.1",
      "0.3",
      "-0",
      "-0.000",
      "+7.",
      "2.9e7",
      "9007199254740992",
      "9007199254740993",
      "90071992547409.93",
      "900719925474099.3",
      "123456789012345678",
      "1234567890123456789",
      "1.0000000000000002",
      "0.0000000000000000000001",
      "0.00000000000000000000001",
      "0.30000000000000004",
      "4.35",
      "0.000001",
      "20.3484",
      "1309.6749464067248",
  };
  std::uint64_t state = 12345;
  const auto next = [&] {
    state = state * 6364136223846793005u + 1442695040888963407u;
    return state >> 33;
  };
  for (int i = 0; i < 20000; ++i) {
    std::string digits(1 + next() % 18, '0');
    for (char& digit : digits) digit = static_cast<char>('0' + next() % 10);
    const std::size_t point = next() % (digits.size() + 1);
    texts.push_back((next() % 4 == 0 ? "-" : "") + digits.substr(0, point) +
                    "." + digits.substr(point));
  }
  for (const std::string& text : texts) {
    const std::optional<double> read = value(text, Quantity::length);
    ASSERT_TRUE(read.has_value()) << text;
    const double expected = std::strtod(text.c_str(), nullptr);
    EXPECT_EQ(std::bit_cast<std::uint64_t>(*read),
              std::bit_cast<std::uint64_t>(expected))
        << text << " reads " << *read << " for " << expected;
  }
}

}  // namespace
